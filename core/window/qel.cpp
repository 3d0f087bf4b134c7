// Extension objects: their chains, their messages, and the deletion of objects that are
// destroyed while their handler runs.
//
// An object whose handler is running stays allocated until its last running call returns,
// whatever the handler does to it; so a handler may destroy itself and still pass the event
// on. A destroyed object that still runs keeps its `next` pointing at the object that
// followed it: whenever an object leaves a chain, the waiting objects that pointed at it are
// moved on to its successor, so that passing an event on always reaches a live object.
#include "core/window/qel.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/error/frame.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/window/alive.h"
#include "core/window/event_mask.h"
#include "core/window/record.h"
#include "zeb/attr.h"
#include "zeb/idmap.h"
#include "zeb/memory.h"
#include "zeb/win.h"

namespace {

using zeb::QelRecord;

constexpr char kMagicText[] = "QELMagic#";

struct QelSysInfo {
    QelRecord* deferred;  // destroyed objects waiting for their running calls to end
};

void init_qel_sys_info(QelSysInfo& info)
{
    info.deferred = nullptr;
}

void term_qel_sys_info(QelSysInfo&)
{
    zebv_qel_term();
}

constinit zeb::ModuleContext<QelSysInfo, init_qel_sys_info, term_qel_sys_info> qel_sys_info;

QelRecord* live_qel(QEL qel)
{
    if (!zeb::live::contains(qel, zeb::live::Kind::qel))
        return nullptr;
    QelRecord* q = zeb::record(qel);
    return q->magic == QELMagic ? q : nullptr;
}

WINDOW screen_window()
{
    return reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WINDOW));
}

// The head of a window's chain; NULL when the window is gone.
QEL* chain_of(WINDOW win)
{
    return zeb::is_live_window(win) ? &zeb::record(win)->qel_chain : nullptr;
}

// An application-wide object belongs to the screen window's chain, whatever window it is
// handling at the moment.
QEL* home_chain(const QelRecord& q)
{
    return chain_of(q.app_wide != 0 ? screen_window() : q.owner);
}

void link(QEL* head, QelRecord* q, int where)
{
    if (where == QEL_AT_FRONT) {
        q->next = zeb::record(*head);
        *head = zeb::handle(q);
    } else if (where == QEL_AT_END) {
        if (*head == nullptr) {
            *head = zeb::handle(q);
            return;
        }
        QelRecord* last = zeb::record(*head);
        while (last->next != nullptr)
            last = last->next;
        last->next = q;
    }
}

// Takes the object out of the chain; false when it is not in it.
bool unlink(QEL* head, QelRecord* q)
{
    if (*head == nullptr)
        return false;
    if (zeb::record(*head) == q) {
        *head = zeb::handle(q->next);
    } else {
        QelRecord* before = zeb::record(*head);
        while (before->next != nullptr && before->next != q)
            before = before->next;
        if (before->next == nullptr)
            return false;
        before->next = q->next;
    }
    for (QelRecord* d = qel_sys_info->deferred; d != nullptr; d = d->next_deferred) {
        if (d->next == q)
            d->next = q->next;
    }
    return true;
}

void drop_deferred(QelRecord* q)
{
    for (QelRecord** at = &qel_sys_info->deferred; *at != nullptr; at = &(*at)->next_deferred) {
        if (*at == q) {
            *at = q->next_deferred;
            q->next_deferred = nullptr;
            return;
        }
    }
}

// Sends the destroy message and frees the object. The message runs with the object still
// valid; whatever it does to the object, the object goes.
void delete_now(QelRecord* q)
{
    q->dying = true;
    drop_deferred(q);
    EVENT message{};
    message.type = E_QEL;
    message.v.qel.code = QEL_MSG_DESTROY;
    {
        zeb::ErrorFrame frame(q->owner);
        q->handler(zeb::handle(q), &message);
    }
    q->magic = nullptr;
    zeb::live::remove(q);
    zebv_mem_free(q);
}

// Deletes an unlinked object now, or once its running calls have ended.
void finish(QelRecord* q)
{
    if (q->dying)
        return;
    if (q->in_use == 0) {
        delete_now(q);
        return;
    }
    if (q->deleted == 0) {
        q->deleted = TRUE;
        q->next_deferred = qel_sys_info->deferred;
        qel_sys_info->deferred = q;
    }
}

// Ends one running call; the last call of a destroyed object deletes it.
void leave(QelRecord* q)
{
    if (--q->in_use == 0 && q->deleted != 0 && !q->dying)
        delete_now(q);
}

long run(QelRecord* q, WINDOW frame_object, EVENT* event)
{
    ++q->in_use;
    long result = 0;
    {
        zeb::ErrorFrame frame(frame_object);
        result = q->handler(zeb::handle(q), event);
    }
    leave(q);
    return result;
}

// Runs an event through an object on behalf of the window it handles.
long run_for(QelRecord* q, WINDOW handled, WINDOW frame_object, EVENT* event)
{
    if (q->app_wide == 0)
        return run(q, frame_object, event);
    // The extra count keeps the object allocated until its owner is given back; nested
    // dispatches give back in reverse order.
    const WINDOW saved = q->owner;
    q->owner = handled;
    ++q->in_use;
    const long result = run(q, frame_object, event);
    q->owner = saved;
    leave(q);
    return result;
}

QelRecord* first_wanting(QelRecord* q, int type)
{
    while (q != nullptr && !zeb::selects(q->event_mask, type))
        q = q->next;
    return q;
}

QelRecord* head_wanting(WINDOW win, int type)
{
    QEL* head = chain_of(win);
    return head != nullptr ? first_wanting(zeb::record(*head), type) : nullptr;
}

