// Scroll bars of windows and scroll-bar controls. A scroll bar whose proportion was never set
// (or set to 0) shows a thumb of a tenth of its range, and its Motif maximum lies that far
// past the application's, so that every position up to the maximum can be reached.
#include <algorithm>

#include <Xm/ScrollBar.h>

#include "core/error/report.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "zeb/ctl.h"

namespace {

using zeb::WindowRecord;
namespace xt = zeb::xt;

// These are reported as errors or warnings on the window, after which the call returns or goes on
// with an adjusted value.
constexpr MSG_ID kNoScrollBar = 0x01650002;
constexpr MSG_ID kIncorrectWindowType = 0x01230001;
constexpr MSG_ID kValueTooHigh = 0x01250003;
constexpr MSG_ID kValueTooLow = 0x01250004;

constexpr int kDefaultPageIncrement = 10;
constexpr int kThumbShare = 10;  // the default thumb is a tenth of the range

inline constexpr xt::Resource<int> value{"value"};
inline constexpr xt::Resource<int> minimum{"minimum"};
inline constexpr xt::Resource<int> maximum{"maximum"};
inline constexpr xt::Resource<int> slider_size{"sliderSize"};
inline constexpr xt::Resource<int> page_increment{"pageIncrement"};

// A scroll bar with the flag that says whether it is in zero-proportion mode.
struct Bar {
    // The flag pointer leads into the window record, so writing through it changes the window's
    // lasting state. Both members are null after a failure, so callers test widget before they
    // read the flag.
    Widget widget = nullptr;
    short* zero_proportion = nullptr;
};

// A scroll-bar control answers only to SBAR_CONTROL, and other windows only to the horizontal or
// vertical selector. A window that lacks the requested bar gets an error report and an empty Bar.
Bar scroll_bar(WINDOW win, int which, MSG_ID invalid, MSG_ID wrong_kind, MSG_ID wrong_selector)
{
    ZEB_REQUIRE(zeb::zebxi_any_is_valid(win) != FALSE, invalid, Bar{});
    WindowRecord& w = *zeb::record(win);
    const long kind = zeb::kind_proper(w);
    ZEB_REQUIRE(kind == WK_TOPLEVEL || kind == WK_CHILD || kind == WK_CONTROL, wrong_kind, Bar{});
    if (kind == WK_CONTROL) {
        ZEB_REQUIRE(which == SBAR_CONTROL, wrong_selector, Bar{});
        if (w.type != WC_HSCROLL && w.type != WC_VSCROLL) {
            ZEB_REPORT(win, SEV_ERROR, kIncorrectWindowType);
            return {};
        }
        return {w.main_widget, &w.part.control.zero_proportion};
    }
    ZEB_REQUIRE(which == SBAR_HORIZONTAL || which == SBAR_VERTICAL, wrong_selector, Bar{});
    const bool horizontal = which == SBAR_HORIZONTAL;
    Bar bar{horizontal ? w.part.window.hscroll : w.part.window.vscroll,
            horizontal ? &w.part.window.hscroll_zero_proportion
                       : &w.part.window.vscroll_zero_proportion};
    if (bar.widget == nullptr) {
        ZEB_REPORT(win, SEV_ERROR, kNoScrollBar);
        return {};
    }
    return bar;
}

struct Values {
    int value;
    int minimum;
    int maximum;
    int slider;
};

// Reads the raw Motif values. In zero-proportion mode the maximum still includes the slider;
// application_maximum takes it off.
Values values_of(Widget bar)
{
    Values v{};
    XmScrollBarGetValues(bar, &v.value, &v.slider, nullptr, nullptr);
    v.minimum = xt::get(bar, minimum);
    v.maximum = xt::get(bar, maximum);
    return v;
}

int application_maximum(const Bar& bar, const Values& v)
{
    // With an application range of 0 to 100 in zero-proportion mode, the slider is 10 and the
    // Motif maximum 110, so 110 - 10 gives back 100.
    return *bar.zero_proportion != 0 ? v.maximum - v.slider : v.maximum;
}

// Value, range and slider go in one call: Motif checks each against the others.
void set_values(Widget bar, int low, int high, int slider, int position)
{
    // The slider has to fit above its position, so the highest one is high - slider: with a
    // maximum of 110 and a slider of 10 that is 100.
    position = std::max(position, low);
    position = std::min(position, high - slider);
    xt::Args<4> args;
    args.set(minimum, low).set(maximum, high).set(slider_size, slider).set(value, position);
    XtSetValues(bar, args.list(), args.count());
}

// Sets a range given in the application's terms and keeps the current position as far as it fits.
// A low above high is reported and treated as an empty range at low.
void set_range(WINDOW win, const Bar& bar, int low, int high)
{
    if (low > high) {
        ZEB_REPORT(win, SEV_WARNING, kValueTooLow);
        high = low;
    }
    // Motif needs a maximum above the minimum, so a range of 5 to 5 is set as 5 to 6.
    if (low == high)
        high = low + 1;
    const Values v = values_of(bar.widget);
    const int span = high - low;
    int slider = v.slider;
    // Here 0 to 100 gives a slider of 10 and a maximum of 110; a span of 5 gives a slider of 1, as
    // 5 / 10 would be 0. Outside this mode the slider keeps its size unless the span is smaller:
    // 30 in a span of 20 becomes 20.
    if (*bar.zero_proportion != 0) {
        slider = span < kThumbShare ? 1 : span / kThumbShare;
        high += slider;
    } else if (slider > span) {
        slider = std::max(span, 1);
    }
    set_values(bar.widget, low, high, slider, v.value);
}

}  // namespace

