// The association store: the hash of association objects and the association list beside it.
#include "help/assoc/assoc.h"

#include <cstdint>

#include "core/error/report.h"
#include "help/core/services.h"
#include "help/runtime/list.h"
#include "zeb/help.h"
#include "zeb/memory.h"
#include "zeb/registry.h"
#include "zeb/vobj.h"
#include "zeb/window.h"

namespace zeb::help {

namespace {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kInvalidHelpHandle = 0x00500000;
constexpr MSG_ID kNoHashMemory = 0x00510000;
constexpr MSG_ID kNoWindowAssocMemory = 0x00507173;
constexpr MSG_ID kNoMenuAssocMemory = 0x00507174;

// The class of each type from W_NONE to WC_ICON; later types have none.
constexpr int kClassOfType[] = {
    kClassNone,    kClassWindow,  kClassWindow,  kClassWindow,  kClassNone,
    kClassWindow,  kClassWindow,  kClassWindow,  kClassNone,    kClassWindow,
    kClassDialog,  kClassDialog,  kClassControl, kClassControl, kClassControl,
    kClassControl, kClassControl, kClassControl, kClassControl, kClassControl,
    kClassControl, kClassControl, kClassControl, kClassNone,    kClassControl,
};
// The table is indexed by type, so an entry left out would shift the class of those after it. This
// checks the count, not the order.
static_assert(std::size(kClassOfType) == WC_ICON + 1);

// Only the low 32 bits of the address choose the slot. Objects that share a slot are told apart by
// the pointer comparison in find_object.
std::size_t object_slot(WINDOW object)
{
    const auto low = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(object));
    return low % kAssocSlots;
}

// The unsigned cast keeps the index from going negative: a tag of -1 becomes 65535 before the
// remainder is taken.
std::size_t tag_slot(short tag)
{
    return static_cast<unsigned short>(tag) % kAssocSlots;
}

// Creates the table on the first insertion; it is zeroed, so each slot starts as an empty chain.
// Lookups test for NULL instead of calling this, so they allocate nothing.
AssocObject** hash_of(HelpInfo& info)
{
    if (info.assoc_hash == nullptr) {
        info.assoc_hash =
            static_cast<AssocObject**>(zebv_mem_zalloc(kAssocSlots * sizeof(AssocObject*)));
        if (info.assoc_hash == nullptr)
            ZEB_REPORT(nullptr, SEV_ERROR, kNoHashMemory);
    }
    return info.assoc_hash;
}

// Menu items live in the same chains, hashed by tag, so the kind is tested before the object is
// compared.
AssocObject* find_object(const HelpInfo& info, WINDOW object)
{
    if (info.assoc_hash == nullptr)
        return nullptr;
    for (AssocObject* a = info.assoc_hash[object_slot(object)]; a != nullptr; a = a->next) {
        if ((a->kind & kAssocOfObject) != 0 && a->object == object)
            return a;
    }
    return nullptr;
}

// Menus of different owners may use the same tag and then share a slot, so the owner has to match
// as well.
AssocObject* find_menu_item(const HelpInfo& info, WINDOW owner, short tag)
{
    if (info.assoc_hash == nullptr)
        return nullptr;
    for (AssocObject* a = info.assoc_hash[tag_slot(tag)]; a != nullptr; a = a->next) {
        if (a->kind == ASSOC_MENU_ITEM && a->owner == owner && a->tag == tag)
            return a;
    }
    return nullptr;
}

// A new zeroed object at the front of the slot and at the end of the list; NULL after the
// report when memory fails.
AssocObject* new_object(HelpInfo& info, std::size_t slot, MSG_ID failure)
{
    // The caller must pass the slot that slot_of will compute once kind and object or tag are
    // filled in; otherwise remove_object would search the wrong chain and leave a pointer to freed
    // memory in this one.
    AssocObject** hash = hash_of(info);
    if (hash == nullptr || info.assoc_list == nullptr)
        return nullptr;
    auto* a = static_cast<AssocObject*>(zebv_mem_zalloc(sizeof(AssocObject)));
    if (a == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, failure);
        return nullptr;
    }
    // The list element carries the object's address as a long, which needs a long as wide as a
    // pointer.
    a->element = helpu_llist_add(info.assoc_list, HELPU_LLIST_APPEND, "",
                                 static_cast<long>(reinterpret_cast<std::intptr_t>(a)));
    // The object is not in the hash yet, so freeing it is all the undoing needed.
    if (a->element == nullptr) {
        zebv_mem_free(a);
        return nullptr;
    }
    a->next = hash[slot];
    hash[slot] = a;
    return a;
}