// The window's own handler, when its mask asks for the event. A window that is being
// destroyed gets no further events and loses its objects before its handler hears of it.
long window_handler(WINDOW win, EVENT* event)
{
    zeb::WindowRecord* w = zeb::record(win);
    if (!zeb::selects(w->event_mask, event->type))
        return -1;
    if (event->type == E_DESTROY) {
        zebk_win_set_event_mask(win, 0);
        if (!zeb::is_live_window(win))
            return -1;
        zebv_qel_destroy_list(&w->qel_chain);
        if (!zeb::is_live_window(win))
            return -1;
    }
    if (w->handler == nullptr)
        return -1;
    zeb::ErrorFrame frame(win);
    return w->handler(win, event);
}

}  // namespace

extern "C" {

// Declared extern so that the constant keeps external linkage.
extern ZEB_API const char* const QELMagic = kMagicText;

ZEB_API QEL zebv_qel_create(WINDOW win, void* data, int where, QEL_HANDLER handler, long event_mask,
                            const char* class_name, long value)
{
    if (handler == nullptr)
        return nullptr;
    QEL* head = chain_of(win);
    if (head == nullptr)
        return nullptr;
    auto* q = static_cast<QelRecord*>(zebv_mem_zalloc(sizeof(QelRecord)));
    if (q == nullptr)
        return nullptr;
    if (!zeb::live::add(q, zeb::live::Kind::qel)) {
        zebv_mem_free(q);
        return nullptr;
    }
    q->magic = QELMagic;
    q->owner = win;
    q->class_id = class_name != nullptr ? zebv_idmap_id(class_name) : 0;
    q->value = value;
    q->handler = handler;
    q->event_mask = event_mask;
    q->data = data;
    q->app_wide = win == screen_window() ? TRUE : FALSE;
    link(head, q, where);

    QEL qel = zeb::handle(q);
    zebv_qel_dispatch_msg(qel, QEL_MSG_CREATE, data);
    return live_qel(qel) != nullptr ? qel : nullptr;
}

ZEB_API BOOLEAN zebv_qel_is_valid(QEL qel)
{
    return live_qel(qel) != nullptr ? TRUE : FALSE;
}

ZEB_API long zebv_qel_dispatch_msg(QEL qel, long code, void* data)
{
    QelRecord* q = live_qel(qel);
    if (q == nullptr)
        return -1;
    EVENT message{};
    message.type = E_QEL;
    message.v.qel.code = code;
    message.v.qel.data = data;
    return run(q, q->owner, &message);
}

ZEB_API char* zebv_qel_get_class_name(QEL qel, char* buffer, long size)
{
    if (buffer == nullptr || size <= 0)
        return nullptr;
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    const QelRecord* q = live_qel(qel);
    const char* name = q != nullptr ? zebv_idmap_name(q->class_id) : nullptr;
    if (name == nullptr)
        return nullptr;
    const std::string_view text(name);
    std::memcpy(buffer, text.data(), std::min(text.size(), static_cast<std::size_t>(size - 1)));
    return buffer;
}

ZEB_API void zebv_qel_destroy(QEL qel)
{
    QelRecord* q = live_qel(qel);
    if (q == nullptr || q->deleted != 0)
        return;
    QEL* head = home_chain(*q);
    if (head == nullptr || !unlink(head, q))
        return;
    finish(q);
}

ZEB_API void zebv_qel_destroy_list(QEL* head)
{
    if (head == nullptr)
        return;
    while (*head != nullptr) {
        const QEL first = *head;
        const QelRecord* q = live_qel(first);
        if (q == nullptr) {
            // Links beyond a dead record cannot be trusted.
            *head = nullptr;
            return;
        }
        QelRecord* const after = q->next;
        zebv_qel_destroy(first);
        if (*head == first)
            *head = zeb::handle(after);
    }
}

ZEB_API void zebv_qel_delete(QEL qel)
{
    QelRecord* q = live_qel(qel);
    if (q == nullptr || q->dying)
        return;
    if (q->deleted == 0) {
        QEL* head = home_chain(*q);
        if (head != nullptr)
            unlink(head, q);
    }
    finish(q);
}

ZEB_API void zebv_qel_term(void)
{
    QelRecord** at = &qel_sys_info->deferred;
    while (*at != nullptr) {
        QelRecord* q = *at;
        if (q->in_use > 0)
            at = &q->next_deferred;
        else
            delete_now(q);
    }
}

ZEB_API long zebv_qel_call_next(WINDOW win, QEL qel, EVENT* event)
{
    if (event == nullptr || event->type == E_QEL || (win == nullptr) == (qel == nullptr))
        return -1;
    const int type = event->type;
    const WINDOW screen = screen_window();
    WINDOW handled = win;
    QelRecord* found = nullptr;
    bool within_window = false;  // passed on between a window's own objects

    if (win != nullptr) {
        if (!zeb::is_live_window(win))
            return -1;
        found = head_wanting(screen, type);
        if (found == nullptr && win != screen)
            found = head_wanting(win, type);
    } else {
        const QelRecord* from = live_qel(qel);
        if (from == nullptr)
            return -1;
        handled = from->owner;
        if (!zeb::is_live_window(handled))
            return -1;
        found = first_wanting(from->next, type);
        within_window = from->app_wide == 0;
        // The screen window's own chain is the application-wide one, searched already.
        if (found == nullptr && !within_window && handled != screen)
            found = head_wanting(handled, type);
    }

    if (found != nullptr)
        return run_for(found, handled, within_window ? nullptr : handled, event);
    return window_handler(handled, event);
}

}  // extern "C"
