/*
 * Builds a plain window under the parent and fills it with an HTML view that loads welcome.html
 * from the gallery's folder through a file URL.
 */
#include "html.h"

#include <string>

#include "zeb/ctl.h"
#include "zeb/html.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr short kPanelLeft = 320;
constexpr short kPanelTop = 20;
constexpr short kPanelWidth = 560;
constexpr short kPanelHeight = 520;
constexpr int kView = 1;

}  // namespace

WINDOW html_section(WINDOW gallery)
{
    const RECT where{kPanelTop, kPanelLeft, kPanelTop + kPanelHeight, kPanelLeft + kPanelWidth};
    const WINDOW panel =
        zebk_win_create(W_PLAIN, &where, "html", 0, gallery, 0, 0, nullptr, nullptr);
    if (panel == nullptr)
        return nullptr;
    const RECT inside{0, 0, kPanelHeight, kPanelWidth};
    const WINDOW view = zebk_ctl_create(WC_HTML, &inside, "", panel, 0, nullptr, kView);
    const std::string page = std::string("file://") + GALLERY_FOLDER + "/welcome.html";
    // A view that could not be made leaves the panel empty, and the panel is still returned.
    if (view != nullptr)
        zebk_html_set_url(view, page.c_str());
    return panel;
}