extern "C" {

ZEB_API int zebk_sbar_get_pos(WINDOW win, SBAR_TYPE which)
{
    const Bar bar = scroll_bar(win, which, 0x0034C901, 0x0034C906, 0x0034C90B);
    return bar.widget != nullptr ? values_of(bar.widget).value : 0;
}

ZEB_API void zebk_sbar_set_pos(WINDOW win, SBAR_TYPE which, int position)
{
    const Bar bar = scroll_bar(win, which, 0x0034C910, 0x0034C915, 0x0034C91A);
    if (bar.widget == nullptr)
        return;
    const Values v = values_of(bar.widget);
    // Clamps silently. With a range of 0 to 100 and a proportion of 30 the highest position is 70;
    // in zero-proportion mode all of the application's range can be reached.
    position = std::max(position, v.minimum);
    position = std::min(position, v.maximum - v.slider);
    xt::set(bar.widget, value, position);
}

ZEB_API int zebk_sbar_get_proportion(WINDOW win, SBAR_TYPE which)
{
    const Bar bar = scroll_bar(win, which, 0x0034C91F, 0x0034C924, 0x0034C929);
    if (bar.widget == nullptr)
        return 0;
    // Returns the 0 the application knows and not the size of the default thumb.
    return *bar.zero_proportion != 0 ? 0 : values_of(bar.widget).slider;
}

ZEB_API void zebk_sbar_get_range(WINDOW win, SBAR_TYPE which, int* low, int* high)
{
    const Bar bar = scroll_bar(win, which, 0x0034C92E, 0x0034C933, 0x0034C938);
    if (bar.widget == nullptr)
        return;
    const Values v = values_of(bar.widget);
    // Either pointer may be null when the caller wants only one end. After a failed check neither
    // is written.
    if (low != nullptr)
        *low = v.minimum;
    if (high != nullptr)
        *high = application_maximum(bar, v);
}

ZEB_API void zebk_sbar_set_range(WINDOW win, SBAR_TYPE which, int low, int high)
{
    const Bar bar = scroll_bar(win, which, 0x0034C93D, 0x0034C942, 0x0034C947);
    if (bar.widget != nullptr)
        set_range(win, bar, low, high);
}

ZEB_API void zebk_sbar_set_proportion(WINDOW win, SBAR_TYPE which, int proportion)
{
    const Bar bar = scroll_bar(win, which, 0x0034C94C, 0x0034C951, 0x0034C956);
    if (bar.widget == nullptr)
        return;
    if (proportion == 0) {
        const Values v = values_of(bar.widget);
        // Has to be worked out before the flag is set, as application_maximum depends on it. From
        // a plain 0 to 50, set_range then makes a slider of 5 and a maximum of 55; repeating the
        // call yields 50 and so the same values again.
        const int high = application_maximum(bar, v);
        *bar.zero_proportion = 1;
        set_range(win, bar, v.minimum, high);
        xt::set(bar.widget, page_increment, kDefaultPageIncrement);
        return;
    }
    if (proportion < 0) {
        ZEB_REPORT(win, SEV_ERROR, kValueTooLow);
        return;
    }
    const Values v = values_of(bar.widget);
    int high = application_maximum(bar, v);
    if (high - v.minimum < proportion) {
        ZEB_REPORT(win, SEV_WARNING, kValueTooHigh);
        high += proportion;
    }
    // Out of zero-proportion mode the Motif maximum is the application's.
    const int motif_maximum =
        *bar.zero_proportion != 0 || high != application_maximum(bar, v) ? high : v.maximum;
    *bar.zero_proportion = 0;
    // Leaving zero-proportion mode with 0 to 100 at position 100 and a proportion of 20 sets the
    // maximum from 110 back to 100 and the position to 80, where the slider just fits. A page step
    // then equals the proportion.
    xt::Args<5> args;
    args.set(minimum, v.minimum)
        .set(maximum, motif_maximum)
        .set(slider_size, proportion)
        .set(page_increment, proportion)
        .set(value, std::min(v.value, high - proportion));
    XtSetValues(bar.widget, args.list(), args.count());
}

}  // extern "C"
