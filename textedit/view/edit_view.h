// The view of a text edit: what it does with each change the model reports, and its repaint.
#pragma once

#include "textedit/model/text_view.h"

namespace zeb::tx {

// Keeps the window showing what a full repaint would draw, after every report. It holds no
// state of its own: one view serves every edit.
class EditView final : public TextView {
public:
    void lines_changed(txcb& cb, std::uint16_t par, std::uint16_t first,
                       std::uint16_t last) override;
    void lines_moved(txcb& cb, std::uint16_t par, std::uint16_t line, long delta) override;
    void repaint_all(txcb& cb) override;
    void scroll_values_changed(txcb& cb, bool top_line, bool line_total) override;
    void remove_highlight(txcb& cb) override;
    void show_position(txcb& cb, const TextPos& pos) override;
    void suspend(txcb& cb) override;
    void resume(txcb& cb) override;
};

// The view every edit reports to.
EditView& edit_view();

// Repaints what an E_UPDATE of the edit's window exposes. The window keeps the edit's drawing
// context only when it had it before.
void paint_exposed(txcb& cb);

}  // namespace zeb::tx
