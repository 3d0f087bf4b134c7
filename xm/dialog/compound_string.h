// Compound strings of dialog texts.
#pragma once

#include <Xm/Xm.h>

namespace zeb {

// A compound string of the text (NULL as "") in the default font-list tag, its line breaks
// turned into separators. The caller frees it with XmStringFree.
XmString dialog_string(const char* text);

// Frees a compound string at the end of a scope.
class ScopedXmString {
public:
    explicit ScopedXmString(const char* text) : string_(dialog_string(text)) {}
    ~ScopedXmString() { XmStringFree(string_); }
    ScopedXmString(const ScopedXmString&) = delete;
    ScopedXmString& operator=(const ScopedXmString&) = delete;

    XmString get() const { return string_; }

private:
    XmString string_;
};

}  // namespace zeb
