// The font a window gives its controls.
#include <algorithm>
#include <array>

#include "native/window/helpers.h"
#include "xm/control/fonts_colors.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/res.h"
#include "zeb/win.h"

namespace {

using zeb::WindowRecord;

// Where a control's font came from.
constexpr int kFontOfItsOwn = 1;
constexpr int kFontFromParent = 2;

constexpr std::array kFontTypes{WC_PUSHBUTTON, WC_RADIOBUTTON, WC_CHECKBOX, WC_EDIT,    WC_TEXT,
                                WC_LBOX,       WC_LISTBUTTON,  WC_LISTEDIT, WC_GROUPBOX};

// A control with a font of its own keeps it. One that was marked kFontFromParent by an earlier
// call still qualifies, so a later window font replaces it.
bool takes_parent_font(const WindowRecord& ctl)
{
    return (ctl.head.kind & WK_TEXTEDIT) == 0 &&
           std::find(kFontTypes.begin(), kFontTypes.end(), ctl.type) != kFontTypes.end() &&
           ctl.control_font_source != kFontOfItsOwn;
}

// The application's default control font, new and mapped for the window's parent.
FONT default_control_font(const WindowRecord& w)
{
    // An attribute value of 0 means that no default font is configured; the window then ends up
    // without a control font.
    const long id = zebk_vobj_get_attr(nullptr, ATTR_CTL_FONT_RID);
    if (id == 0)
        return nullptr;
    FONT font = zebv_res_get_font(id);
    zebv_font_map(font, w.head.parent);
    return font;
}

}  // namespace

extern "C" {

ZEB_API void zebk_win_set_ctl_font(WINDOW win, FONT font)
{
    if (!zeb::zebxi_any_is_valid(win))
        return;
    WindowRecord& w = *zeb::record(win);
    // Holds only a font created here, never the caller's, so that the destroy at the end cannot
    // touch an argument.
    FONT made = font == nullptr ? default_control_font(w) : nullptr;
    if (made != nullptr)
        font = made;

    for (WindowRecord* ctl = w.control_list; ctl != nullptr; ctl = ctl->next) {
        if (!takes_parent_font(*ctl))
            continue;
        // The font may still be NULL here, when the caller passed none and there is no default;
        // the controls are then given NULL as well.
        zeb::zebx_ctl_set_font(zeb::handle(ctl), font);
        ctl->control_font_source = kFontFromParent;
    }

    w.control_font_source = kFontFromParent;
    // The window keeps a copy, so the caller's font may be changed or destroyed afterwards. An
    // existing font object is overwritten in place.
    if (font != nullptr) {
        if (w.control_font == nullptr)
            w.control_font = zebv_font_create();
        if (w.control_font != nullptr)
            zebv_font_copy(w.control_font, font, FONT_COPY_ALL);
    } else {
        zebv_font_destroy(w.control_font);
        w.control_font = nullptr;
    }
    // Released last, after the controls and the window's copy have been served from it.
    zebv_font_destroy(made);
}

}  // extern "C"
