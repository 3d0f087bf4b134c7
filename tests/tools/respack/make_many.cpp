// Writes many.toml, the description of 600 resources of every kind that many_resources.h
// tells, and the tiny.bmp its images embed, into the directory given. Packed in 37-byte blocks
// it spreads over many blocks, so that readers of the resource data meet page boundaries of the
// index, resources that cross blocks and the cache's limits.
#include <fstream>
#include <iostream>
#include <string>

#include "tests/tools/respack/many_resources.h"

namespace {

namespace many = zeb::test::many;

std::ostream& operator<<(std::ostream& out, const many::Box& b)
{
    return out << '[' << b.x << ", " << b.y << ", " << b.width << ", " << b.height << ']';
}

void strings(std::ostream& out)
{
    out << "[strings]\n";
    for (int id = many::kStrings.first; id <= many::kStrings.last; ++id)
        out << id << " = \"" << many::string_text(id) << "\"\n";
}

void raw(std::ostream& out)
{
    for (int id = many::kRaw.first; id <= many::kRaw.last; ++id)
        out << "\n[raw." << id << "]\ntext = \"" << many::raw_text(id) << "\"\n";
}

void windows(std::ostream& out)
{
    for (int id = many::kWindows.first; id <= many::kWindows.last; ++id) {
        out << "\n[windows." << id << "]\ntitle = \"" << many::window_title(id)
            << "\"\nrect = " << many::kWindowBox << "\nflags = [\"resize\", \"close\"]\n"
            << "data = { " << many::kWindowDataTag << " = \"" << many::window_data(id)
            << "\" }\ncontrols = [\n";
        for (int c = 1; c <= many::button_count(id); ++c)
            out << "    { kind = \"push-button\", id = " << c << ", title = \""
                << many::button_title(c) << "\", rect = " << many::button_box(c) << " },\n";
        out << "]\n";
    }
}

void dialogs(std::ostream& out)
{
    for (int id = many::kDialogs.first; id <= many::kDialogs.last; ++id)
        out << "\n[dialogs." << id << "]\ntitle = \"" << many::dialog_title(id)
            << "\"\nrect = " << many::kDialogBox << "\nunits = \"chars\"\ncontrols = [\n"
            << "    { kind = \"check-box\", id = 1, title = \"" << many::kCheckTitle
            << "\", rect = " << many::kCheckBox << ", flags = [\"checked\"] },\n"
            << "    { kind = \"text-edit\", id = 2, rect = " << many::kTextEditBox
            << ", font = " << many::kTextEditFont
            << ", attributes = [\"wrap\"], limit = " << many::kTextEditLimit << " },\n]\n";
}

void menus(std::ostream& out)
{
    for (int id = many::kMenus.first; id <= many::kMenus.last; ++id) {
        const int tag = many::menu_tag(id);
        out << "\n[menus." << id << "]\nbar = " << (many::is_menu_bar(id) ? "true" : "false")
            << "\nitems = [\n    { title = \"~File\", tag = " << tag << " }, [\n"
            << "        { title = \"Item " << tag + 1 << "\", tag = " << tag + 1
            << ", accel = \"Ctrl+" << many::menu_key(id) << "\" },\n"
            << "        \"-\",\n        { title = \"Sub\", tag = " << tag + 2 << " }, [\n"
            << "            { title = \"Deep\", tag = " << tag + 3
            << ", checkable = true, checked = true },\n        ],\n    ],\n]\n";
    }
    for (int id = many::kAcceleratorTables.first; id <= many::kAcceleratorTables.last; ++id)
        out << "\n[accelerators." << id << "]\nentries = [{ tag = " << id - 9000 << ", key = \"F"
            << many::function_key(id) << "\" }]\n";
}

void fonts_and_images(std::ostream& out)
{
    for (int id = many::kFonts.first; id <= many::kFonts.last; ++id)
        out << "\n[fonts." << id << "]\nfamily = \"" << many::kFontFamily
            << "\"\nsize = " << many::font_size(id) << "\nstyle = [\"bold\"]\n";
    for (int id = many::kImages.first; id <= many::kImages.last; ++id) {
        out << "\n[images." << id << "]\nfile = \"" << many::image_file(id) << "\"\n";
        if (many::is_external(id))
            out << "external = true\n";
        else
            out << "data = { " << many::kImageDataTag << " = \"" << many::image_data(id)
                << "\" }\n";
    }
    for (int id = many::kIcons.first; id <= many::kIcons.last; ++id) {
        const auto side = static_cast<std::size_t>(many::icon_side(id));
        out << "\n[icons." << id << "]\nrows = [\n";
        for (std::size_t row = 0; row < side; ++row)
            out << "    \"" << std::string(side, '#') << "\",\n";
        out << "]\n";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_many DIRECTORY\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::ofstream toml(dir + "/many.toml");
    toml << "# Made by make_many: 600 resources of every kind.\n\n";
    strings(toml);
    raw(toml);
    windows(toml);
    dialogs(toml);
    menus(toml);
    fonts_and_images(toml);
    std::ofstream bmp(dir + "/tiny.bmp", std::ios::binary);
    bmp.write(reinterpret_cast<const char*>(many::kTinyBmp), sizeof many::kTinyBmp);
    return toml && bmp ? 0 : 1;
}