std::size_t slot_of(const AssocObject& a)
{
    return a.kind == ASSOC_MENU_ITEM ? tag_slot(a.tag) : object_slot(a.object);
}

void remove_object(HelpInfo& info, AssocObject* a)
{
    helpu_llist_delete(info.assoc_list, a->element);
    // Walking the links rather than the objects lets the head of the chain and a later entry be
    // unlinked the same way. The slot depends on kind, tag and object, so this must come before
    // the object is zeroed.
    for (AssocObject** link = &info.assoc_hash[slot_of(*a)]; *link != nullptr;
         link = &(*link)->next) {
        if (*link == a) {
            *link = a->next;
            break;
        }
    }
    *a = AssocObject{};
    zebv_mem_free(a);
}

// Removes the associations that the predicate picks, walking the list in order.
template <class Pick>
void remove_where(HelpInfo& info, Pick pick)
{
    if (info.assoc_list == nullptr)
        return;
    for (HelpListNode* e = first_element(info.assoc_list); e != end_element(info.assoc_list);) {
        // Read before the pick, because remove_object deletes e from the list.
        HelpListNode* next = e->next;
        AssocObject* a = object_of(e);
        if (pick(*a))
            remove_object(info, a);
        e = next;
    }
}

// NULL does not count as gone: windows and dialogs have no owner and menu items have no object,
// and they must survive drop_dead_assocs.
bool gone(WINDOW object)
{
    return object != nullptr && zebv_vobj_is_valid(object) == FALSE;
}

// Passes the condition through after reporting a false one. The entry points test the info first,
// so a bad help handle gives a single report.
bool checked(bool condition)
{
    if (!condition)
        ZEB_REPORT(nullptr, SEV_ERROR, kNullHandle);
    return condition;
}

}  // namespace

// A NULL handle is reported as an error, an unknown one as a warning; both return NULL, and the
// entry points then do nothing or return 0.
HelpInfo* checked_info(HELP_HANDLE help)
{
    if (help == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNullHandle);
        return nullptr;
    }
    HelpInfo* info = zebvi_help_get_hpinfo(help);
    if (info == nullptr)
        ZEB_REPORT(nullptr, SEV_WARNING, kInvalidHelpHandle);
    return info;
}

int class_of_type(int type)
{
    if (type < 0 || type >= static_cast<int>(std::size(kClassOfType)))
        return kClassNone;
    return kClassOfType[type];
}

int get_obj_type(WINDOW object)
{
    return class_of_type(zebv_vobj_get_type(object));
}

// 0 means no association. It cannot be confused with a stored topic, since the setters treat topic
// 0 as a removal.
long win_assoc_topic(const HelpInfo& info, WINDOW object)
{
    const AssocObject* a = find_object(info, object);
    return a != nullptr ? a->topic : 0;
}

long menu_assoc_topic(const HelpInfo& info, WINDOW owner, short tag)
{
    const AssocObject* a = find_menu_item(info, owner, tag);
    return a != nullptr ? a->topic : 0;
}

