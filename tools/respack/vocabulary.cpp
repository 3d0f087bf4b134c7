#include "tools/respack/vocabulary.h"

#include <array>

#include "zeb/window.h"

namespace respack {
namespace {

constexpr std::array kWindowKindTable{
    Name{"document", 0},  Name{"plain", 1},           Name{"double", 2},
    Name{"no-border", 3}, Name{"modal-document", 21},
};

constexpr std::array kDialogKindTable{Name{"modal", 4}, Name{"modeless", 5}};

constexpr std::array kControlKindTable{
    Name{"push-button", 6},  Name{"radio-button", 7}, Name{"check-box", 8},
    Name{"hscroll", 9},      Name{"vscroll", 10},     Name{"edit", 11},
    Name{"text", 12},        Name{"list-box", 13},    Name{"text-edit", kTextEditKind},
    Name{"icon", kIconKind}, Name{"list-edit", 16},   Name{"list-button", 17},
    Name{"group-box", 18},
};

constexpr std::array kUnitTable{Name{"pixels", 0}, Name{"chars", 1}, Name{"dialog", 2}};

// The file keeps window flags in other bits than the toolkit from 0x400 up; bits 0x40, 0x200
// and 0x1000 have no names but travel all the same.
constexpr std::array kWindowFlagTable{
    Flag{"resize", WIN_FLAG_RESIZE, 0x1},
    Flag{"close", WIN_FLAG_CLOSE, 0x2},
    Flag{"hscroll", WIN_FLAG_HSCROLL, 0x4},
    Flag{"vscroll", WIN_FLAG_VSCROLL, 0x8},
    Flag{"invisible", WIN_FLAG_INVISIBLE, 0x10},
    Flag{"disabled", WIN_FLAG_DISABLED, 0x20},
    Flag{"", 0x40, 0x40},
    Flag{"iconizable", WIN_FLAG_ICONIZABLE, 0x80},
    Flag{"iconized", WIN_FLAG_ICONIZED, 0x100},
    Flag{"", 0x200, 0x200},
    Flag{"no-menubar", WIN_FLAG_NO_MENUBAR, 0x400},
    Flag{"", 0x1000, 0x800},
    Flag{"place", WIN_FLAG_PLACE, 0x1000},
    Flag{"no-modal-loop", WIN_FLAG_NO_MODAL_LOOP, 0x2000},
};

constexpr std::array kDialogFlagTable{
    Flag{"disabled", 0x1, 0x2},
    Flag{"invisible", 0x2, 0x1},
};

constexpr std::array kControlFlagTable{
    Flag{"disabled", 0x1, 0x1},        Flag{"checked", 0x4, 0x2},
    Flag{"default", 0x8, 0x4},         Flag{"invisible", 0x10, 0x8},
    Flag{"group", 0x20, 0x10},         Flag{"", 0x80, 0x1000},
    Flag{"", 0x100, 0x2000},           Flag{"display-only", 0x200, 0x20},
    Flag{"extended", 0x400, 0x40},     Flag{"", 0x800, 0x400},
    Flag{"", 0x1000, 0x800},           Flag{"left", 0x2000, 0x80},
    Flag{"center", 0x4000, 0x100},     Flag{"right", 0x8000, 0x200},
    Flag{"password", 0x10000, 0x8000},
};

// Every attribute keeps its bit; 0x20 and 0x40 are not stored.
constexpr std::array kTextEditAttributeTable{
    Flag{"read-only", 0x1, 0x1},          Flag{"wrap", 0x2, 0x2},
    Flag{"auto-vscroll", 0x4, 0x4},       Flag{"auto-hscroll", 0x8, 0x8},
    Flag{"border", 0x10, 0x10},           Flag{"one-paragraph", 0x80, 0x80},
    Flag{"no-copy", 0x100, 0x100},        Flag{"no-cut", 0x200, 0x200},
    Flag{"no-paste", 0x400, 0x400},       Flag{"no-menu-update", 0x800, 0x800},
    Flag{"clear-always", 0x1000, 0x1000}, Flag{"overtype", 0x2000, 0x2000},
    Flag{"disabled", 0x4000, 0x4000},     Flag{"invisible", 0x8000, 0x8000},
};

constexpr std::array kFontStyleTable{
    Flag{"bold", 0x1, 0x1},      Flag{"italic", 0x2, 0x2},        Flag{"underline", 0x10, 0x10},
    Flag{"outline", 0x20, 0x20}, Flag{"shadow", 0x40, 0x40},      Flag{"inverse", 0x80, 0x80},
    Flag{"blink", 0x100, 0x100}, Flag{"strikeout", 0x200, 0x200}, Flag{"", 0x8000, 0x8000},
    Flag{"", 0x10000, 0x10000},  Flag{"", 0x20000, 0x20000},      Flag{"", 0x40000, 0x40000},
    Flag{"", 0x80000, 0x80000},  Flag{"", 0x2000000, 0x2000000},
};

}  // namespace

const std::span<const Name> kWindowKinds{kWindowKindTable};
const std::span<const Name> kDialogKinds{kDialogKindTable};
const std::span<const Name> kControlKinds{kControlKindTable};
const std::span<const Name> kUnits{kUnitTable};

const FlagTable kWindowFlags{"window flag", kWindowFlagTable};
const FlagTable kDialogFlags{"dialog flag", kDialogFlagTable};
const FlagTable kControlFlags{"control flag", kControlFlagTable};
const FlagTable kTextEditAttributes{"text edit attribute", kTextEditAttributeTable};
const FlagTable kFontStyles{"font style", kFontStyleTable};

std::optional<std::uint16_t> find_name(std::span<const Name> names, std::string_view name)
{
    for (const Name& n : names) {
        if (n.name == name)
            return n.code;
    }
    return std::nullopt;
}

const Flag* find_flag(const FlagTable& table, std::string_view name)
{
    for (const Flag& f : table.flags) {
        if (!f.name.empty() && f.name == name)
            return &f;
    }
    return nullptr;
}

std::optional<std::uint32_t> file_bits(const FlagTable& table, std::uint32_t toolkit)
{
    std::uint32_t file = 0;
    for (const Flag& f : table.flags) {
        if ((toolkit & f.toolkit) != 0) {
            file |= f.file;
            toolkit &= ~f.toolkit;
        }
    }
    if (toolkit != 0)
        return std::nullopt;
    return file;
}

}  // namespace respack
