// The HTML view control.
#pragma once

#include "core/window/record.h"
#include "zeb/html.h"
#include "zeb/types.h"

namespace zeb {

// What a view keeps beside its widget.
struct HtmlState {
    char document_directory[261];  // canonical; relative addresses start here
    char address[1024];            // of the document shown, empty before the first
    HTML_URL_INTERCEPT intercept;
};

// The document's title, at most size - 1 bytes and terminated; empty when it has none.
void zebxi_html_get_title(WINDOW ctl, char* buffer, long size);
// The HTML widget of a view at the rectangle (pixels) in the parent widget, not mapped when
// managed for invisible; NULL when it cannot be made.
WidgetRef zebxi_html_create_widget(WidgetRef parent, const RECT& rect, bool invisible);
// Makes the wrapped widget the view of the control: its record in the widget, the current
// directory as the base of addresses, a fresh state; then managed and realized.
void zebxi_html_attach(WINDOW ctl);
// Lays the document out again for the view's present size.
void zebxi_html_redisplay(WINDOW ctl);

// Shows a "file://" address in the view and hands any other to the web browser.
BOOLEAN zebxi_html_set_url(WINDOW ctl, const char* address);
void zebxi_html_get_url(WINDOW ctl, char* buffer, long size);
// Shows the local file of the address, resolved against the document directory, and scrolls
// to its anchor; the document directory follows the file. False, with the view unchanged,
// when the file is missing, is not a regular file, cannot be shown or its path does not fit.
// The process's current directory is the same afterwards.
bool zebxi_html_load_url_file(WidgetRef view, const char* address);

}  // namespace zeb
