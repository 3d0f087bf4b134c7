// The items of list boxes, drop-down lists and combo boxes. Positions here are zero-based,
// the Motif list's are one-based. A drop-down list's field shows its selected item.
#include <new>

#include <Xm/List.h>
#include <Xm/Text.h>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "native/event/compound_string.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "xm/control/list_cover.h"
#include "xm/dialog/compound_string.h"
#include "zeb/ctl.h"
#include "zeb/slist.h"

namespace {

using zeb::WindowRecord;
namespace xt = zeb::xt;

// These two IDs go to ZEB_REPORT calls after which the function carries on and returns a failure
// value; a broken precondition goes through ZEB_REQUIRE with an ID of its own for each function.
constexpr MSG_ID kValueTooHigh = 0x01250003;
constexpr MSG_ID kInternalDataCorrupted = 0x01570001;

// The buffer for each item copied into an SLIST; the larger size below is for the one item shown
// in a drop-down list's field.
constexpr int kItemSize = 1024;
constexpr int kShownItemSize = 8192;

inline constexpr xt::Resource<int> item_count{"itemCount"};
inline constexpr xt::Resource<int> selected_item_count{"selectedItemCount"};
inline constexpr xt::Resource<XmStringTable> items{"items"};
inline constexpr xt::Resource<XmStringTable> selected_items{"selectedItems"};
inline constexpr xt::Resource<int*> selected_positions{"selectedPositions"};
inline constexpr xt::Resource<int> top_item_position{"topItemPosition"};
inline constexpr xt::Resource<int> selected_position_count{"selectedPositionCount"};

// The control behind a list operation, and its list; empty after a fatal report.
struct ListControl {
    WindowRecord* w = nullptr;
    Widget list = nullptr;

