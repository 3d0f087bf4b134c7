// Child-window text edits: their windows, records, extension objects, fonts and colours.
#include "textedit/interface/child_windows.h"

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "core/window/alive.h"
#include "core/window/qel.h"
#include "textedit/controller/controller.h"
#include "textedit/interface/small_ids.h"
#include "textedit/model/messages.h"
#include "textedit/view/draw_context.h"
#include "zeb/attr.h"
#include "zeb/dlist.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/res.h"
#include "zeb/tx.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

extern "C" {
// Gives each text edit a child window of its own and ties the two together. A record links the
// child, its parent, the control id and the controller's edit id; an event object on the child
// carries that record and passes events to the edit. The records also sit in one module-wide list,
// searched by control id, parent, object or edit id. Creation must attach the object before fonts
// are set, because lookups go through it. Destroying the object removes and frees the record.
extern ZEB_API const char* const tx_class_name = "TXEditClassName";
extern ZEB_API const char* const tx_parent_class = "TXParentClassQEL";
}

namespace zeb::tx {
namespace {

// The events the child's object receives; these are the types the controller's dispatcher handles.
constexpr long kEditEvents =
    EVENT_MASK_BIT(E_DESTROY) | EVENT_MASK_BIT(E_FOCUS) | EVENT_MASK_BIT(E_UPDATE) |
    EVENT_MASK_BIT(E_MOUSE_DOWN) | EVENT_MASK_BIT(E_MOUSE_UP) | EVENT_MASK_BIT(E_MOUSE_MOVE) |
    EVENT_MASK_BIT(E_MOUSE_DBL) | EVENT_MASK_BIT(E_CHAR) | EVENT_MASK_BIT(E_COMMAND);
constexpr long kParentEvents = EVENT_MASK_BIT(E_COMMAND);
constexpr long kAllEvents = -1;
constexpr long kFontCopyAll = 63;
// The kind sent with focus changes, with flag 1 for gained and 0 for lost; kind 0 is kept for
// changed text.
constexpr short kFocusChanged = 1;

struct ChildGlobals {
    dlist* records;  // of ChildEdit, made on first use
};

// The list does not free what its nodes point to, so the records go first, while the nodes can
// still be walked.
void free_records(ChildGlobals& g)
{
    if (g.records == nullptr)
        return;
    for (dlist_node* n = g.records->head; n != nullptr; n = n->next)
        zebv_mem_free(n->data);
    zebv_dlist_destroy(g.records);
    g.records = nullptr;
}

constinit ModuleContext<ChildGlobals, nullptr, free_records> tx_global;

// Creates the list on first use. Lookups read the field directly instead and take null as "no
// edits yet", so a mere query allocates nothing.
dlist* records()
{
    ChildGlobals& g = tx_global.get();
    if (g.records == nullptr)
        g.records = zebv_dlist_create();
    return g.records;
}

// The comparers return 0 for a match and -1 for anything else. They give no ordering, so they
// serve for searching but not for sorting.
int tx_qel_id_compare(const void* key, const void* data)
{
    return static_cast<const ChildEdit*>(data)->qel == key ? 0 : -1;
}

// The key here is a pointer to a long, while the other two comparers take the handle itself as the
// key.
int tx_cid_compare(const void* key, const void* data)
{
    return static_cast<const ChildEdit*>(data)->control_id == *static_cast<const long*>(key) ? 0
                                                                                             : -1;
}

int tx_parent_compare(const void* key, const void* data)
{
    return static_cast<const ChildEdit*>(data)->parent == key ? 0 : -1;
}

// The child's base handler does nothing; the edit's behaviour comes from zebvn_tx_eh, attached as
// an object on top.
long ignore_events(WINDOW, EVENT*)
{
    return 0;
}

// Liveness is tested first, as the record of a dead window must not be read. The kind bit is set
// by zebvn_tx_create.
bool is_edit_window(WINDOW win)
{
    return is_live_window(win) && (record(win)->head.kind & WK_TEXTEDIT) != 0;
}

WINDOW attr_window(long id)
{
    return reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, id));
}

// The window below the task and screen windows that holds the parent.
WINDOW top_level_of(WINDOW win)
{
    const WINDOW task = attr_window(ATTR_TASK_WINDOW);
    const WINDOW screen = attr_window(ATTR_SCREEN_WINDOW);
    // Climbs until the next step would reach null, the task window or the screen window. For an
    // edit's parent P inside dialog D on the screen, the result is D. A window that is not live
    // comes back unchanged.
    while (is_live_window(win)) {
        const WINDOW up = record(win)->head.parent;
        if (up == nullptr || up == task || up == screen)
            break;
        win = up;
    }
    return win;
}

