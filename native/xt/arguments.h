// Xt's untyped argument lists, typed.
//
// XtGetValues writes as many bytes as the resource's own type has, whatever the variable it
// is handed: a Boolean is one byte, a Dimension two, userData eight. A wrong width silently
// overwrites the stack. Every resource named here carries the type that Xt or Motif gives it,
// so a read always lands in a variable of that type, and a write converts to it first.
#pragma once

#include <cstdint>
#include <type_traits>

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

namespace zeb::xt {

template <typename T>
struct Resource {
    const char* name;
};

// Core, shell and window-manager resources.
inline constexpr Resource<Position> x{"x"};
inline constexpr Resource<Position> y{"y"};
inline constexpr Resource<Dimension> width{"width"};
inline constexpr Resource<Dimension> height{"height"};
inline constexpr Resource<Dimension> border_width{"borderWidth"};
inline constexpr Resource<Boolean> sensitive{"sensitive"};
inline constexpr Resource<Boolean> mapped_when_managed{"mappedWhenManaged"};
inline constexpr Resource<Pixel> background{"background"};
inline constexpr Resource<Screen*> screen{"screen"};
inline constexpr Resource<int> depth{"depth"};
inline constexpr Resource<Colormap> colormap{"colormap"};
inline constexpr Resource<Visual*> visual{"visual"};
inline constexpr Resource<::String> geometry{"geometry"};
inline constexpr Resource<Boolean> iconic{"iconic"};
inline constexpr Resource<Boolean> allow_shell_resize{"allowShellResize"};
inline constexpr Resource<int> wm_timeout{"wmTimeout"};
inline constexpr Resource<int> mwm_functions{"mwmFunctions"};
inline constexpr Resource<int> mwm_decorations{"mwmDecorations"};
inline constexpr Resource<int> mwm_input_mode{"mwmInputMode"};

// Motif resources.
inline constexpr Resource<XtPointer> user_data{"userData"};
inline constexpr Resource<Dimension> spacing{"spacing"};
inline constexpr Resource<Dimension> margin_width{"marginWidth"};
inline constexpr Resource<Dimension> margin_height{"marginHeight"};
inline constexpr Resource<Dimension> margin_bottom{"marginBottom"};
inline constexpr Resource<Dimension> highlight_thickness{"highlightThickness"};
inline constexpr Resource<Boolean> highlight_on_enter{"highlightOnEnter"};
inline constexpr Resource<Boolean> traversal_on{"traversalOn"};
inline constexpr Resource<unsigned char> resize_policy{"resizePolicy"};
inline constexpr Resource<unsigned char> scrolling_policy{"scrollingPolicy"};
inline constexpr Resource<unsigned char> scroll_bar_display_policy{"scrollBarDisplayPolicy"};
inline constexpr Resource<unsigned char> orientation{"orientation"};
inline constexpr Resource<unsigned char> indicator_type{"indicatorType"};
inline constexpr Resource<Dimension> show_as_default{"showAsDefault"};

// Resources that titles, moving, visibility and the current flags read and write.
inline constexpr Resource<String> title{"title"};
inline constexpr Resource<Atom> title_encoding{"titleEncoding"};
inline constexpr Resource<unsigned char> alignment{"alignment"};
inline constexpr Resource<unsigned char> show_arrows{"showArrows"};
inline constexpr Resource<Boolean> editable{"editable"};
inline constexpr Resource<Boolean> verify_bell{"verifyBell"};
inline constexpr Resource<unsigned char> selection_policy{"selectionPolicy"};
inline constexpr Resource<Boolean> default_position{"defaultPosition"};
inline constexpr Resource<Cardinal> num_children{"numChildren"};
inline constexpr Resource<Widget> horizontal_scroll_bar{"horizontalScrollBar"};
inline constexpr Resource<Widget> vertical_scroll_bar{"verticalScrollBar"};

// Labels, buttons and toggles. XmNset, the state of a toggle, is one byte wide.
inline constexpr Resource<XmString> label_string{"labelString"};
inline constexpr Resource<unsigned char> label_type{"labelType"};
inline constexpr Resource<Pixmap> label_pixmap{"labelPixmap"};
inline constexpr Resource<unsigned char> toggle_state{"set"};
inline constexpr Resource<Boolean> recompute_size{"recomputeSize"};
inline constexpr Resource<Dimension> margin_top{"marginTop"};
inline constexpr Resource<Dimension> margin_left{"marginLeft"};
inline constexpr Resource<Dimension> margin_right{"marginRight"};
inline constexpr Resource<Pixel> foreground{"foreground"};
inline constexpr Resource<Pixel> arm_color{"armColor"};
inline constexpr Resource<Pixel> top_shadow_color{"topShadowColor"};
inline constexpr Resource<Pixel> bottom_shadow_color{"bottomShadowColor"};
inline constexpr Resource<Dimension> shadow_thickness{"shadowThickness"};
inline constexpr Resource<XmFontList> font_list{"fontList"};
inline constexpr Resource<XtTranslations> translations{"translations"};

// Scroll bars, text fields and arrows.
inline constexpr Resource<int> increment{"increment"};
inline constexpr Resource<int> page_increment{"pageIncrement"};
inline constexpr Resource<::String> text_value{"value"};
inline constexpr Resource<int> blink_rate{"blinkRate"};
inline constexpr Resource<Boolean> cursor_position_visible{"cursorPositionVisible"};
inline constexpr Resource<Boolean> resize_width{"resizeWidth"};
inline constexpr Resource<Boolean> resize_height{"resizeHeight"};
inline constexpr Resource<XtPointer> selection_array{"selectionArray"};
inline constexpr Resource<int> selection_array_count{"selectionArrayCount"};
inline constexpr Resource<unsigned char> arrow_direction{"arrowDirection"};

// Lists in their scrolled windows.
inline constexpr Resource<unsigned char> visual_policy{"visualPolicy"};
inline constexpr Resource<unsigned char> list_size_policy{"listSizePolicy"};
inline constexpr Resource<int> visible_item_count{"visibleItemCount"};
inline constexpr Resource<Dimension> list_spacing{"listSpacing"};
inline constexpr Resource<Dimension> list_margin_height{"listMarginHeight"};
inline constexpr Resource<Dimension> list_margin_width{"listMarginWidth"};
inline constexpr Resource<Dimension> scrolled_window_margin_height{"scrolledWindowMarginHeight"};
inline constexpr Resource<Dimension> scrolled_window_margin_width{"scrolledWindowMarginWidth"};

// Forms, row-columns and frames.
inline constexpr Resource<unsigned char> top_attachment{"topAttachment"};
inline constexpr Resource<unsigned char> bottom_attachment{"bottomAttachment"};
inline constexpr Resource<unsigned char> left_attachment{"leftAttachment"};
inline constexpr Resource<unsigned char> right_attachment{"rightAttachment"};
inline constexpr Resource<int> top_offset{"topOffset"};
inline constexpr Resource<int> bottom_offset{"bottomOffset"};
inline constexpr Resource<int> left_offset{"leftOffset"};
inline constexpr Resource<int> right_offset{"rightOffset"};
inline constexpr Resource<unsigned char> packing{"packing"};
inline constexpr Resource<Boolean> adjust_last{"adjustLast"};
inline constexpr Resource<unsigned char> shadow_type{"shadowType"};
inline constexpr Resource<unsigned char> child_type{"childType"};
inline constexpr Resource<unsigned char> child_horizontal_alignment{"childHorizontalAlignment"};
inline constexpr Resource<Boolean> override_redirect{"overrideRedirect"};

namespace detail {

template <typename T>
XtArgVal to_arg(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<XtArgVal>(value);
    else
        return static_cast<XtArgVal>(value);
}

inline ::String name_of(const char* name)
{
    return const_cast<::String>(name);  // Xt never writes through resource names
}

}  // namespace detail

// An argument list of at most Capacity entries, filled in order; the size of each list is
// known where it is built, so an entry beyond the capacity is a mistake and is dropped.
template <Cardinal Capacity = 12>
class Args {
public:
    template <typename T, typename V>
    Args& set(Resource<T> resource, V value)
    {
        static_assert(std::is_convertible_v<V, T>, "the value does not fit the resource");
        if (count_ < Capacity) {
            args_[count_].name = detail::name_of(resource.name);
            args_[count_].value = detail::to_arg(static_cast<T>(value));
            ++count_;
        }
        return *this;
    }

