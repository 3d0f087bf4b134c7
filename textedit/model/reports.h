// Telling the view of a change, when the edit has one.
#pragma once

#include <cstdint>

#include "textedit/model/text_view.h"

namespace zeb::tx {

// An edit without a view still changes its text; the report is then simply dropped.
inline void report_lines_changed(txcb& cb, std::uint16_t par, std::uint16_t first,
                                 std::uint16_t last)
{
    if (cb.text_view != nullptr)
        cb.text_view->lines_changed(cb, par, first, last);
}

inline void report_lines_moved(txcb& cb, std::uint16_t par, std::uint16_t line, long delta)
{
    // A delta of 0 means the lines kept their rows, so there is nothing for the view to shift.
    if (cb.text_view != nullptr && delta != 0)
        cb.text_view->lines_moved(cb, par, line, delta);
}

inline void report_repaint_all(txcb& cb)
{
    if (cb.text_view != nullptr)
        cb.text_view->repaint_all(cb);
}

inline void report_scroll_values(txcb& cb, bool top_line, bool line_total)
{
    // Callers may pass both flags as computed; with neither set the view is not called.
    if (cb.text_view != nullptr && (top_line || line_total))
        cb.text_view->scroll_values_changed(cb, top_line, line_total);
}

inline void remove_highlight(txcb& cb)
{
    if (cb.text_view != nullptr)
        cb.text_view->remove_highlight(cb);
}

}  // namespace zeb::tx
