// Which creation flags each type of control accepts.
#include <algorithm>
#include <iterator>

#include "zeb/ctl.h"
#include "zeb/window.h"

namespace {

constexpr MSG_ID kFailedToCreateControl = 0x01520004;

struct AllowedFlags {
    int type;
    long bits;
};

// A type absent here, the text edit among them, accepts no flags at all.
constexpr AllowedFlags kAllowed[] = {
    {WC_PUSHBUTTON, 0xE019}, {WC_RADIOBUTTON, 0xE035}, {WC_CHECKBOX, 0xE015},
    {WC_HSCROLL, 0x11},      {WC_VSCROLL, 0x11},       {WC_ICON, 0x11},
    {WC_EDIT, 0x1F991},      {WC_TEXT, 0xF811},        {WC_LISTEDIT, 0xF811},
    {WC_GROUPBOX, 0xF811},   {WC_LBOX, 0x1E13},        {WC_LISTBUTTON, 0xE011},
    {WC_NOTEBOOK, 0xF2E411}, {WC_HTML, 0x10},
};

// Flags that exclude each other whatever the type, the three alignments among them.
constexpr long kExclusivePairs[][2] = {
    {0x800, 0x1000},
    {CTL_FLAG_LEFT, CTL_FLAG_CENTER},
    {CTL_FLAG_LEFT, CTL_FLAG_RIGHT},
    {CTL_FLAG_CENTER, CTL_FLAG_RIGHT},
};

// A notebook's tabs go on one side.
constexpr long kNotebookSides[] = {0x100000, 0x200000, 0x400000, 0x800000};

bool both(long flags, long a, long b)
{
    return (flags & a) != 0 && (flags & b) != 0;
}

bool acceptable(int type, long flags)
{
    const AllowedFlags* rule =
        std::find_if(std::begin(kAllowed), std::end(kAllowed),
                     [type](const AllowedFlags& r) { return r.type == type; });
    if (rule == std::end(kAllowed) || (flags & ~rule->bits) != 0)
        return false;
    for (const auto& pair : kExclusivePairs) {
        if (both(flags, pair[0], pair[1]))
            return false;
    }
    if (type == WC_LBOX && both(flags, CTL_FLAG_DISPLAY_ONLY, CTL_FLAG_EXTENDED))
        return false;
    if (type == WC_NOTEBOOK) {
        int sides = 0;
        for (const long side : kNotebookSides)
            sides += (flags & side) != 0 ? 1 : 0;
        return sides <= 1;
    }
    return true;
}

}  // namespace

extern "C" {

ZEB_API MSG_ID zebv_ctl_check_flags(int type, long flags)
{
    return acceptable(type, flags) ? 0 : kFailedToCreateControl;
}

ZEB_API void zebv_ctl_set_font(WINDOW ctl, FONT font)
{
    zebk_ctl_set_font(ctl, font);
}

}  // extern "C"
