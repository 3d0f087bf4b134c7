#include "tools/respack/uil_module.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/respack/menu_rules.h"
#include "tools/respack/uil_text.h"

namespace respack {
namespace {

// The procedures the toolkit registers with Mrm under these names, for UID files to call.
constexpr std::array<std::string_view, 10> kProcedures{
    "zeb_create_menu",
    "zeb_do_menu",
    "zeb_create_dlg_cb",
    "zeb_create_ctl_cb",
    "zeb_create_travs_ctl_cb",
    "zeb_kbd_traversal",
    "zeb_motif_dlg_button_cb",
    "zeb_create_special_cb",
    "zeb_create_password_ctl_cb",
    "zeb_scroll_cb",
};

// Registered by each window that has scroll bars: the window record, handed to zeb_scroll_cb.
constexpr std::string_view kScrollTag = "zeb_scroll_tag";

constexpr std::string_view kIconColors = "zeb_icon_colors";
constexpr std::string_view kIndent = "        ";

void write_value(std::ostream& out, std::string_view name, std::string_view bytes)
{
    const std::string head = "    " + std::string(name) + " : exported ";
    out << head;
    write_literal(out, bytes, head.size(), kIndent);
    out << ";\n";
}

void write_blocks(std::ostream& out, const std::vector<std::uint8_t>& data, const BlockPlan& plan)
{
    write_value(out, "BOK_" + std::to_string(kHeaderBlock), to_hex(header_text(plan)));
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    for (std::size_t k = 0; k < plan.count; ++k) {
        const std::string name = "BOK_" + std::to_string(plan.first + k);
        write_value(out, name, to_hex(bytes.substr(k * plan.size, plan.size)));
    }
}

void write_icons(std::ostream& out, const std::vector<Icon>& icons)
{
    if (icons.empty())
        return;
    out << "    " << kIconColors
        << " : color_table(background color = '.', foreground color = '#');\n";
    for (const Icon& icon : icons) {
        out << "    icon_" << icon.id << " : exported icon(color_table = " << kIconColors;
        for (const std::string& row : icon.rows)
            out << ",\n" << kIndent << '\'' << row << '\'';
        out << ");\n";
    }
}

}  // namespace

void write_module(std::ostream& out, const Description& d, const std::vector<std::uint8_t>& data,
                  const BlockPlan& plan)
{
    out << "! Made by respack from resource descriptions: change those, not this file.\n"
           "module zeb_resources\n"
           "    names = case_sensitive\n\nprocedure\n";
    for (const std::string_view p : kProcedures)
        out << "    " << p << ";\n";
    out << "\nidentifier\n    " << kScrollTag << ";\n\nvalue\n";
    for (const Blob& s : d.strings)
        write_value(out, "ZEB_STR_" + std::to_string(s.id), s.bytes);
    write_blocks(out, data, plan);
    write_icons(out, d.icons);

    const auto keys =
        std::find_if(d.accelerators.begin(), d.accelerators.end(),
                     [](const AcceleratorTable& t) { return t.id == kMenuAccelerators; });
    for (const Menu& menu : d.menus) {
        if (menu.bar) {
            out << '\n';
            write_menu_bar(out, menu, keys != d.accelerators.end() ? &*keys : nullptr);
        }
    }
    if (!d.includes.empty())
        out << '\n';
    for (const Include& include : d.includes)
        out << "include file '" << include.path << "';\n";
    out << "\nend module;\n";
}

}  // namespace respack