    // Tests the list, not the record: combo() and drop_down() dereference w, so callers make this
    // test before they use either.
    explicit operator bool() const { return list != nullptr; }
    bool combo() const { return w->type == WC_LISTEDIT; }
    bool drop_down() const { return w->type == WC_LISTBUTTON; }
};

// Checks in a fixed order: the handle must be valid before its record is read, and the window must
// be a control before its type counts. A list box is its own main widget; the other two types keep
// their list in popup_list. The caller passes its own two message IDs, so a report tells which
// function was misused.
ListControl list_control(WINDOW ctl, MSG_ID invalid, MSG_ID wrong_type)
{
    ZEB_REQUIRE(
        zeb::zebxi_any_is_valid(ctl) != FALSE && zeb::kind_proper(*zeb::record(ctl)) == WK_CONTROL,
        invalid, ListControl{});
    WindowRecord& w = *zeb::record(ctl);
    ZEB_REQUIRE((w.head.kind & WK_TEXTEDIT) == 0 &&
                    (w.type == WC_LBOX || w.type == WC_LISTBUTTON || w.type == WC_LISTEDIT),
                wrong_type, ListControl{});
    Widget list = w.type == WC_LBOX ? w.main_widget : w.part.control.popup_list;
    return {&w, list};
}

// The same for the operations that combo boxes do not have.
ListControl selection_control(WINDOW ctl, MSG_ID invalid, MSG_ID wrong_type, MSG_ID combo)
{
    // The empty result has to return first, since combo() reads the type through w, which is null
    // after a failed check.
    ListControl lc = list_control(ctl, invalid, wrong_type);
    if (!lc)
        return lc;
    ZEB_REQUIRE(!lc.combo(), combo, ListControl{});
    return lc;
}

int count_of(Widget list)
{
    return xt::get(list, item_count);
}

// The field of a drop-down list shows the text, from its beginning.
void show_in_field(const ListControl& lc, const char* text)
{
    Widget field = lc.w->part.control.text_field;
    if (field == nullptr)
        return;
    // The insertion position and the top character both go back to 0, so a text wider than the
    // field shows its start and not its end.
    XmTextSetString(field, const_cast<char*>(text));
    XmTextSetInsertionPosition(field, 0);
    XmTextSetTopCharacter(field, 0);
}

// Copies the list's selection into the field, so it has to run after each change to the selection.
// With nothing selected the field is emptied.
void show_selection(const ListControl& lc)
{
    int* positions = nullptr;
    int count = 0;
    if (XmListGetSelectedPos(lc.list, &positions, &count) == False || count == 0) {
        show_in_field(lc, "");
        return;
    }
    // XmListGetSelectedPos allocates the array and the caller frees it, so the position is taken
    // out first. It is one-based: position 3 reads all[2] below.
    const int position = positions[0];
    XtFree(reinterpret_cast<char*>(positions));
    ZEB_REQUIRE(count == 1, 0x0034C501);
    XmStringTable all = xt::get(lc.list, items);
    // Falls back to an empty string when the items are missing or the conversion fails, so the
    // field is not left with the text of an earlier selection.
    char text[kShownItemSize];
    if (all == nullptr ||
        zeb::zebxi_xmstring_get_string(all[position - 1], text, sizeof text) == nullptr)
        text[0] = '\0';
    show_in_field(lc, text);
}

// A selected item lies between the top and the bottom of what the list shows.
void scroll_into_view(Widget list, int position)
{
    // With top 3 and 5 visible items the list shows positions 3 to 7. Position 2 becomes the new
    // top, position 8 (3 + 5) the new bottom, and position 5 leaves the list where it is.
    const int top = xt::get(list, top_item_position);
    const int visible = xt::get(list, xt::visible_item_count);
    if (position < top)
        XmListSetPos(list, position);
    else if (position >= top + visible)
        XmListSetBottomPos(list, position);
}

// Switches the list's selection policy for the length of a scope. The destructor puts the saved
// policy back, on early returns too; copying is barred because a second object would restore it
// twice.
class PolicyScope {
public:
    PolicyScope(Widget list, unsigned char policy)
        : list_(list), saved_(xt::get(list, xt::selection_policy))
    {
        xt::set(list_, xt::selection_policy, policy);
    }
    ~PolicyScope() { xt::set(list_, xt::selection_policy, saved_); }
    PolicyScope(const PolicyScope&) = delete;
    PolicyScope& operator=(const PolicyScope&) = delete;

private:
    Widget list_;
    unsigned char saved_;
};

// Every position at once: one by one, Motif's selection is quadratic.
bool select_all(Widget list, int count)
{
    // The array is filled before the list is touched, so a failed allocation returns false with
    // the old selection intact. For a count of 3 it holds 1, 2, 3, as Motif counts from one.
    zeb::Vector<int> positions;
    if (!zeb::try_grow([&] { positions.resize(static_cast<std::size_t>(count)); }))
        return false;
    for (int i = 0; i < count; ++i)
        positions[static_cast<std::size_t>(i)] = i + 1;
    XmListDeselectAllItems(list);
    xt::Args<2> args;
    // Positions and their count describe one array, so both go to the list in a single XtSetValues
    // call.
    args.set(selected_positions, positions.data()).set(selected_position_count, count);
    XtSetValues(list, args.list(), args.count());
    return true;
}

void select_one(Widget list, int position)
{
    // Adds one position to the selection without notification, which is what the False argument
    // means. Only an extended list needs the detour through another policy.
    const unsigned char policy = xt::get(list, xt::selection_policy);
    if (policy == XmEXTENDED_SELECT) {
        // An extended list would drop its other selected items.
        const PolicyScope multiple(list, XmMULTIPLE_SELECT);
        // A position that is already selected is left alone, and the list does not scroll to it.
        if (XmListPosSelected(list, position) == False) {
            XmListSelectPos(list, position, False);
            scroll_into_view(list, position);
        }
        return;
    }
    XmListSelectPos(list, position, False);
    scroll_into_view(list, position);
}

// Takes a zero-based index, or -1 for all items; callers keep out anything lower. The -1 has its
// own branch because adding one would give 0, which Motif reads as the last item. An index at or
// past the count brings a warning and FALSE, so in an empty list index 0 fails while -1 passes.
BOOLEAN set_selection(const ListControl& lc, int index, bool select)
{
    const int count = count_of(lc.list);
    if (index >= count) {
        ZEB_REPORT(zeb::handle(lc.w), SEV_WARNING, kValueTooHigh);
        return FALSE;
    }
    if (index == -1) {
        if (!select) {
            if (xt::get(lc.list, selected_item_count) > 0)
                XmListDeselectAllItems(lc.list);
        } else if (!select_all(lc.list, count)) {
            return FALSE;
        }
    } else if (!select) {
        XmListDeselectPos(lc.list, index + 1);
    } else {
        select_one(lc.list, index + 1);
    }
    // The field of a drop-down list mirrors the selection, so it is refreshed after selecting and
    // deselecting alike.
    if (lc.drop_down())
        show_selection(lc);
    return TRUE;
}

// Builds the string list of the items, all or the selected ones; NULL when it fails.
SLIST items_as_list(Widget list, bool selected_only)
{
    // An empty list gives an empty SLIST, not NULL; NULL is kept for failure. The caller owns the
    // result.
    const int count = count_of(list);
    if (count < 0)
        return nullptr;
    SLIST result = zebv_slist_create();
    if (result == nullptr)
        return nullptr;
    XmStringTable all = xt::get(list, items);
    char text[kItemSize];
    for (int i = 0; i < count && all != nullptr; ++i) {
        if (selected_only && XmListPosSelected(list, i + 1) == False)
            continue;
        // The zero-based index is stored with each text, so a list of selected items still tells
        // where they stood: Motif positions 2 and 5 are stored with 1 and 4.
        if (zeb::zebxi_xmstring_get_string(all[i], text, sizeof text) == nullptr ||
            zebv_slist_add_at_pos(result, -1, text, i) == FALSE) {
            // A failure part of the way through destroys what was built, so the caller gets either
            // the complete list or NULL.
            zebv_slist_destroy(result);
            return nullptr;
        }
    }
    return result;
}

// Unmapping and mapping the window makes the server expose it, and the list redraws in full. This
// is skipped while the list is suspended, and before it is realized, when it has no window yet.
void repaint(const ListControl& lc)
{
    if (lc.w->part.control.suspended != 0 || !XtIsRealized(lc.list))
        return;
    Display* display = XtDisplay(lc.list);
    XUnmapWindow(display, XtWindow(lc.list));
    XMapWindow(display, XtWindow(lc.list));
}

// The compound strings of the texts of an SLIST, added in one call; false at an element
// without a text, after those before it went in.
bool add_strings(Widget list, SLIST texts, int position)
{
    // Room for all the strings is reserved first. If that fails, false is returned before any
    // string is made or any item added.
    zeb::Vector<XmString> strings;
    if (!zeb::try_grow([&] { strings.reserve(static_cast<std::size_t>(zebv_slist_count(texts))); }))
        return false;
    bool complete = true;
    for (SLIST_ELT* e = zebv_slist_get_first(texts); e != nullptr;
         e = zebv_slist_get_next(texts, e)) {
        const char* text = zebv_slist_get(texts, e, nullptr);
        if (text == nullptr) {
            complete = false;
            break;
        }
        strings.push_back(zeb::dialog_string(text));
    }
    if (!strings.empty())
        XmListAddItemsUnselected(list, strings.data(), static_cast<int>(strings.size()), position);
    // Motif's list keeps its own copies of the strings, so these are freed here, also when the
    // loop stopped early.
    for (XmString s : strings)
        XmStringFree(s);
    return complete;
}

}  // namespace

