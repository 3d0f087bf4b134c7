// The Motif clipboard, on the window of the default screen's top shell.
#pragma once

#include <X11/Xlib.h>

namespace zeb::motif_clipboard {

struct Place {
    Display* display;
    Window window;
};

// The window of the default screen's top shell, whichever screen is current; None before it
// is realised.
Place place();

// A copy labelled with the application's base name; false when Motif refuses to start one.
bool start_copy(const Place& p, long& item_id);
bool copy(const Place& p, long item_id, const char* format, const void* data, unsigned long length,
          long private_id);
bool end_copy(const Place& p, long item_id);
bool lock(const Place& p);
// Removes every lock this window holds.
bool unlock(const Place& p);

// Registers an application format as 8 bits wide; false when Motif knows it otherwise.
bool register_format(const Place& p, const char* format);
// The length in bytes of the format's data; 0 when there are none or the clipboard is locked.
unsigned long length_of(const Place& p, const char* format);
// Fills the buffer; false unless the whole data came and *received tells their length.
bool retrieve(const Place& p, const char* format, void* buffer, unsigned long length,
              unsigned long& received);

}  // namespace zeb::motif_clipboard
