#include "xm/clipboard/motif_clipboard.h"

#include <X11/Intrinsic.h>
#include <Xm/CutPaste.h>
#include <Xm/Xm.h>

#include "native/screen/screen.h"
#include "xm/app/startup.h"

namespace zeb::motif_clipboard {

Place place()
{
    const ScreenRecord* first = screen_record(1);
    Widget top = first != nullptr ? first->top_shell : zeb_top;
    return {zeb_display, top != nullptr ? XtWindow(top) : None};
}

bool start_copy(const Place& p, long& item_id)
{
    const char* base_name = _GS.base_name != nullptr ? _GS.base_name : "";
    XmString label = XmStringCreateLocalized(const_cast<char*>(base_name));
    const int status =
        XmClipboardStartCopy(p.display, p.window, label, CurrentTime, nullptr, nullptr, &item_id);
    XmStringFree(label);
    return status == ClipboardSuccess;
}

bool copy(const Place& p, long item_id, const char* format, const void* data, unsigned long length,
          long private_id)
{
    return XmClipboardCopy(p.display, p.window, item_id, const_cast<char*>(format),
                           const_cast<void*>(data), length, private_id,
                           nullptr) == ClipboardSuccess;
}

bool end_copy(const Place& p, long item_id)
{
    return XmClipboardEndCopy(p.display, p.window, item_id) == ClipboardSuccess;
}

bool lock(const Place& p)
{
    return XmClipboardLock(p.display, p.window) == ClipboardSuccess;
}

bool unlock(const Place& p)
{
    return XmClipboardUnlock(p.display, p.window, True) == ClipboardSuccess;
}

bool register_format(const Place& p, const char* format)
{
    return XmClipboardRegisterFormat(p.display, const_cast<char*>(format), 8) == ClipboardSuccess;
}

unsigned long length_of(const Place& p, const char* format)
{
    unsigned long length = 0;
    if (XmClipboardInquireLength(p.display, p.window, const_cast<char*>(format), &length) !=
        ClipboardSuccess)
        return 0;
    return length;
}

bool retrieve(const Place& p, const char* format, void* buffer, unsigned long length,
              unsigned long& received)
{
    long private_id = 0;
    received = 0;
    return XmClipboardRetrieve(p.display, p.window, const_cast<char*>(format), buffer, length,
                               &received, &private_id) == ClipboardSuccess;
}

}  // namespace zeb::motif_clipboard