namespace zeb {

// Gives NULL when a check fails, so callers have to test the result.
Widget zebxi_lb_get_widget(WINDOW ctl)
{
    const ListControl lc = list_control(ctl, 0x0034C506, 0x0034C50B);
    return lc.list;
}

}  // namespace zeb

extern "C" {

// The result 0 stands for an empty list and for a failed check alike.
ZEB_API int zebk_list_count_all(WINDOW ctl)
{
    const ListControl lc = list_control(ctl, 0x0034C510, 0x0034C515);
    return lc ? count_of(lc.list) : 0;
}

ZEB_API int zebk_list_count_sel(WINDOW ctl)
{
    const ListControl lc = selection_control(ctl, 0x0034C51A, 0x0034C51F, 0x0034C524);
    return lc ? xt::get(lc.list, selected_item_count) : 0;
}

ZEB_API BOOLEAN zebk_list_is_sel(WINDOW ctl, int index)
{
    const ListControl lc = selection_control(ctl, 0x0034C529, 0x0034C52E, 0x0034C533);
    if (!lc)
        return FALSE;
    // A negative index has to stop here: -1 would become position 0, which has a special meaning
    // in Motif. An index past the end simply counts as not selected.
    ZEB_REQUIRE(index >= 0, 0x0034C538, FALSE);
    return XmListPosSelected(lc.list, index + 1) != False ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_list_get_elt(WINDOW ctl, int index, char* buffer, int size)
{
    const ListControl lc = list_control(ctl, 0x0034C53D, 0x0034C542);
    if (!lc)
        return FALSE;
    ZEB_REQUIRE(index >= 0, 0x0034C547, FALSE);
    // The index is compared with the count before the item table is read, as all[index] has no
    // check of its own. The last valid index is the count less one.
    if (index >= count_of(lc.list)) {
        ZEB_REPORT(ctl, SEV_WARNING, kValueTooHigh);
        return FALSE;
    }
    XmStringTable all = xt::get(lc.list, items);
    // At this point the count is above zero, so a missing item table contradicts it and is
    // reported as an error.
    if (all == nullptr) {
        ZEB_REPORT(ctl, SEV_ERROR, kInternalDataCorrupted);
        return FALSE;
    }
    return zeb::zebxi_xmstring_get_string(all[index], buffer, size) != nullptr ? TRUE : FALSE;
}

ZEB_API SLIST zebk_list_get_sel(WINDOW ctl)
{
    const ListControl lc = selection_control(ctl, 0x0034C54C, 0x0034C551, 0x0034C556);
    return lc ? items_as_list(lc.list, true) : nullptr;
}

ZEB_API SLIST zebk_list_get_all(WINDOW ctl)
{
    const ListControl lc = list_control(ctl, 0x0034C55B, 0x0034C560);
    return lc ? items_as_list(lc.list, false) : nullptr;
}

ZEB_API BOOLEAN zebk_list_get_first_sel(WINDOW ctl, char* buffer, int size)
{
    const ListControl lc = selection_control(ctl, 0x0034C565, 0x0034C56A, 0x0034C56F);
    // Having no selection is an ordinary answer: FALSE without a report, and the buffer stays as
    // it was.
    if (!lc || xt::get(lc.list, selected_item_count) <= 0)
        return FALSE;
    XmStringTable selected = xt::get(lc.list, selected_items);
    if (selected == nullptr)
        return FALSE;
    return zeb::zebxi_xmstring_get_string(selected[0], buffer, size) != nullptr ? TRUE : FALSE;
}

ZEB_API int zebk_list_get_sel_index(WINDOW ctl)
{
    const ListControl lc = selection_control(ctl, 0x0034C574, 0x0034C579, 0x0034C57E);
    if (!lc)
        return -1;
    int* positions = nullptr;
    int count = 0;
    if (XmListGetSelectedPos(lc.list, &positions, &count) == False || count == 0)
        return -1;
    // Turns Motif's one-based position into an index, so position 1 gives 0, and -1 remains free
    // to mean that nothing is selected. The array is freed after it is read.
    const int first = positions[0] - 1;
    XtFree(reinterpret_cast<char*>(positions));
    return first;
}

ZEB_API BOOLEAN zebk_list_set_sel(WINDOW ctl, int index, BOOLEAN select)
{
    const ListControl lc = selection_control(ctl, 0x0034C583, 0x0034C588, 0x0034C58D);
    if (!lc)
        return FALSE;
    // The index -1 means all items. A drop-down list accepts it only for deselecting, which also
    // empties its field.
    ZEB_REQUIRE(index >= -1, 0x0034C592, FALSE);
    // A drop-down list shows one item.
    ZEB_REQUIRE(!(lc.drop_down() && index == -1 && select != FALSE), 0x0034C597, FALSE);
    return set_selection(lc, index, select != FALSE);
}

ZEB_API BOOLEAN zebk_list_rem(WINDOW ctl, int index)
{
    const ListControl lc = list_control(ctl, 0x0034C59C, 0x0034C5A1);
    if (!lc)
        return FALSE;
    ZEB_REQUIRE(index >= 0, 0x0034C5A6, FALSE);
    // Read before anything changes, as it decides both whether the index is valid and which delete
    // call is used below.
    const int count = count_of(lc.list);
    if (index >= count) {
        ZEB_REPORT(ctl, SEV_WARNING, kValueTooHigh);
        return FALSE;
    }
    // The deselection comes before the deletion, while index still names this item. In a drop-down
    // list it also refreshes the field, which turns empty if the removed item was the one shown.
    if (lc.combo())
        XmListSelectPos(lc.list, index + 1, False);
    else
        set_selection(lc, index, false);
    if (count == 1)
        XmListDeleteAllItems(lc.list);
    else
        XmListDeletePos(lc.list, index + 1);
    repaint(lc);
    return TRUE;
}

ZEB_API BOOLEAN zebk_list_add(WINDOW ctl, int index, const char* text_or_list)
{
    const ListControl lc = list_control(ctl, 0x0034C5AB, 0x0034C5B0);
    if (!lc)
        return FALSE;
    ZEB_REQUIRE(index >= -1, 0x0034C5B5, FALSE);
    // Index -1 becomes position 0, which Motif takes as the end of the list; index 0 becomes
    // position 1, ahead of all the others.
    const int position = index + 1;
    // Has to be read before the insertion, since afterwards the count no longer tells whether the
    // list had items.
    const bool was_empty = count_of(lc.list) == 0;
    bool complete = true;
    // The same pointer may be an SLIST or plain text, so it is tested as an SLIST first; otherwise
    // the list structure would be read as characters. NULL adds nothing and still returns TRUE.
    // FALSE from an SLIST doesn't mean that nothing was added.
    if (zebv_slist_is_valid(text_or_list) != FALSE) {
        auto* texts = reinterpret_cast<SLIST>(const_cast<char*>(text_or_list));
        complete = add_strings(lc.list, texts, position);
    } else if (text_or_list != nullptr) {
        const zeb::ScopedXmString item(text_or_list);
        XmListAddItemUnselected(lc.list, item.get(), position);
    }
    // A drop-down list always shows an item once it has one.
    if (lc.drop_down() && was_empty && count_of(lc.list) > 0)
        set_selection(lc, 0, true);
    return complete ? TRUE : FALSE;
}

ZEB_API void zebk_list_clear(WINDOW ctl)
{
    const ListControl lc = list_control(ctl, 0x0034C5BA, 0x0034C5BF);
    if (!lc || count_of(lc.list) <= 0)
        return;
    // The selection goes while the items still exist; for a drop-down list, set_selection empties
    // the field as well. A combo box only has its list deselected.
    if (lc.combo())
        XmListDeselectAllItems(lc.list);
    else
        set_selection(lc, -1, false);
    // Scrolls back to the top before the deletion, while there is still a position 1 to scroll to.
    XmListSetPos(lc.list, 1);
    XmListDeleteAllItems(lc.list);
}

ZEB_API void zebk_list_suspend(WINDOW ctl)
{
    const ListControl lc = list_control(ctl, 0x0034C5C4, 0x0034C5C9);
    if (!lc)
        return;
    // While this flag is set, zebk_list_rem doesn't force a repaint after each item. The list
    // itself still changes at once; only its display is covered.
    lc.w->part.control.suspended = 1;
    zeb::cover_list(lc.list);
}

ZEB_API void zebk_list_resume(WINDOW ctl)
{
    const ListControl lc = list_control(ctl, 0x0034C5CE, 0x0034C5D3);
    if (!lc)
        return;
    // Cleared together with the cover, so later removals repaint the list again.
    lc.w->part.control.suspended = 0;
    zeb::uncover_list(lc.list);
}

}  // extern "C"
