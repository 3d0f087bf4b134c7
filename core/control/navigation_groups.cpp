// Radio groups among the items: runs of adjacent radio buttons, each run marked with its
// first and last member. Tab visits a group once, at its checked member; the arrows move
// within it.
#include "core/control/navigation.h"
#include "zeb/ctl.h"
#include "zeb/vobj.h"
#include "zeb/window.h"

namespace zeb::nav {

namespace {

bool is_radio(const dlist_node* node)
{
    return node != nullptr && (item(node).flags & kRadio) != 0;
}

bool is_checked(const Item& member)
{
    return window_type(member.win) == WC_RADIOBUTTON && zebk_ctl_is_checked(member.win) != FALSE;
}

bool starts_group(const Item& member)
{
    return (zebk_vobj_get_flags(member.win) & CTL_FLAG_GROUP) != 0;
}

}  // namespace

// The run is the node and the radio buttons that directly follow it. A member that reports
// CTL_FLAG_GROUP alternately closes the group before it and opens a new one.
void update_groups(dlist_node* from)
{
    if (!is_radio(from))
        return;
    constexpr long kGroupBits = kGroupFirst | kGroupLast | kTabStop;
    item(from).flags = (item(from).flags | kGroupFirst | kTabStop) & ~kGroupLast;
    if (!is_radio(from->next)) {
        item(from).flags |= kGroupLast;
        return;
    }
    bool closing = true;
    for (dlist_node* member = from->next; is_radio(member); member = member->next) {
        Item& m = item(member);
        m.flags &= ~kGroupBits;
        if (!is_radio(member->next)) {
            m.flags |= kGroupLast;
            item(member->prev).flags &= ~kGroupLast;
            break;
        }
        if (!starts_group(m))
            continue;
        if (closing) {
            m.flags |= kGroupLast;
            item(member->prev).flags &= ~kGroupLast;
        } else {
            m.flags |= kGroupFirst | kTabStop;
        }
        closing = !closing;
    }
}

dlist_node* group_start_before(const dlist_node* node)
{
    for (dlist_node* before = node->prev; is_radio(before); before = before->prev) {
        if ((item(before).flags & kGroupFirst) != 0)
            return before;
    }
    return nullptr;
}

void fix_groups_after_insert(dlist_node* inserted)
{
    if (is_radio(inserted)) {
        dlist_node* start = is_radio(inserted->prev) ? group_start_before(inserted) : nullptr;
        update_groups(start != nullptr ? start : inserted);
        return;
    }
    if (!is_radio(inserted->prev) || !is_radio(inserted->next))
        return;
    dlist_node* start = group_start_before(inserted);
    update_groups(start != nullptr ? start : inserted->prev);
    update_groups(inserted->next);
}

void fix_groups_after_removal(dlist_node* group_start, dlist_node* after, bool was_radio)
{
    if (group_start != nullptr)
        update_groups(group_start);
    else if (was_radio)
        update_groups(after);
}

// In each group only one member is a tab stop: the last checked one, or else the first whose
// window lives, so that a destroyed member does not hide the group from Tab.
void fix_group_tab_stops(Record& nav)
{
    for (dlist_node* first = nav.items->head; first != nullptr; first = first->next) {
        if (!is_radio(first) || (item(first).flags & kGroupFirst) == 0)
            continue;
        dlist_node* checked = nullptr;
        dlist_node* alive = nullptr;
        dlist_node* member = first;
        for (;;) {
            Item& m = item(member);
            m.flags &= ~kTabStop;
            if (is_checked(m))
                checked = member;
            if (alive == nullptr && live(m.win) != nullptr)
                alive = member;
            if ((m.flags & kGroupLast) != 0 || !is_radio(member->next))
                break;
            member = member->next;
        }
        dlist_node* const chosen = checked != nullptr ? checked : alive != nullptr ? alive : first;
        item(chosen).flags |= kTabStop;
        first = member;
    }
}

}  // namespace zeb::nav