bool has_parent_object(WINDOW win)
{
    return zebv_win_get_qel(win, tx_parent_class, 0) != nullptr;
}

// Succeeds at once when the object is already there, so a window holding ten edits still gets only
// one and forwards a command once.
bool add_parent_object(WINDOW win)
{
    return has_parent_object(win) || zebv_qel_create(win, nullptr, QEL_AT_END, zebvn_tx_parent_eh,
                                                     kParentEvents, tx_parent_class, 0) != nullptr;
}

// The application's default control font, or a new default font; the caller destroys it.
FONT default_control_font(bool& made)
{
    // Set even when no font results, so callers test the font for null before they look at this
    // flag.
    made = true;
    const long rid = zebk_vobj_get_attr(nullptr, ATTR_CTL_FONT_RID);
    FONT f = rid != 0 ? zebv_res_get_font(static_cast<int>(rid)) : nullptr;
    return f != nullptr ? f : zebv_font_create();
}

void repaint_around(txcb& cb)
{
    RECT around = cb.outer;
    zebvi_tc_inflate_rect(around, 1);
    zebk_dwin_invalidate_rect(cb.window, &around);
}

// Every live edit that the test picks takes its colours anew and is repainted when they came
// from its windows.
template <typename Picks>
void refresh_colors(Picks picks)
{
    for (unsigned long id = zebvo_tx_get_next_tx(0, nullptr); id != 0;
         id = zebvo_tx_get_next_tx(id, nullptr)) {
        txcb* cb = zebvi_tc_lock_txcb(id);
        if (cb == nullptr)
            continue;
        if (picks(*cb) && zebvi_tc_reset_colors(*cb) != FALSE)
            repaint_around(*cb);
        zebvi_tc_unlock_txcb(id);
    }
    zebvi_tv_restore_win_ctx();
}

}  // namespace

