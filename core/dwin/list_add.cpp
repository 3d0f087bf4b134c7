// Adding texts to list boxes, drop-down lists and combo boxes through the control's format
// handler.
#include "core/memory/live.h"
#include "core/window/record.h"
#include "zeb/app.h"
#include "zeb/ctl.h"
#include "zeb/slist.h"

namespace {

using zeb::WindowRecord;

constexpr long kLeaveOut = -1;

const WindowRecord* live_control(WINDOW ctl)
{
    const WindowRecord* w = zeb::record(ctl);
    if (!zeb::live::contains(w, zeb::live::Kind::window) || w->head.magic != WINDOW_MAGIC)
        return nullptr;
    return w;
}

// What the handler makes of a text: the text to add, or NULL to leave it out. Without a
// handler the text goes in as it is; a handler's NULL leaves out an element of a list but
// keeps a single text.
const char* formatted(WINDOW ctl, const char* text, bool element)
{
    const WindowRecord* w = live_control(ctl);
    if (w == nullptr || w->format_handler == nullptr)
        return text;
    long first = -1;
    long second = -1;
    const long answer =
        zebv_vobj_call_format_handler(ctl, const_cast<char*>(text), &first, &second);
    if (answer == kLeaveOut)
        return nullptr;
    if (answer == 0)
        return element ? nullptr : text;
    return reinterpret_cast<const char*>(answer);
}

// Adds one text unless the handler leaves it out; the position moves on past an addition.
void add_one(WINDOW ctl, int& position, const char* text, bool element)
{
    const char* chosen = formatted(ctl, text, element);
    // The handler may have destroyed the control.
    if (chosen == nullptr || live_control(ctl) == nullptr)
        return;
    zebk_list_add(ctl, position, chosen);
    if (position != -1)
        ++position;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebv_list_add(WINDOW ctl, int position, const char* text_or_list)
{
    const int before = zebk_list_count_all(ctl);
    BOOLEAN all_had_text = TRUE;
    const WindowRecord* target = live_control(ctl);
    if (zebv_slist_is_valid(text_or_list) != FALSE && target != nullptr &&
        target->format_handler == nullptr) {
        // Nothing to rewrite: the list goes in whole, which Motif does far faster.
        all_had_text = zebk_list_add(ctl, position, text_or_list);
    } else if (zebv_slist_is_valid(text_or_list) != FALSE) {
        auto* list = reinterpret_cast<SLIST>(const_cast<char*>(text_or_list));
        for (SLIST_ELT* e = zebv_slist_get_first(list); e != nullptr;
             e = zebv_slist_get_next(list, e)) {
            const char* text = zebv_slist_get(list, e, nullptr);
            if (text == nullptr) {
                all_had_text = FALSE;
                continue;
            }
            add_one(ctl, position, text, true);
        }
    } else if (text_or_list != nullptr) {
        add_one(ctl, position, text_or_list, false);
    }
    const WindowRecord* w = live_control(ctl);
    if (w != nullptr && zeb::effective_type(*w) == WC_LISTBUTTON && before == 0 &&
        zebk_list_count_all(ctl) > 0)
        zebk_list_set_sel(ctl, 0, TRUE);
    return all_had_text;
}

}  // extern "C"
