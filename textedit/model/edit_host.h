// What the text model asks of the edit around it: the caret and the highlight on screen, the
// Edit menu, and the calls into the application.
//
// A call into the application may destroy the edit. The model keeps the host it called and
// asks it afterwards whether the control block still lives; when not, the model touches
// nothing of the edit again.
#pragma once

#include "textedit/model/control_block.h"

namespace zeb::tx {

class EditHost {
public:
    virtual ~EditHost() = default;
    virtual void hide_caret(txcb& cb) = 0;
    // Shows the caret where the selection is empty, scrolling it into view when asked.
    virtual void show_caret(txcb& cb, bool scroll) = 0;
    // Makes the drawn highlight match the selection, repainting only the difference.
    virtual void show_highlight(txcb& cb) = 0;
    // Copy or a reset changed what the Edit menu offers, Paste included. After a copy the
    // menu is brought up to date for this very edit; after a reset for the owner window's
    // active edit.
    virtual void refresh_edit_menu(txcb& cb, bool after_copy) = 0;
    // The user changed the text: a child-window edit tells its parent with E_CONTROL.
    virtual void text_changed(txcb& cb) = 0;
    // Calls the application's scroll callback with the edit's public handle, inside an error
    // frame of the owner window and outside the edit's drawing context.
    virtual void call_scroll_callback(txcb& cb, unsigned short first_line,
                                      unsigned short line_total, long origin) = 0;
    // Whether the control block is still a live edit. The pointer may be dangling: it is
    // looked up, never read.
    virtual bool alive(const txcb* cb) = 0;
};

}  // namespace zeb::tx
