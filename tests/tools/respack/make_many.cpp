// Writes many.toml, a description of 600 resources of every kind, and the tiny.bmp its images
// embed, into the directory given. Packed in 37-byte blocks it spreads over many blocks, so
// that readers of the resource data meet page boundaries of the index, resources that cross
// blocks and the cache's limits. What resource i holds follows from i alone:
//
//   strings 1-210        "string <id>"
//   raw 1001-1060        "raw <id>" repeated (id - 1000) times
//   windows 2001-2060    a document window titled "window <id>" with id % 5 + 1 push buttons
//   dialogs 3001-3060    a modal dialog titled "dialog <id>" with a check box and a text edit
//   menus 4001-4060      "File" holding two items and a submenu; the even ones are menu bars
//   accelerators 9001    the keys of the menus' items; 9002-9030 one entry each
//   fonts 5001-5060      family "times", size id % 40 + 6
//   images 6001-6060     odd ids external "image<id>.bmp", even ids embed tiny.bmp
//   icons 1-5            (UID file only) a square of side 4 + id
#include <fstream>
#include <iostream>
#include <string>

namespace {

void strings(std::ostream& out)
{
    out << "[strings]\n";
    for (int id = 1; id <= 210; ++id)
        out << id << " = \"string " << id << "\"\n";
}

void raw(std::ostream& out)
{
    for (int id = 1001; id <= 1060; ++id) {
        out << "\n[raw." << id << "]\ntext = \"";
        for (int k = 0; k < id - 1000; ++k)
            out << "raw " << id;
        out << "\"\n";
    }
}

void windows(std::ostream& out)
{
    for (int id = 2001; id <= 2060; ++id) {
        out << "\n[windows." << id << "]\ntitle = \"window " << id
            << "\"\nrect = [10, 10, 300, 200]\nflags = [\"resize\", \"close\"]\n"
            << "data = { 1 = \"window data " << id << "\" }\ncontrols = [\n";
        for (int c = 1; c <= id % 5 + 1; ++c)
            out << "    { kind = \"push-button\", id = " << c << ", title = \"button " << c
                << "\", rect = [" << 10 * c << ", 10, 60, 24] },\n";
        out << "]\n";
    }
}

void dialogs(std::ostream& out)
{
    for (int id = 3001; id <= 3060; ++id)
        out << "\n[dialogs." << id << "]\ntitle = \"dialog " << id
            << "\"\nrect = [0, 0, 40, 12]\nunits = \"chars\"\ncontrols = [\n"
            << "    { kind = \"check-box\", id = 1, title = \"check\", rect = [1, 1, 20, 1], "
               "flags = [\"checked\"] },\n"
            << "    { kind = \"text-edit\", id = 2, rect = [1, 3, 38, 6], font = 5001, "
               "attributes = [\"wrap\"], limit = 500 },\n]\n";
}

void menus(std::ostream& out)
{
    for (int id = 4001; id <= 4060; ++id) {
        const int tag = (id - 4000) * 10;
        out << "\n[menus." << id << "]\nbar = " << (id % 2 == 0 ? "true" : "false")
            << "\nitems = [\n    { title = \"~File\", tag = " << tag << " }, [\n"
            << "        { title = \"Item " << tag + 1 << "\", tag = " << tag + 1
            << ", accel = \"Ctrl+" << static_cast<char>('A' + id % 26) << "\" },\n"
            << "        \"-\",\n        { title = \"Sub\", tag = " << tag + 2 << " }, [\n"
            << "            { title = \"Deep\", tag = " << tag + 3
            << ", checkable = true, checked = true },\n        ],\n    ],\n]\n";
    }
    for (int id = 9002; id <= 9030; ++id)
        out << "\n[accelerators." << id << "]\nentries = [{ tag = " << id - 9000 << ", key = \"F"
            << id % 16 + 1 << "\" }]\n";
}

void fonts_and_images(std::ostream& out)
{
    for (int id = 5001; id <= 5060; ++id)
        out << "\n[fonts." << id << "]\nfamily = \"times\"\nsize = " << id % 40 + 6
            << "\nstyle = [\"bold\"]\n";
    for (int id = 6001; id <= 6060; ++id) {
        if (id % 2 != 0)
            out << "\n[images." << id << "]\nfile = \"image" << id << ".bmp\"\nexternal = true\n";
        else
            out << "\n[images." << id << "]\nfile = \"tiny.bmp\"\ndata = { 2 = \"image " << id
                << "\" }\n";
    }
    for (int id = 1; id <= 5; ++id) {
        out << "\n[icons." << id << "]\nrows = [\n";
        for (int row = 0; row < 4 + id; ++row)
            out << "    \"" << std::string(static_cast<std::size_t>(4 + id), '#') << "\",\n";
        out << "]\n";
    }
}

// A 2 x 2 picture of 24-bit pixels.
void tiny_bmp(std::ostream& out)
{
    const unsigned char bmp[] = {'B', 'M', 70,  0,   0,    0,    0, 0, 0,    0,
                                 54,  0,   0,   0,  // file header
                                 40,  0,   0,   0,   2,    0,    0, 0, 2,    0,
                                 0,   0,   1,   0,   24,   0,    0, 0, 0,    0,
                                 16,  0,   0,   0,   0x13, 0x0B, 0, 0, 0x13, 0x0B,
                                 0,   0,   0,   0,   0,    0,    0, 0, 0,    0,  // info header
                                 0,   0,   255, 255, 255,  255,  0, 0, 255,  0,
                                 0,   0,   0,   255, 0,    0};
    out.write(reinterpret_cast<const char*>(bmp), sizeof bmp);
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
    tiny_bmp(bmp);
    return toml && bmp ? 0 : 1;
}