    ArgList list() { return args_; }
    Cardinal count() const { return count_; }

private:
    Arg args_[Capacity]{};
    Cardinal count_ = 0;
};

// Reads one resource of a widget.
template <typename T>
T get(Widget widget, Resource<T> resource)
{
    T value{};
    Arg arg{detail::name_of(resource.name), reinterpret_cast<XtArgVal>(&value)};
    XtGetValues(widget, &arg, 1);
    return value;
}

// Adds a procedure to a widget's callback list of that name ("destroyCallback").
inline void add_callback(Widget widget, const char* list, XtCallbackProc procedure, XtPointer data)
{
    XtAddCallback(widget, detail::name_of(list), procedure, data);
}

// Writes one resource of a widget.
template <typename T, typename V>
void set(Widget widget, Resource<T> resource, V value)
{
    Args<1> args;
    args.set(resource, value);
    XtSetValues(widget, args.list(), args.count());
}

}  // namespace zeb::xt

namespace zeb {

// XtSetValues and XtGetValues with a single argument, under the names the rest of the toolkit
// knows them by; the resource descriptor carries the width.
template <typename T, typename V>
void zebx_set_value(Widget widget, xt::Resource<T> resource, V value)
{
    xt::set(widget, resource, value);
}

template <typename T>
void zebx_get_value(Widget widget, xt::Resource<T> resource, T* out)
{
    *out = xt::get(widget, resource);
}

}  // namespace zeb
