/*
 * Tells what kind of item a menu widget is and which tag it carries, owns Motif compound strings,
 * and rewrites key translations so that Motif can match them. The functions keep no state between
 * calls. A CompoundString frees its string exactly once, since moving empties the source and
 * copying is ruled out.
 */
#include "native/menu/item_widgets.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include <Xm/CascadeB.h>
#include <Xm/CascadeBG.h>
#include <Xm/PushB.h>
#include <Xm/PushBG.h>
#include <Xm/SeparatoG.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

namespace {

constexpr std::string_view kKeyEvent = "<Key>";

bool is_letter_or_digit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The terminating null counts as an end too, so a key in the last place of a translation is also
// recognised as a single character.
bool is_detail_end(char c)
{
    return c == '\0' || c == ' ' || c == '\t' || c == ',' || c == ':';
}

}  // namespace

namespace zeb {

// Motif's widgets and gadgets belong to separate class trees, so each kind needs both tests.
ItemKind item_kind(Widget widget)
{
    if (XmIsCascadeButton(widget) || XmIsCascadeButtonGadget(widget))
        return ItemKind::cascade;
    if (XmIsToggleButton(widget) || XmIsToggleButtonGadget(widget))
        return ItemKind::toggle;
    if (XmIsSeparator(widget) || XmIsSeparatorGadget(widget))
        return ItemKind::separator;
    if (XmIsPushButton(widget) || XmIsPushButtonGadget(widget))
        return ItemKind::push;
    return ItemKind::other;
}

short menu_widget_get_tag(Widget widget)
{
    // The userData holds the number itself, not an address; only its low 16 bits are kept.
    return static_cast<short>(reinterpret_cast<std::intptr_t>(xt::get(widget, xt::user_data)));
}

CompoundString::CompoundString(const char* text)
    : string_(text != nullptr ? XmStringCreate(const_cast<char*>(text),
                                               const_cast<char*>(XmSTRING_DEFAULT_CHARSET))
                              : nullptr)
{
}

// Ownership passes to the result, so the caller must not free the string afterwards.
CompoundString CompoundString::adopt(XmString string)
{
    CompoundString owned;
    owned.string_ = string;
    return owned;
}

CompoundString::~CompoundString()
{
    if (string_ != nullptr)
        XmStringFree(string_);
}

CompoundString::CompoundString(CompoundString&& other) noexcept
    : string_(std::exchange(other.string_, nullptr))
{
}

CompoundString& CompoundString::operator=(CompoundString&& other) noexcept
{
    // Without this test, assigning an object to itself would free the string and then keep the
    // dead pointer.
    if (this != &other) {
        if (string_ != nullptr)
            XmStringFree(string_);
        string_ = std::exchange(other.string_, nullptr);
    }
    return *this;
}

bool same_compound_string(XmString a, XmString b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    // XmStringCompare gives True for equal strings, unlike strcmp.
    return XmStringCompare(a, b) != False;
}

String accelerator_translation(const char* translation)
{
    String result;
    if (translation == nullptr)
        return result;
    const std::string_view text(translation);
    const std::size_t event = text.find(kKeyEvent);
    // With no key event the detail is put at the end of the text, so no name is looked up and the
    // translation is copied unchanged.
    const std::size_t detail =
        event == std::string_view::npos ? text.size() : event + kKeyEvent.size();
    const char key = detail < text.size() ? text[detail] : '\0';
    // Reading one past the detail is allowed, as it reaches the terminator at worst. A longer
    // detail such as F1 is not single and stays as written.
    const bool single = detail < text.size() && is_detail_end(translation[detail + 1]);
    const char* name = nullptr;
    if (single && key > ' ' && key <= '~' && !is_letter_or_digit(key))
        name = XKeysymToString(static_cast<KeySym>(static_cast<unsigned char>(key)));
    // For "Ctrl <Key>/" the detail is at 10: the first 10 characters are kept, the name follows,
    // then whatever came after the key. If memory runs out the result is emptied, never left half
    // built.
    const bool built = try_grow([&] {
        if (name == nullptr) {
            result.assign(text);
            return;
        }
        result.assign(text.substr(0, detail));
        result.append(name);
        result.append(text.substr(detail + 1));
    });
    if (!built)
        result.clear();
    return result;
}

}  // namespace zeb
