// Widget resources through typed descriptors.
//
// XtGetValues writes as many bytes as the resource has, whatever the variable it is given:
// one for an enumeration or a Boolean, two for a Dimension or Position, eight for user data.
// Each resource here carries the type it is stored in, so a read always lands in a variable
// of the right width and a setting is converted from the right type.
#pragma once

#include <type_traits>

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

namespace zeb::xt {

template <typename T>
struct Resource {
    const char* name;
};

template <typename T>
XtArgVal arg_value(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<XtArgVal>(value);
    else
        return static_cast<XtArgVal>(value);
}

template <typename T>
T get(Widget widget, Resource<T> resource)
{
    T value{};
    Arg arg;
    XtSetArg(arg, const_cast<char*>(resource.name), &value);
    XtGetValues(widget, &arg, 1);
    return value;
}

template <typename T>
void set(Widget widget, Resource<T> resource, std::type_identity_t<T> value)
{
    Arg arg;
    XtSetArg(arg, const_cast<char*>(resource.name), arg_value<T>(value));
    XtSetValues(widget, &arg, 1);
}

// Settings gathered for one XtSetValues or one widget creation, in the order added.
class Args {
public:
    template <typename T>
    Args& add(Resource<T> resource, std::type_identity_t<T> value)
    {
        if (count_ < kCapacity) {
            XtSetArg(args_[count_], const_cast<char*>(resource.name), arg_value<T>(value));
            ++count_;
        }
        return *this;
    }
    void apply(Widget widget) { XtSetValues(widget, args_, count_); }
    ArgList list() { return args_; }
    Cardinal count() const { return count_; }

private:
    static constexpr Cardinal kCapacity = 16;
    Arg args_[kCapacity]{};
    Cardinal count_ = 0;
};

// The resources the toolkit reads and writes, with their storage types.
inline const Resource<Position> x{XmNx};
inline const Resource<Position> y{XmNy};
inline const Resource<Dimension> width{XmNwidth};
inline const Resource<Dimension> height{XmNheight};
inline const Resource<Dimension> border_width{XmNborderWidth};
inline const Resource<Boolean> sensitive{XmNsensitive};
inline const Resource<Boolean> mapped_when_managed{XmNmappedWhenManaged};
inline const Resource<XtPointer> user_data{XmNuserData};
inline const Resource<String> title{XmNtitle};
inline const Resource<Atom> title_encoding{XmNtitleEncoding};
inline const Resource<XmString> dialog_title{XmNdialogTitle};
inline const Resource<XmString> label_string{XmNlabelString};
inline const Resource<Dimension> show_as_default{XmNshowAsDefault};
inline const Resource<unsigned char> alignment{XmNalignment};
inline const Resource<unsigned char> show_arrows{XmNshowArrows};
inline const Resource<Boolean> traversal_on{XmNtraversalOn};
inline const Resource<Boolean> editable{XmNeditable};
inline const Resource<Boolean> verify_bell{XmNverifyBell};
inline const Resource<int> mwm_functions{XmNmwmFunctions};
inline const Resource<unsigned char> selection_policy{XmNselectionPolicy};
inline const Resource<Pixel> background{XmNbackground};
inline const Resource<Colormap> colormap{XmNcolormap};
inline const Resource<Boolean> default_position{XmNdefaultPosition};
inline const Resource<Cardinal> num_children{XmNnumChildren};
inline const Resource<Widget> horizontal_scroll_bar{XmNhorizontalScrollBar};
inline const Resource<Widget> vertical_scroll_bar{XmNverticalScrollBar};
inline const Resource<Boolean> iconic{XmNiconic};
inline const Resource<Dimension> margin_width{XmNmarginWidth};
inline const Resource<Dimension> margin_height{XmNmarginHeight};
inline const Resource<unsigned char> resize_policy{XmNresizePolicy};

}  // namespace zeb::xt
