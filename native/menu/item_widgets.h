// The widgets of menus: their resources, their kinds and the tag each item carries.
#pragma once

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#include "core/memory/allocator.h"
#include "native/xt/arguments.h"
#include "zeb/types.h"

namespace zeb::xt {

// Buttons and row columns of menus.
inline constexpr Resource<XmString> accelerator_text{"acceleratorText"};
inline constexpr Resource<::String> accelerator{"accelerator"};
inline constexpr Resource<KeySym> mnemonic{"mnemonic"};
inline constexpr Resource<Widget> sub_menu_id{"subMenuId"};
inline constexpr Resource<Widget> menu_help_widget{"menuHelpWidget"};
inline constexpr Resource<Widget> menu_bar{"menuBar"};
inline constexpr Resource<XtOrderProc> insert_position{"insertPosition"};

}  // namespace zeb::xt

namespace zeb {

enum class ItemKind { cascade, toggle, separator, push, other };

// What a child of a menu is, widget and gadget alike.
ItemKind item_kind(Widget widget);

// The 16-bit tag that every item widget keeps in its userData.
short menu_widget_get_tag(Widget widget);

// A compound string that is freed with its owner.
class CompoundString {
public:
    CompoundString() = default;
    // Made from text in the default character set; NULL text gives no string.
    explicit CompoundString(const char* text);
    // Takes over a string that Motif handed out.
    static CompoundString adopt(XmString string);
    ~CompoundString();
    CompoundString(CompoundString&& other) noexcept;
    CompoundString& operator=(CompoundString&& other) noexcept;
    CompoundString(const CompoundString&) = delete;
    CompoundString& operator=(const CompoundString&) = delete;

    XmString get() const { return string_; }

private:
    XmString string_ = nullptr;
};

// A widget's accelerator translation; Motif hands out a copy, freed with its owner.
class Accelerator {
public:
    explicit Accelerator(Widget widget) : text_(xt::get(widget, xt::accelerator)) {}
    ~Accelerator() { XtFree(text_); }
    Accelerator(const Accelerator&) = delete;
    Accelerator& operator=(const Accelerator&) = delete;

    const char* get() const { return text_; }

private:
    char* text_;
};

// Whether two compound strings are equal, NULL equal only to NULL.
bool same_compound_string(XmString a, XmString b);

// The accelerator translation that Motif is given for a menu item's key translation. Motif
// matches the detail of a key event by keysym, so a key that is a single character other
// than a letter or a digit goes by its keysym name: "Ctrl <Key>/" becomes
// "Ctrl <Key>slash". Empty for NULL.
String accelerator_translation(const char* translation);

}  // namespace zeb