// The exports keep C linkage in the namespace; zeb/txid.h declares them.
extern "C" {

// Builds in order the window, the record, the edit, the event object and the list entry, undoing
// the earlier ones if a later one fails. Only then come colours, font, visibility and enabling.
// Returns the child, or null.
ZEB_API WINDOW zebvn_tx_create(WINDOW parent, const RECT* rect, std::uint16_t attributes, FONT font,
                               int margin, std::uint16_t limit, std::int32_t control_id,
                               void* app_data)
{
    WINDOW child = zebk_win_create(W_NO_BORDER, rect, "", 0, parent, WIN_FLAG_NO_MENUBAR,
                                   kAllEvents, ignore_events, app_data);
    if (child == nullptr)
        return nullptr;
    // Must be set before anything asks is_edit_window about the child.
    record(child)->head.kind |= WK_TEXTEDIT;
    record(child)->head.app_data = app_data;

    auto* info = static_cast<ChildEdit*>(zebv_mem_zalloc(sizeof(ChildEdit)));
    if (info == nullptr) {
        ZEB_REPORT(parent, SEV_ERROR, kNoGlobalMemory);
        zebk_vobj_destroy(child);
        return nullptr;
    }
    info->child = child;
    info->parent = parent;
    info->control_id = control_id;

    RECT client{};
    zebk_vobj_get_client_rect(child, &client);
    // Created with no font of its own; the requested one is applied at the end by
    // zebvn_tx_set_font, which needs the finished object to find this record.
    info->old_id =
        zebvi_tc_create(child, &client, attributes, nullptr, margin, limit, control_id, 0);
    zebvi_tv_restore_win_ctx();
    if (info->old_id == 0) {
        zebv_mem_free(info);
        zebk_vobj_destroy(child);
        return nullptr;
    }

    // zebvn_tx_eh stores the record in the object when the create message arrives. It must not
    // rely on info->qel then, since that is assigned only after this call returns.
    info->qel =
        zebv_qel_create(child, info, QEL_AT_END, zebvn_tx_eh, kEditEvents, tx_class_name, 0);
    // The window's destruction takes the edit with it, and the object its record. Short of
    // the object or the record's place in the list, the edit is undone here.
    if (info->qel == nullptr || !add_parent_object(parent) ||
        zebv_dlist_insert(records(), info, nullptr, DLIST_AT_TAIL) == nullptr) {
        ZEB_REPORT(parent, SEV_ERROR, kNoGlobalMemory);
        // On this path the record is not in the list, so the object's destroy message finds
        // nothing to free, and the record is freed exactly once below.
        if (info->qel != nullptr)
            zebv_qel_destroy(info->qel);
        zebvi_tc_destroy(info->old_id);
        zebv_mem_free(info);
        zebk_vobj_destroy(child);
        return nullptr;
    }
    // The objects on the top-level and task windows widen the reach of Edit commands but are not
    // required, so a failure here does not undo the edit. Only the one on the direct parent is
    // essential.
    add_parent_object(top_level_of(parent));
    if (const WINDOW task = attr_window(ATTR_TASK_WINDOW); task != nullptr)
        add_parent_object(task);

    // Runs after the record is in place, because the font call below looks it up through the
    // child's object.
    zebv_tx_reset_colors(child, nullptr, FALSE);
    zebvn_tx_set_font(child, font);
    if ((attributes & TXATTR_INVISIBLE) != 0)
        zebk_vobj_set_visible(child, FALSE);
    if ((attributes & TXATTR_DISABLED) != 0)
        zebk_vobj_set_enabled(child, FALSE);
    return child;
}

ZEB_API BOOLEAN zebvn_tx_destroy(WINDOW child)
{
    zebk_vobj_destroy(child);
    return TRUE;
}

// Null for a dead window, a window without the edit object, or an object no longer valid. The
// record belongs to the list; the pointer is good only until the child's object is destroyed.
ZEB_API ChildEdit* zebvn_tx_get_info(WINDOW child)
{
    if (!is_live_window(child))
        return nullptr;
    const QEL qel = zebv_win_get_qel(child, tx_class_name, 0);
    if (qel == nullptr || zebv_qel_is_valid(qel) == FALSE)
        return nullptr;
    return static_cast<ChildEdit*>(record(qel)->data);
}

ZEB_API unsigned long zebvn_tx_get_old_id(WINDOW child)
{
    const ChildEdit* info = zebvn_tx_get_info(child);
    return info != nullptr ? info->old_id : 0;
}

ZEB_API WINDOW zebvn_tx_get_tx(WINDOW parent, long control_id)
{
    dlist* list = tx_global->records;
    if (list == nullptr)
        return nullptr;
    // Control ids may repeat under different parents, so the search goes on past a match with the
    // wrong parent. If A and B both have an edit 5, asking for B's steps over A's.
    for (dlist_node* n = zebv_dlist_find_next(list, &control_id, nullptr, tx_cid_compare);
         n != nullptr; n = zebv_dlist_find_next(list, &control_id, n, tx_cid_compare)) {
        const auto* info = static_cast<const ChildEdit*>(n->data);
        if (info->parent == parent && is_edit_window(info->child))
            return info->child;
    }
    return nullptr;
}

}  // extern "C"

WINDOW child_of_id(unsigned long id)
{
    // The reverse of zebvn_tx_get_old_id: it walks the whole list, since the edit id is stored
    // only in the records.
    dlist* list = tx_global->records;
    if (list == nullptr || id == 0)
        return nullptr;
    for (dlist_node* n = list->head; n != nullptr; n = n->next) {
        const auto* info = static_cast<const ChildEdit*>(n->data);
        if (info->old_id == id)
            return info->child;
    }
    return nullptr;
}

