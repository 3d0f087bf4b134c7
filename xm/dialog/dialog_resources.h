// The resources of Motif dialogs and message boxes, typed for the argument lists of
// native/xt/arguments.h.
#pragma once

#include <Xm/Xm.h>

#include "native/xt/arguments.h"

namespace zeb::xt {

// Each constant ties a Motif resource name to the C++ type of its value, so an argument list is
// given a value of the right width. The bare name serves as well where a resource is set by
// string, as the file dialog does for its title.
inline constexpr Resource<unsigned char> dialog_style{"dialogStyle"};
inline constexpr Resource<unsigned char> dialog_type{"dialogType"};
inline constexpr Resource<Boolean> auto_unmanage{"autoUnmanage"};
inline constexpr Resource<Boolean> no_resize{"noResize"};
inline constexpr Resource<Widget> default_button{"defaultButton"};
inline constexpr Resource<Widget> cancel_button{"cancelButton"};
inline constexpr Resource<XmString> dialog_title{"dialogTitle"};
inline constexpr Resource<XmString> message_string{"messageString"};
inline constexpr Resource<XmString> ok_label_string{"okLabelString"};
inline constexpr Resource<XmString> cancel_label_string{"cancelLabelString"};
inline constexpr Resource<XmString> help_label_string{"helpLabelString"};

}  // namespace zeb::xt
