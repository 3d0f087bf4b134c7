// Texts of dialogs and message boxes as compound strings.
#include "xm/dialog/compound_string.h"

#include "core/string/decode.h"
#include "native/xt/arguments.h"
#include "xm/dialog/modal.h"

namespace zeb {

XmString dialog_string(const char* text)
{
    // Motif reads both texts and writes neither.
    return XmStringCreateLtoR(const_cast<char*>(str::or_empty(text)),
                              const_cast<char*>(XmFONTLIST_DEFAULT_TAG));
}

void zebxi_chg_cs_res(WidgetRef widget, const char* resource, const char* text)
{
    const ScopedXmString string(text);
    xt::set(widget, xt::Resource<XmString>{resource}, string.get());
}

}  // namespace zeb
