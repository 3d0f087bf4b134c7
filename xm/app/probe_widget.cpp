#include "xm/app/probe_widget.h"

#include <X11/Intrinsic.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "native/xt/arguments.h"
#include "xm/app/startup.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxSettings = 8;

WidgetClass class_of(ProbeWidget kind)
{
    switch (kind) {
        case ProbeWidget::push_button:
            return xmPushButtonWidgetClass;
        case ProbeWidget::toggle_button:
            return xmToggleButtonWidgetClass;
        case ProbeWidget::text:
            return xmTextWidgetClass;
        case ProbeWidget::scroll_bar:
            return xmScrollBarWidgetClass;
        case ProbeWidget::label:
            return xmLabelWidgetClass;
    }
    return xmLabelWidgetClass;
}

}  // namespace

long measure_probe_widget(ProbeWidget kind, const char* size_resource,
                          std::span<const ProbeSetting> settings)
{
    if (zeb_top == nullptr || XtIsRealized(zeb_top) == False || settings.size() > kMaxSettings)
        return -1;
    Arg args[kMaxSettings];
    Cardinal count = 0;
    for (const ProbeSetting& setting : settings)
        args[count++] = Arg{const_cast<String>(setting.resource), setting.value};
    Widget probe = XtCreateWidget("temp", class_of(kind), zeb_top, args, count);
    if (probe == nullptr)
        return -1;
    XtRealizeWidget(probe);
    const Dimension size = xt::get(probe, xt::Resource<Dimension>{size_resource});
    XtDestroyWidget(probe);
    return size;
}

}  // namespace zeb
