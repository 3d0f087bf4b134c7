// The screen rectangles of associated objects, and the object under a point in object-click
// mode.
#include <algorithm>
#include <climits>

#include "help/assoc/assoc.h"
#include "help/runtime/list.h"
#include "help/runtime/window.h"
#include "zeb/attr.h"
#include "zeb/vobj.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace zeb::help {

namespace {

// A hit rectangle reaches this far past the object's frame.
constexpr int kHitMargin = 3;

// Clamps before narrowing, so 40000 becomes 32767 instead of wrapping to a negative coordinate.
short to_short(int value)
{
    return static_cast<short>(std::clamp(value, SHRT_MIN, SHRT_MAX));
}

// Stores the frame, moved to screen coordinates and widened by the margin: 100, 50, 120, 200 (top,
// left, bottom, right) becomes 97, 47, 123, 203. The object must be live, as its header is read.
void measure(AssocObject& a, WINDOW screen, int edit_height)
{
    RECT outer{};
    zebk_vobj_get_outer_rect(a.object, &outer);
    POINT corners[2] = {{outer.top, outer.left}, {outer.bottom, outer.right}};
    // A window without a parent (the task window) has its frame on the screen already.
    if (WINDOW parent = reinterpret_cast<const WINDOW_HEAD*>(a.object)->parent)
        zebk_vobj_translate_points(parent, screen, corners, 2);
    const int type = type_of(a.object);
    // Only the closed field of a drop-down list or combo box counts.
    const bool field_only = type == WC_LISTBUTTON || type == WC_LISTEDIT;
    // For a field-only type with top 100 and an edit height of 20, the bottom is 100 + 20 + 3 =
    // 123, however far the list reaches down.
    a.top = to_short(corners[0].v - kHitMargin);
    a.left = to_short(corners[0].h - kHitMargin);
    a.bottom =
        to_short(field_only ? corners[0].v + edit_height + kHitMargin : corners[1].v + kHitMargin);
    a.right = to_short(corners[1].h + kHitMargin);
}

// Hidden objects cannot be clicked. For windows 0x2 is WIN_FLAG_CLOSE, for dialogs
// DLG_FLAG_INVISIBLE.
bool clickable(WINDOW object)
{
    const int type = type_of(object);
    const long flags = zebk_vobj_get_flags(object);
    switch (class_of_type(type)) {
        case kClassWindow:
            return (flags & WIN_FLAG_INVISIBLE) == 0;
        case kClassDialog:
            return (flags & (DLG_FLAG_INVISIBLE | 0x10L)) == 0;
        default:
            // Types outside this range have no flag tested and count as clickable.
            if (type >= WC_PUSHBUTTON && type <= WC_ICON)
                return (flags & CTL_FLAG_INVISIBLE) == 0;
            return true;
    }
}

// All four edges belong to the rectangle.
bool contains(const AssocObject& a, POINT p)
{
    return p.v >= a.top && p.v <= a.bottom && p.h >= a.left && p.h <= a.right;
}

}  // namespace

}  // namespace zeb::help

extern "C" {

using zeb::help::AssocObject;
using zeb::help::HelpInfo;
using zeb::help::HelpListNode;

void zebvi_help_trans_objs(HelpInfo* info)
{
    if (info == nullptr || info->assoc_list == nullptr)
        return;
    // Comes first because measure reads the header of each remaining object.
    zeb::help::drop_dead_assocs(*info);
    auto* const screen = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WINDOW));
    const int edit_height = static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_EDIT_HEIGHT));
    for (HelpListNode* e = zeb::help::first_element(info->assoc_list);
         e != zeb::help::end_element(info->assoc_list); e = e->next) {
        AssocObject& a = *zeb::help::object_of(e);
        // Menu items carry no object to measure.
        if ((a.kind & zeb::help::kAssocOfObject) != 0)
            zeb::help::measure(a, screen, edit_height);
    }
}

WINDOW helpvi_find_obj_at_loc(HelpInfo* info, POINT where, zeb::help::RenderRequest* request)
{
    if (info == nullptr || info->assoc_list == nullptr)
        return nullptr;
    // Objects may have gone since the rectangles were measured, and clickable below needs live
    // ones. The rectangles themselves are used as stored.
    zeb::help::drop_dead_assocs(*info);
    const AssocObject* best = nullptr;
    long best_area = 0;
    for (HelpListNode* e = zeb::help::first_element(info->assoc_list);
         e != zeb::help::end_element(info->assoc_list); e = e->next) {
        const AssocObject& a = *zeb::help::object_of(e);
        if ((a.kind & zeb::help::kAssocOfObject) == 0 || !zeb::help::contains(a, where) ||
            !zeb::help::clickable(a.object))
            continue;
        // The smallest area picks the innermost object: a button of 80 by 20 (1600) beats its
        // dialog of 400 by 300 (120000). Widening to long comes before the subtraction and the
        // product.
        const long area =
            (static_cast<long>(a.bottom) - a.top) * (static_cast<long>(a.right) - a.left);
        // On equal areas the earlier list element, the one created first, stays.
        if (best == nullptr || area < best_area) {
            best = &a;
            best_area = area;
        }
    }
    if (best == nullptr)
        return nullptr;
    // The request is optional; a caller may want just the object.
    if (request != nullptr) {
        request->code = zeb::help::kRenderTopic;
        request->topic_id = best->topic;
    }
    return best->object;
}

}  // extern "C"
