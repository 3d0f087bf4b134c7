// Repairing the rectangles of definition arrays before their windows are made, and undoing it.
#include <algorithm>
#include <array>

#include "core/error/report.h"
#include "zeb/rect.h"
#include "zeb/window.h"

namespace {

constexpr MSG_ID kRectangleInInvalidFormat = 0x01240003;

// Types whose rectangle may be flat in one direction: buttons, edits, static texts and
// horizontal scroll bars have a height of their own, vertical scroll bars a width.
struct FlatType {
    int type;
    bool zero_width;
    bool zero_height;
};

constexpr std::array kFlatTypes{
    FlatType{WC_PUSHBUTTON, false, true}, FlatType{WC_HSCROLL, false, true},
    FlatType{WC_EDIT, false, true},       FlatType{WC_TEXT, false, true},
    FlatType{WC_VSCROLL, true, false},
};

bool is_valid(const win_def& def)
{
    const auto* flat = std::find_if(kFlatTypes.begin(), kFlatTypes.end(),
                                    [&](const FlatType& f) { return f.type == def.type; });
    const bool zero_width = flat != kFlatTypes.end() && flat->zero_width;
    const bool zero_height = flat != kFlatTypes.end() && flat->zero_height;
    const RECT& r = def.rect;
    const bool across = zero_width ? r.left <= r.right : r.left < r.right;
    const bool down = zero_height ? r.top <= r.bottom : r.top < r.bottom;
    return across && down;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebv_rect_repair_windef(win_def* defs, RECT* saved, RECT** addresses, int room)
{
    // One slot of the address list is kept for its terminating NULL.
    const int slots = saved != nullptr && addresses != nullptr && room > 1 ? room - 1 : 0;
    int count = 0;
    bool repaired = false;
    for (win_def* def = defs; def != nullptr && def->type != 0; ++def) {
        if (is_valid(*def))
            continue;
        if (count < slots) {
            saved[count] = def->rect;
            addresses[count] = &def->rect;
            ++count;
        } else {
            ZEB_REPORT(nullptr, SEV_ERROR, kRectangleInInvalidFormat);
        }
        zebv_rect_repair(&def->rect);
        ZEB_REPORT(nullptr, SEV_WARNING, kRectangleInInvalidFormat);
        repaired = true;
    }
    if (addresses != nullptr && room > 0)
        addresses[count] = nullptr;
    return repaired ? TRUE : FALSE;
}

ZEB_API void zebv_rect_restore(const RECT* saved, RECT* const* addresses)
{
    if (saved == nullptr || addresses == nullptr)
        return;
    for (int i = 0; addresses[i] != nullptr; ++i)
        *addresses[i] = saved[i];
}

}  // extern "C"
