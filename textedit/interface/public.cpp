// The exported text edit functions: each maps its handle to the edit's small id and calls the
// operation on ids, except where the child window itself answers (window mode).
#include <cstdint>

#include "core/error/report.h"
#include "core/window/alive.h"
#include "textedit/controller/controller.h"
#include "textedit/interface/child_windows.h"
#include "textedit/interface/small_ids.h"
#include "zeb/color.h"
#include "zeb/dwin.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/rect.h"
#include "zeb/tx.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

using namespace zeb::tx;

constexpr long kFontCopyAll = 63;
constexpr long kHiddenFlag = WIN_FLAG_INVISIBLE;
constexpr long kDisabledFlag = WIN_FLAG_DISABLED;
// Pixels by which each invalidated strip reaches back inside the smaller edge, so that the frame
// drawn there is repainted too.
constexpr int kFrameInset = 4;

// The mode decides what a TXEDIT is: the child's WINDOW pointer in window mode, otherwise the
// small id itself cast to a pointer. The two casts are not interchangeable, so each function picks
// its path before it unpacks the handle.
bool window_mode()
{
    return !direct_id_mode();
}

// A bare cast with no check, meaningful only in window mode. Callers look the result up with
// zebvn_tx_get_info before they reach into its window record.
WINDOW child_window(TXEDIT tx)
{
    return reinterpret_cast<WINDOW>(tx);
}

// The small id behind a handle; 0 for one that names no edit, which the operations report.
unsigned long id_of(TXEDIT tx)
{
    if (direct_id_mode())
        return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(tx));
    return zebvn_tx_get_old_id(child_window(tx));
}

// Id 0 turns into a null handle, so a failed creation or an ended search in direct id mode reads
// as null to the caller.
TXEDIT handle_of_id(unsigned long id)
{
    return reinterpret_cast<TXEDIT>(static_cast<std::uintptr_t>(id));
}

TXEDIT handle_of_child(WINDOW child)
{
    return reinterpret_cast<TXEDIT>(child);
}

// Keeps the low 16 bits, the width the control block stores: 0x12345 becomes 0x2345. Code that
// needs a higher bit must test the caller's long before this cut.
unsigned short stored_attributes(long attributes)
{
    return static_cast<unsigned short>(attributes & 0xFFFF);
}

// Clamps instead of casting, because a cast would wrap: 70000 is stored as 65535 rather than 4464,
// and -5 as 0.
unsigned short stored_limit(int limit)
{
    return static_cast<unsigned short>(limit < 0 ? 0 : limit > 0xFFFF ? 0xFFFF : limit);
}

bool hidden(WINDOW child)
{
    return (zebk_vobj_get_flags(child) & kHiddenFlag) != 0;
}

bool disabled(WINDOW child)
{
    return (zebk_vobj_get_flags(child) & kDisabledFlag) != 0;
}

// Invalidates the strips of a bordered child edit where its frame was drawn or will be: the
// right edge and the bottom, across the client area, before and after a move.
void invalidate_frame_strips(WINDOW child, const RECT& before, const RECT& after, int line_height)
{
    const auto strip = [child](int top, int left, int bottom, int right) {
        RECT r{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
               static_cast<short>(right)};
        zebk_dwin_invalidate_rect(child, &r);
    };
    // When the right edge goes from 100 to 150 the strip spans 96 to 150, covering the old frame
    // and the new area. When it goes from 150 to 100 the strip spans 96 to 100, where the new
    // frame belongs. An unchanged width invalidates nothing.
    if (after.right > before.right)
        strip(after.top, before.right - kFrameInset, after.bottom, after.right);
    else if (after.right < before.right)
        strip(after.top, after.right - kFrameInset, after.bottom, after.right);
    // The bottom strip is one text line deeper than the frame. With a line height of 16 the band
    // is 20, so a bottom edge growing from 200 to 240 invalidates 180 to 240, and one shrinking to
    // 160 invalidates 140 to 160.
    const int band = line_height + kFrameInset;
    if (after.bottom > before.bottom)
        strip(before.bottom - band, after.left, after.bottom, after.right);
    else if (after.bottom < before.bottom)
        strip(after.bottom - band, after.left, after.bottom, after.right);
}

