// The state of one help window: its kind, history, bookmarks, body buffer and layout elements.
#pragma once

#include "help/viewer/records.h"

namespace zeb::help {

// A new state of the kind (kTopicWindow or kPopupWindow) for a window of the help file, whose
// fonts are mapped first if they are not yet. Empty history and element list, bookmarks for a
// topic window. NULL, with nothing left behind, when memory fails. Freed with
// helpi_free_win_data.
PerWindow* helpi_init_win_data(HelpInfo* info, int kind);

// Frees everything helpi_init_win_data and the topics since have made: the body's images,
// bookmarks, history, elements and body buffer, then the record itself. The view record and
// the copy window belong to the window and are left alone. NULL does nothing.
void helpi_free_win_data(HelpInfo* info, PerWindow* pw);

// The state of a help window, or NULL for a window without a live one.
PerWindow* helpg_get_perwindow(HelpInfo* info, WINDOW window);

// Starts the next topic: a fresh body buffer, no elements, no images. The buffer, or NULL when
// memory fails (the window then has no body).
char* helpi_new_topic(HelpInfo* info, PerWindow* pw);

// Frees the elements from `from` (from the first real one when it is the first sentinel) up to
// the last sentinel and links what comes before to it. Returns the last sentinel.
Tangle* helpi_free_tangles(PerWindow* pw, Tangle* from);

// Inserts a history node for the topic after the current one and makes it current; the nodes
// after it stay. NULL when memory fails.
HistoryNode* helpi_history_insert(PerWindow* pw, long topic);
// Removes the current node, a real one, and makes its predecessor current.
void helpi_history_drop_current(PerWindow* pw);

// Whether the current history node has a real node after it, or before it. False for NULL.
bool helpi_have_forward_link(HelpInfo* info, PerWindow* pw);
bool helpi_have_backward_link(HelpInfo* info, PerWindow* pw);
// The place of the current node, the first real node being 1; 0 without one.
int helpi_topic_thread_pos(HelpInfo* info, PerWindow* pw);
// Whether the window's bookmarks hold the topic.
bool helpi_is_marked(HelpInfo* info, PerWindow* pw, long topic);

}  // namespace zeb::help
