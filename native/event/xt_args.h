// The one typed door to Xt's untyped argument lists.
//
// XtGetValues writes as many bytes as the resource is wide, whatever the address it is given
// holds: 1 for enumerations, 2 for Dimension and Position, 8 for pointers and XmNuserData. A
// wrong width silently overwrites the caller's stack. Every read here lands in a zeroed guard
// wider than any resource and is copied out at the width of the caller's type, so a mismatch
// costs at most the value, never a neighbour. Name the type after the resource: Dimension for
// sizes, Position for coordinates, unsigned char for enumerations, XtPointer for user data.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include <X11/Intrinsic.h>

namespace zeb {

// What an Xt argument carries: integers, enumerations and pointers, no wider than a long.
template <typename T>
concept XtValue = (std::is_integral_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)&&sizeof(T) <=
                  sizeof(XtArgVal);

template <XtValue T>
XtArgVal to_xt_arg(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<XtArgVal>(value);
    else
        return static_cast<XtArgVal>(value);
}

// One resource to set, by name and typed value.
struct XtSetting {
    template <XtValue T>
    XtSetting(const char* name, T typed) : resource(name), value(to_xt_arg(typed))
    {
    }

    const char* resource;
    XtArgVal value;
};

// An argument list for widget creation or XtSetValues, in the order given.
template <std::size_t N>
struct XtArgList {
    std::array<Arg, N> args;

    ArgList list() { return args.data(); }
    static constexpr Cardinal count() { return static_cast<Cardinal>(N); }
};

template <std::size_t N>
XtArgList<N> xt_arg_list(const XtSetting (&settings)[N])
{
    XtArgList<N> list{};
    for (std::size_t i = 0; i < N; ++i) {
        // XtSetArg is a macro over a non-const name field.
        list.args[i].name = const_cast<String>(settings[i].resource);
        list.args[i].value = settings[i].value;
    }
    return list;
}

// Sets one resource.
template <XtValue T>
void zebx_set_value(Widget widget, const char* resource, T value)
{
    Arg arg{const_cast<String>(resource), to_xt_arg(value)};
    XtSetValues(widget, &arg, 1);
}

// Sets several resources in one call, so that the widget sees them together.
template <std::size_t N>
void zebx_set_values(Widget widget, const XtSetting (&settings)[N])
{
    XtArgList<N> list = xt_arg_list(settings);
    XtSetValues(widget, list.list(), list.count());
}

// Wider than any resource that Xt or Motif hands out by value.
inline constexpr std::size_t kXtGuardBytes = 16;

// Reads one resource into *out; a resource the widget does not have reads as 0.
template <XtValue T>
void zebx_get_value(Widget widget, const char* resource, T* out)
{
    alignas(XtArgVal) unsigned char guard[kXtGuardBytes] = {};
    Arg arg{const_cast<String>(resource), reinterpret_cast<XtArgVal>(guard)};
    XtGetValues(widget, &arg, 1);
    std::memcpy(out, guard, sizeof(T));
}

}  // namespace zeb