// Builds the list on the heap with a zero pair last, since it is passed on without a count.
// Whoever receives it frees it with zebv_mem_free; null means the allocation failed.
COLOR_PAIR* colour_list(COLOR text, COLOR frame, COLOR background)
{
    auto* list = static_cast<COLOR_PAIR*>(zebv_mem_alloc(4 * sizeof(COLOR_PAIR)));
    if (list == nullptr)
        return nullptr;
    list[0] = COLOR_PAIR{TX_COLOR_TEXT, text};
    list[1] = COLOR_PAIR{TX_COLOR_BACKGROUND, background};
    list[2] = COLOR_PAIR{TX_COLOR_FRAME, frame};
    list[3] = COLOR_PAIR{0, 0};
    return list;
}

}  // namespace

extern "C" {

ZEB_API TXEDIT zebv_tx_create(WINDOW win, const RECT* rect, long attributes, FONT font, int margin,
                              int limit)
{
    // The last two arguments are the control id and the application data, which this call has no
    // parameters for; zebv_tx_create_def supplies both from its definition.
    if (window_mode())
        return handle_of_child(zebvn_tx_create(win, rect, stored_attributes(attributes), font,
                                               margin, stored_limit(limit), 0, nullptr));
    return handle_of_id(zebvo_tx_create(win, rect, stored_attributes(attributes), font, margin,
                                        stored_limit(limit)));
}

ZEB_API TXEDIT zebv_tx_create_def(win_def* def, WINDOW win, void* app_data)
{
    ZEB_REQUIRE(def != nullptr, 0x01740001, nullptr);
    // The id operation converts the rectangle and adds the title itself, so direct id mode must
    // leave before the steps below do the same work.
    if (!window_mode())
        return handle_of_id(zebvo_tx_create_def(def, win, app_data));
    // The conversion to pixels writes in place, so it works on a copy and the caller's definition
    // keeps its own units and can be used again.
    RECT place = def->rect;
    zebk_rect_to_pixels(&place, def->units);
    const WINDOW child = zebvn_tx_create(
        win, &place, static_cast<std::uint16_t>(def->u.tx.attributes), def->u.tx.font,
        def->u.tx.margin, static_cast<std::uint16_t>(def->u.tx.limit), def->u.tx.id, app_data);
    // The title becomes the first text, added at 0xFFFF, past the last paragraph. An empty title
    // adds no paragraph, and the child is returned whether or not the text went in.
    if (child != nullptr && def->title != nullptr && def->title[0] != '\0')
        zebv_tx_add_par(handle_of_child(child), 0xFFFF, def->title);
    return handle_of_child(child);
}

ZEB_API BOOLEAN zebv_tx_destroy(TXEDIT tx)
{
    // A window that is not a known child edit is passed on as id 0, so the id operation handles
    // the bad handle and its result is returned.
    if (window_mode())
        return zebvn_tx_get_info(child_window(tx)) != nullptr ? zebvn_tx_destroy(child_window(tx))
                                                              : zebvo_tx_destroy(0);
    return zebvo_tx_destroy(id_of(tx));
}

ZEB_API BOOLEAN zebv_tx_is_valid(TXEDIT tx)
{
    if (tx == nullptr)
        return FALSE;
    if (window_mode()) {
        const WINDOW child = child_window(tx);
        // The liveness test has to come first, because the second half reads the window's record.
        // The kind bit alone decides here; the list of child edits is not consulted.
        return zeb::is_live_window(child) && (zeb::record(child)->head.kind & WK_TEXTEDIT) != 0
                   ? TRUE
                   : FALSE;
    }
    return zebvo_tx_is_valid(id_of(tx));
}

ZEB_API TXEDIT zebv_tx_get_active(void)
{
    if (!window_mode())
        return handle_of_id(zebvo_tx_get_active());
    const WINDOW focus = zebk_scr_get_focus_vobj();
    // The focus may be on any kind of window, so it counts as the active edit only when the child
    // list knows it.
    return zebvn_tx_get_info(focus) != nullptr ? handle_of_child(focus) : nullptr;
}

ZEB_API void zebv_tx_set_active(TXEDIT tx)
{
    if (!window_mode())
        return zebvo_tx_set_active(id_of(tx));
    // Activating a child edit means giving its window the focus. An unknown window goes to the id
    // operation as 0.
    if (zebvn_tx_get_info(child_window(tx)) != nullptr)
        zebk_scr_set_focus_vobj(child_window(tx));
    else
        zebvo_tx_set_active(0);
}

ZEB_API TXEDIT zebv_tx_get_tx(WINDOW win, long control_id)
{
    if (window_mode())
        return handle_of_child(zebvn_tx_get_tx(win, control_id));
    return handle_of_id(zebvo_tx_get_tx(win, control_id));
}

ZEB_API TXEDIT zebv_tx_get_next_tx(TXEDIT tx, WINDOW win)
{
    if (!window_mode())
        return handle_of_id(zebvo_tx_get_next_tx(id_of(tx), win));
    // A null handle starts from 0, which makes id 1 the first candidate.
    const unsigned long from = tx == nullptr ? 0 : id_of(tx);
    // The ids are walked without a window filter and the parent is compared here, because win
    // names the parent and not the child. Each step returns a higher id or 0, so the loop ends.
    for (unsigned long id = zebvo_tx_get_next_tx(from, nullptr); id != 0;
         id = zebvo_tx_get_next_tx(id, nullptr)) {
        const WINDOW child = child_of_id(id);
        const ChildEdit* info = zebvn_tx_get_info(child);
        if (info != nullptr && (win == nullptr || info->parent == win))
            return handle_of_child(child);
    }
    return nullptr;
}

ZEB_API WINDOW zebv_tx_get_win(TXEDIT tx)
{
    if (!window_mode())
        return zebvo_tx_get_win(id_of(tx));
    const ChildEdit* info = zebvn_tx_get_info(child_window(tx));
    // The answer is the window the edit was placed in, not the child window that serves as its
    // handle.
    return info != nullptr ? info->parent : zebvo_tx_get_win(0);
}

ZEB_API BOOLEAN zebv_tx_process_event(WINDOW win, EVENT* event)
{
    // In window mode the event is not looked at, as the child's extension object receives the
    // edit's events itself.
    return window_mode() ? FALSE : zebvo_tx_process_event(win, event);
}

ZEB_API BOOLEAN zebv_tx_add_par(TXEDIT tx, unsigned short par, const char* text)
{
    // FALSE covers both a handle that resolves to no edit and a paragraph the model did not add.
    return zebvo_tx_add_par(id_of(tx), par, text);
}

ZEB_API BOOLEAN zebv_tx_append(TXEDIT tx, unsigned short par, const char* text)
{
    return zebvo_tx_append(id_of(tx), par, text);
}

ZEB_API BOOLEAN zebv_tx_set_par(TXEDIT tx, unsigned short par, const char* text)
{
    return zebvo_tx_set_par(id_of(tx), par, text);
}

ZEB_API BOOLEAN zebv_tx_rem_par(TXEDIT tx, unsigned short par)
{
    return zebvo_tx_rem_par(id_of(tx), par);
}

ZEB_API BOOLEAN zebv_tx_clear(TXEDIT tx)
{
    return zebvo_tx_clear(id_of(tx));
}

ZEB_API char* zebv_tx_get_line(TXEDIT tx, unsigned short par, int mode, unsigned short line,
                               long* length)
{
    return zebvo_tx_get_line(id_of(tx), par, mode, line, length);
}

ZEB_API long zebv_tx_get_num_chars(TXEDIT tx, unsigned short par, unsigned short line)
{
    return zebvo_tx_get_num_chars(id_of(tx), par, line);
}

ZEB_API unsigned short zebv_tx_get_num_pars(TXEDIT tx)
{
    return zebvo_tx_get_num_pars(id_of(tx));
}

ZEB_API unsigned short zebv_tx_get_num_lines(TXEDIT tx)
{
    return zebvo_tx_get_num_lines(id_of(tx));
}

ZEB_API unsigned short zebv_tx_get_num_par_lines(TXEDIT tx, unsigned short par)
{
    return zebvo_tx_get_num_par_lines(id_of(tx), par);
}

ZEB_API void zebv_tx_set_sel(TXEDIT tx, unsigned short par1, unsigned short line1,
                             unsigned short char1, unsigned short par2, unsigned short line2,
                             unsigned short char2)
{
    // Ends beyond the text need no check here; the id operation moves them to the end of the last
    // paragraph or line.
    zebvo_tx_set_sel(id_of(tx), par1, line1, char1, par2, line2, char2);
}

ZEB_API void zebv_tx_get_sel(TXEDIT tx, unsigned short* par1, unsigned short* line1,
                             unsigned short* char1, unsigned short* par2, unsigned short* line2,
                             unsigned short* char2)
{
    zebvo_tx_get_sel(id_of(tx), par1, line1, char1, par2, line2, char2);
}

ZEB_API void zebv_tx_get_origin(TXEDIT tx, unsigned short* par, unsigned short* line,
                                unsigned short* lines_above, long* origin)
{
    zebvo_tx_get_origin(id_of(tx), par, line, lines_above, origin);
}

ZEB_API void zebv_tx_scroll_hor(TXEDIT tx, long pixels)
{
    zebvo_tx_scroll_hor(id_of(tx), pixels);
}

ZEB_API void zebv_tx_scroll_vert(TXEDIT tx, long lines)
{
    zebvo_tx_scroll_vert(id_of(tx), lines);
}

ZEB_API void zebv_tx_set_scroll_callback(TXEDIT tx, TX_SCROLL_CALLBACK callback)
{
    zebvo_tx_set_scroll_callback(id_of(tx), callback);
}

ZEB_API BOOLEAN zebv_tx_is_scroll_update(void)
{
    return window_mode() ? FALSE : zebvo_tx_is_scroll_update();
}

ZEB_API void zebv_tx_suspend(TXEDIT tx)
{
    zebvo_tx_suspend(id_of(tx));
}

ZEB_API void zebv_tx_resume(TXEDIT tx)
{
    zebvo_tx_resume(id_of(tx));
}

ZEB_API void zebv_tx_reset(TXEDIT tx)
{
    zebvo_tx_reset(id_of(tx));
}

ZEB_API long zebv_tx_get_attr(TXEDIT tx)
{
    // Read before the mode test, so a handle that names no edit still goes through the id
    // operation.
    const long stored = zebvo_tx_get_attr(id_of(tx));
    if (!window_mode() || zebvn_tx_get_info(child_window(tx)) == nullptr)
        return stored;
    const WINDOW child = child_window(tx);
    // In window mode invisibility and disablement live in the window's flags, so they are read
    // afresh and merged into the stored word.
    return stored | (hidden(child) ? TXATTR_INVISIBLE : 0) |
           (disabled(child) ? TXATTR_DISABLED : 0);
}

ZEB_API void zebv_tx_set_attr(TXEDIT tx, long attributes)
{
    const unsigned long id = id_of(tx);
    // Only the low 16 bits go into the control block. The two window states below are taken from
    // the full argument.
    zebvo_tx_set_attr(id, stored_attributes(attributes));
    if (!window_mode() || zebvn_tx_get_info(child_window(tx)) == nullptr)
        return;
    const WINDOW child = child_window(tx);
    const bool want_disabled = (attributes & TXATTR_DISABLED) != 0;
    // The window is called only when its state really differs, so setting the same attributes
    // twice does not enable or show it again. The sense is inverted: a set attribute passes FALSE.
    if (want_disabled != disabled(child))
        zebk_vobj_set_enabled(child, want_disabled ? FALSE : TRUE);
    const bool want_hidden = (attributes & TXATTR_INVISIBLE) != 0;
    if (want_hidden != hidden(child))
        zebk_vobj_set_visible(child, want_hidden ? FALSE : TRUE);
}

ZEB_API long zebv_tx_get_cid(TXEDIT tx)
{
    return zebvo_tx_get_cid(id_of(tx));
}

ZEB_API void* zebv_tx_get_data(TXEDIT tx)
{
    if (!window_mode())
        return reinterpret_cast<void*>(zebvo_tx_get_data(id_of(tx)));
    if (zebvn_tx_get_info(child_window(tx)) == nullptr)
        return reinterpret_cast<void*>(zebvo_tx_get_data(0));
    // In window mode the pointer is kept in the child's window record, and zebv_tx_set_data writes
    // the same field; the control block's app_data is not involved.
    return zeb::record(child_window(tx))->head.app_data;
}

ZEB_API void zebv_tx_set_data(TXEDIT tx, void* data)
{
    if (!window_mode())
        return zebvo_tx_set_data(id_of(tx), reinterpret_cast<long>(data));
    if (zebvn_tx_get_info(child_window(tx)) == nullptr)
        return zebvo_tx_set_data(0, 0);
    zeb::record(child_window(tx))->head.app_data = data;
}

ZEB_API long zebv_tx_get_limit(TXEDIT tx)
{
    return zebvo_tx_get_limit(id_of(tx));
}

ZEB_API void zebv_tx_set_limit(TXEDIT tx, int limit)
{
    zebvo_tx_set_limit(id_of(tx), stored_limit(limit));
}

ZEB_API long zebv_tx_get_margin(TXEDIT tx)
{
    return zebvo_tx_get_margin(id_of(tx));
}

ZEB_API void zebv_tx_set_margin(TXEDIT tx, int margin)
{
    zebvo_tx_set_margin(id_of(tx), margin);
}

ZEB_API long zebv_tx_get_tabstop(TXEDIT tx)
{
    return zebvo_tx_get_tabstop(id_of(tx));
}

ZEB_API void zebv_tx_set_tabstop(TXEDIT tx, long tab_stop)
{
    zebvo_tx_set_tabstop(id_of(tx), tab_stop);
}

ZEB_API FONT zebv_tx_get_font(TXEDIT tx)
{
    if (!window_mode())
        return zebvo_tx_get_font(id_of(tx));
    if (zebvn_tx_get_info(child_window(tx)) == nullptr)
        return zebvo_tx_get_font(0);
    // The result is a new FONT filled from the child's own, so changing it does not alter the
    // edit. A child without a font gives null, whereas direct id mode gives a newly created font.
    const FONT own = zeb::record(child_window(tx))->control_font;
    if (own == nullptr)
        return nullptr;
    FONT copy = zebv_font_create();
    if (copy != nullptr)
        zebv_font_copy(copy, own, kFontCopyAll);
    return copy;
}

ZEB_API void zebv_tx_set_font(TXEDIT tx, FONT font)
{
    if (!window_mode())
        return zebvo_tx_set_font(id_of(tx), font);
    if (zebvn_tx_get_info(child_window(tx)) == nullptr)
        return zebvo_tx_set_font(0, font);
    zebvn_tx_set_font(child_window(tx), font);
}

ZEB_API void zebv_tx_win_set_font(WINDOW win, FONT font)
{
    zebvn_tx_win_set_font(win, font);
}

ZEB_API RECT* zebv_tx_get_rect(TXEDIT tx, RECT* rect)
{
    if (!window_mode() || zebvn_tx_get_info(child_window(tx)) == nullptr)
        return zebvo_tx_get_rect(id_of(tx), rect);
    // The window itself knows its outer rectangle in this mode. A null rect is returned as null
    // with nothing written.
    if (rect != nullptr)
        zebk_vobj_get_outer_rect(child_window(tx), rect);
    return rect;
}

ZEB_API RECT* zebv_tx_get_view(TXEDIT tx, RECT* rect)
{
    if (zebvo_tx_get_view(id_of(tx), rect) == nullptr || rect == nullptr)
        return nullptr;
    if (!window_mode())
        return rect;
    const ChildEdit* info = zebvn_tx_get_info(child_window(tx));
    // The view is kept relative to the child, so the child's point (0, 0) is translated to the
    // parent and added. A view starting at 5 in a child whose client area starts at 40 is returned
    // starting at 45.
    POINT origin{0, 0};
    zebk_vobj_translate_points(info->child, info->parent, &origin, 1);
    return zebv_rect_offset(rect, origin.h, origin.v);
}

ZEB_API void zebv_tx_move(TXEDIT tx, const RECT* rect)
{
    const unsigned long id = id_of(tx);
    // A null rect or an unresolved handle leaves no window move to make, so the id operation takes
    // it alone; for a null rect it lays the edit out again where it is.
    if (!window_mode() || rect == nullptr || id == 0)
        return zebvo_tx_move(id, rect);
    const WINDOW child = child_window(tx);
    // The caller's rect is in the parent's terms, while the control block needs the child's client
    // area. That is measured on both sides of the move, to find the changed edges and to hand the
    // new area on.
    RECT before{};
    zebk_vobj_get_client_rect(child, &before);
    zebk_vobj_move(child, rect);
    RECT after{};
    zebk_vobj_get_client_rect(child, &after);
    if ((zebvo_tx_get_attr(id) & TXATTR_BORDER) != 0)
        invalidate_frame_strips(child, before, after, zebvi_tc_get_line_height(id));
    zebvo_tx_move(id, &after);
}

ZEB_API void zebv_tx_set_colors(TXEDIT tx, COLOR text, COLOR frame, COLOR background)
{
    if (!window_mode() || zebvn_tx_get_info(child_window(tx)) == nullptr)
        return zebvo_tx_set_colors(id_of(tx), text, frame, background);
    COLOR_PAIR* list = colour_list(text, frame, background);
    // Without memory for the list the colours stay as they were, and the caller is not told.
    if (list == nullptr)
        return;
    zebv_tx_reset_colors(child_window(tx), list, FALSE);
    zebv_mem_free(list);
}

ZEB_API void zebv_tx_reset_colors(WINDOW win, const COLOR_PAIR* colors, BOOLEAN remove)
{
    if (!zeb::is_live_window(win))
        return;
    zeb::WindowRecord& w = *zeb::record(win);
    // Either mark is enough to treat the window as an edit. Its own colour set is changed before
    // the reset, so the reset finds the new values. With null colors the set is kept and only the
    // reset runs.
    if ((w.head.kind & WK_TEXTEDIT) != 0 || w.type == WC_TEXTEDIT) {
        if (colors != nullptr)
            zebv_color_modify_set(&w.colors, colors, remove);
        zebvn_tx_reset_colors(win);
    } else {
        // For a window that is not an edit, colors and remove are ignored.
        zebvn_tx_reset_win_colors(win);
    }
}

ZEB_API COLOR_PAIR* zebv_tx_get_native_colors(void)
{
    // Each call allocates a fresh list, which the caller must free.
    return colour_list(COLOR_BLACK, COLOR_BLACK, COLOR_WHITE);
}

}  // extern "C"