void set_win_assoc(HelpInfo& info, WINDOW object, long topic)
{
    AssocObject* a = find_object(info, object);
    // Removal comes before the type lookup, so an association can be removed without asking for
    // the object's type.
    if (topic == 0) {
        if (a != nullptr)
            remove_object(info, a);
        return;
    }
    const int object_class = get_obj_type(object);
    // An object of no class gets no association, and one stored earlier stays as it was.
    if (object_class == kClassNone)
        return;
    if (a == nullptr) {
        a = new_object(info, object_slot(object), kNoWindowAssocMemory);
        if (a == nullptr)
            return;
    }
    // This also runs for an existing association, so setting a control's topic again refreshes its
    // owner. The object stays the same, so the slot remains right.
    switch (object_class) {
        case kClassDialog:
            a->kind = ASSOC_DIALOG;
            a->owner = nullptr;
            break;
        case kClassControl:
            a->kind = ASSOC_CONTROL;
            // With the parent as owner, disassoc_all on the parent also removes the associations
            // of its direct child controls.
            a->owner = reinterpret_cast<const WINDOW_HEAD*>(object)->parent;
            break;
        default:
            a->kind = ASSOC_WINDOW;
            a->owner = nullptr;
            break;
    }
    a->object = object;
    a->topic = topic;
}

// Owner and tag together identify the item, so a second call with the same pair replaces the topic
// instead of adding an entry.
void set_menu_assoc(HelpInfo& info, WINDOW owner, short tag, long topic)
{
    AssocObject* a = find_menu_item(info, owner, tag);
    if (topic == 0) {
        if (a != nullptr)
            remove_object(info, a);
        return;
    }
    if (a == nullptr) {
        a = new_object(info, tag_slot(tag), kNoMenuAssocMemory);
        if (a == nullptr)
            return;
    }
    a->kind = ASSOC_MENU_ITEM;
    a->owner = owner;
    a->tag = tag;
    a->topic = topic;
}

void disassoc_all(HelpInfo& info, WINDOW window)
{
    // Takes the window's menu items and controls. A NULL window matches the entries without an
    // owner, which include those of windows and dialogs.
    remove_where(info, [window](const AssocObject& a) { return a.owner == window; });
    if (window != nullptr) {
        // Looked up only after the walk, which may have freed objects, so the pointer is current.
        if (AssocObject* own = find_object(info, window))
            remove_object(info, own);
    }
}

// An entry goes when either end is dead: a control with its parent or itself, a menu item with its
// owner.
void drop_dead_assocs(HelpInfo& info)
{
    remove_where(info, [](const AssocObject& a) { return gone(a.object) || gone(a.owner); });
}

}  // namespace zeb::help

extern "C" {

using zeb::help::HelpInfo;

ZEB_API void zebv_help_set_menu_assoc(HELP_HANDLE help, WINDOW win, short tag, long topic, long)
{
    HelpInfo* info = zeb::help::checked_info(help);
    if (info != nullptr && zeb::help::checked(tag > 0))
        zeb::help::set_menu_assoc(*info, win, tag, topic);
}

ZEB_API long zebv_help_get_menu_assoc(HELP_HANDLE help, WINDOW win, short tag)
{
    HelpInfo* info = zeb::help::checked_info(help);
    if (info == nullptr || !zeb::help::checked(tag > 0))
        return 0;
    return zeb::help::menu_assoc_topic(*info, win, tag);
}

ZEB_API void zebv_help_set_win_assoc(HELP_HANDLE help, WINDOW win, long topic, long)
{
    HelpInfo* info = zeb::help::checked_info(help);
    if (info != nullptr && zeb::help::checked(win != nullptr))
        zeb::help::set_win_assoc(*info, win, topic);
}

ZEB_API long zebv_help_get_win_assoc(HELP_HANDLE help, WINDOW win)
{
    HelpInfo* info = zeb::help::checked_info(help);
    if (info == nullptr || !zeb::help::checked(win != nullptr))
        return 0;
    return zeb::help::win_assoc_topic(*info, win);
}

ZEB_API void zebv_help_disassoc_all(HELP_HANDLE help, WINDOW win)
{
    if (HelpInfo* info = zeb::help::checked_info(help))
        zeb::help::disassoc_all(*info, win);
}

}  // extern "C"