extern "C" {

ZEB_API long zebvn_tx_send_e_control(WINDOW child, short kind, short flag)
{
    const ChildEdit* info = zebvn_tx_get_info(child);
    // Two things can be missing: the record, or the edit in its slot. Either way 0 is returned and
    // the parent hears nothing.
    const TxSlot* s = info != nullptr ? slot(info->old_id) : nullptr;
    if (s == nullptr || s->block == nullptr)
        return 0;
    return zebvi_tc_notify_parent(*s->block, kind, flag);
}

// A given font is copied into the window's control font and marks the edit as having its own. Null
// drops that font and falls back to the parent's control font, then to the application default.
ZEB_API void zebvn_tx_set_font(WINDOW child, FONT font)
{
    ChildEdit* info = zebvn_tx_get_info(child);
    if (info == nullptr)
        return;
    WindowRecord& w = *record(child);
    if (font != nullptr) {
        if (w.control_font == nullptr)
            w.control_font = zebv_font_create();
        if (w.control_font == nullptr)
            return;
        // The window keeps a copy, so the caller's font stays the caller's to change or destroy.
        zebv_font_copy(w.control_font, font, kFontCopyAll);
        zebv_font_set_win(w.control_font, child);
        zebvo_tx_set_font(info->old_id, w.control_font);
        return;
    }
    if (w.control_font != nullptr) {
        zebv_font_destroy(w.control_font);
        // Null here is also what lets zebvn_tx_win_set_font reach this edit again when the
        // parent's font changes.
        w.control_font = nullptr;
    }
    bool made = false;
    FONT fallback = is_live_window(info->parent) ? zebk_win_get_ctl_font(info->parent) : nullptr;
    if (fallback == nullptr)
        fallback = default_control_font(made);
    if (fallback == nullptr)
        return;
    zebvo_tx_set_font(info->old_id, fallback);
    // Only a font obtained from default_control_font is destroyed; one borrowed from the parent
    // still belongs to it.
    if (made)
        zebv_font_destroy(fallback);
}

// Hands a new font to the parent's edits but leaves those with a control font of their own alone.
// Null stands for the default control font, fetched once and shared by the whole loop.
ZEB_API void zebvn_tx_win_set_font(WINDOW parent, FONT font)
{
    dlist* list = tx_global->records;
    if (list == nullptr)
        return;
    bool made = false;
    FONT given = font != nullptr ? font : default_control_font(made);
    if (given == nullptr)
        return;
    for (dlist_node* n = zebv_dlist_find_next(list, parent, nullptr, tx_parent_compare);
         n != nullptr; n = zebv_dlist_find_next(list, parent, n, tx_parent_compare)) {
        const auto* info = static_cast<const ChildEdit*>(n->data);
        if (is_live_window(info->child) && record(info->child)->control_font == nullptr)
            zebvo_tx_set_font(info->old_id, given);
    }
    if (made)
        zebv_font_destroy(given);
    zebvi_tv_restore_win_ctx();
}

// Picks the edits living in this window, whereas zebvn_tx_reset_win_colors picks by owner and so
// reaches all edits of a parent.
ZEB_API void zebvn_tx_reset_colors(WINDOW win)
{
    refresh_colors([win](const txcb& cb) { return cb.window == win; });
}

ZEB_API void zebvn_tx_reset_win_colors(WINDOW win)
{
    refresh_colors([win](const txcb& cb) { return cb.owner == win; });
}

}  // extern "C"

// Keeps the record in step with the object's life, then runs the rest of the chain before the edit
// sees the event. A chained result of -1 ends the handling; otherwise the edit's own answer is
// returned.
long zebvn_tx_eh(QEL qel, EVENT* event)
{
    QelRecord& q = *record(qel);
    if (event->type == E_QEL) {
        if (event->v.qel.code == QEL_MSG_CREATE) {
            q.data = event->v.qel.data;
        } else if (event->v.qel.code == QEL_MSG_DESTROY && tx_global->records != nullptr) {
            dlist* list = tx_global->records;
            // The node is taken out of the list and the record it held is freed. Clearing the
            // object's data afterwards tells a handler still running on this object that the edit
            // is gone.
            if (dlist_node* n = zebv_dlist_find_next(list, qel, nullptr, tx_qel_id_compare))
                zebv_mem_free(zebv_dlist_delete(list, n));
            q.data = nullptr;
        }
        return 1;
    }
    const long chained = zebv_qel_call_next(nullptr, qel, event);
    if (chained == -1)
        return -1;
    // The chain runs the application's code, which may have taken the edit away.
    if (zebv_qel_is_valid(qel) == FALSE || q.data == nullptr)
        return chained;
    const WINDOW child = static_cast<ChildEdit*>(q.data)->child;
    if (event->type == E_FOCUS) {
        // The parent hears of the focus change before the edit handles it, and may destroy the
        // edit in reply. That is why the object, its data and the window are all tested again.
        zebvn_tx_send_e_control(child, kFocusChanged, event->v.focus.active != FALSE ? 1 : 0);
        if (zebv_qel_is_valid(qel) == FALSE || q.data == nullptr || !is_live_window(child))
            return chained;
    }
    return static_cast<short>(zebvo_tx_process_event(child, event));
}

// Sends a command to the focused edit first and goes on with the window's chain only if the edit
// declines it.
long zebvn_tx_parent_eh(QEL qel, EVENT* event)
{
    const WINDOW focus = zebk_scr_get_focus_vobj();
    if (event->type == E_COMMAND && is_edit_window(focus)) {
        // Only the low 16 bits count as the answer: 0x10000 becomes 0 and the command goes on,
        // while 1 ends it here.
        const long result = zebk_win_dispatch_event(focus, event) & 0xFFFF;
        if (result != 0)
            return result;
    }
    return zebv_qel_call_next(nullptr, qel, event);
}

}  // namespace zeb::tx
