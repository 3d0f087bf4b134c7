// Building a help window: the window from its resource, the drawing area and scroll bar that
// the viewer adds, the colours and link styles, and the layout of the children.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

#include <zeb/attr.h>
#include <zeb/ctl.h>
#include <zeb/dwin.h>
#include <zeb/str.h>
#include <zeb/vobj.h>
#include <zeb/win.h>
#include <zeb/window.h>

#include "help/runtime/memory.h"
#include "help/runtime/problems.h"
#include "help/viewer/window/events.h"
#include "help/viewer/window/strings.h"
#include "help/viewer/window/view.h"
#include "help/viewer/window/view_context.h"

namespace zeb::help {
namespace {

constexpr long kJumpLinkStyle = 31360;
constexpr long kPopupLinkStyle = 31362;
constexpr int kMonochromeScheme = 6;
constexpr int kMinimumSide = 50;
constexpr int kMargin = 4;
constexpr int kButtonSlots = 5;
constexpr std::array<int, kButtonSlots> kButtonRow{kSearchButton, kBookmarksButton, kBookmarkButton,
                                                   kBackButton, kForwardButton};

// The link text colour of the default scheme is a plain RGB value, not a standard colour.
constexpr COLOR kLinkBlue = 0x0000FF88;

// cdefs
constexpr std::array<ColorScheme, 7> kSchemes{{
    {COLOR_BLACK, COLOR_WHITE, kLinkBlue, COLOR_WHITE, COLOR_WHITE},
    {COLOR_BLACK, COLOR_WHITE, COLOR_BLACK, COLOR_CYAN, COLOR_DKGRAY},
    {COLOR_BLACK, COLOR_WHITE, COLOR_BLACK, COLOR_RED, COLOR_DKGRAY},
    {COLOR_BLACK, COLOR_LTGRAY, COLOR_RED, COLOR_LTGRAY, COLOR_CYAN},
    {COLOR_BLACK, COLOR_WHITE, COLOR_BLACK, COLOR_YELLOW, COLOR_MAGENTA},
    {COLOR_WHITE, COLOR_GRAY, COLOR_BLACK, COLOR_GRAY, COLOR_MAGENTA},
    {COLOR_BLACK, COLOR_WHITE, COLOR_WHITE, COLOR_BLACK, COLOR_DKGRAY},
}};

struct NamedColor {
    std::string_view name;
    COLOR color;
};

// cTable
constexpr std::array<NamedColor, 11> kColorNames{{
    {"red", COLOR_RED},
    {"green", COLOR_GREEN},
    {"blue", COLOR_BLUE},
    {"cyan", COLOR_CYAN},
    {"magenta", COLOR_MAGENTA},
    {"yellow", COLOR_YELLOW},
    {"black", COLOR_BLACK},
    {"dkgray", COLOR_DKGRAY},
    {"gray", COLOR_GRAY},
    {"ltgray", COLOR_LTGRAY},
    {"white", COLOR_WHITE},
}};

struct UnderlineWord {
    std::string_view name;
    bool underline;
    int style;
};

// pStyle
constexpr std::array<UnderlineWord, 4> kUnderlineWords{{
    {"none", false, PEN_STYLE_SOLID},
    {"solid", true, PEN_STYLE_SOLID},
    {"dotted", true, PEN_STYLE_DOTTED},
    {"dashed", true, PEN_STYLE_DASHED},
}};

bool same_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A field of a link style: leading blanks and trailing white space removed.
std::string_view trimmed(std::string_view field)
{
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && std::isspace(static_cast<unsigned char>(field.back())) != 0)
        field.remove_suffix(1);
    return field;
}

bool decode_field(std::string_view field, COLOR* color)
{
    char text[256] = {};
    const std::size_t length = std::min(field.size(), sizeof text - 1);
    std::memcpy(text, field.data(), length);
    return decode_color(text, color);
}

void take_color(std::string_view field, bool color_display, COLOR* color)
{
    COLOR decoded = 0;
    if (field.empty() || !decode_field(field, &decoded))
        return;
    if (color_display || decoded == COLOR_BLACK || decoded == COLOR_WHITE)
        *color = decoded;
}

bool color_display()
{
    return zebk_vobj_get_attr(nullptr, ATTR_COLOR_DISPLAY) != 0;
}

RECT rect_of(int top, int left, int bottom, int right)
{
    return RECT{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                static_cast<short>(right)};
}

RECT outer_rect_of(WINDOW win, int id)
{
    RECT rect{};
    if (WINDOW ctl = zebk_win_get_ctl(win, id); ctl != nullptr)
        zebk_vobj_get_outer_rect(ctl, &rect);
    return rect;
}

void measure_controls(WINDOW win, ViewRecord& view)
{
    const RECT button = outer_rect_of(win, kBookmarksButton);
    const RECT status = outer_rect_of(win, kStatusText);
    const RECT sequence = outer_rect_of(win, kNextButton);
    view.button_height = static_cast<short>(button.bottom - button.top);
    view.button_width = static_cast<short>(button.right - button.left);
    view.status_width = static_cast<short>(status.right - status.left);
    view.sequence_button_width = static_cast<short>(sequence.right - sequence.left);
    view.status_height = static_cast<short>(sequence.bottom - sequence.top);
}

void move_ctl(WINDOW win, int id, const RECT& rect)
{
    if (WINDOW ctl = zebk_win_get_ctl(win, id); ctl != nullptr)
        zebk_vobj_move(ctl, &rect);
}

// The client area grows to the least size at its present place on the screen.
void enlarge(WINDOW win, int width, int height, int least_width, int least_height)
{
    POINT corner{0, 0};
    zebk_vobj_translate_points(win, screen_window(), &corner, 1);
    const RECT rect = rect_of(corner.v, corner.h, corner.v + std::max(height, least_height),
                              corner.h + std::max(width, least_width));
    zebk_vobj_move(win, &rect);
}

void place_status_row(WINDOW win, const ViewRecord& view, int g, int width)
{
    const int row_bottom = g + view.status_height;
    const int sequence = view.sequence_button_width;
    move_ctl(win, kStatusText, rect_of(g, kMargin, row_bottom, kMargin + view.status_width));
    move_ctl(win, kPreviousButton,
             rect_of(g, width - kMargin - sequence, row_bottom, width - kMargin));
    const int next_right = width - kMargin - sequence - kMargin;
    move_ctl(win, kNextButton, rect_of(g, next_right - sequence, row_bottom, next_right));
}

void place_button_row(WINDOW win, const ViewRecord& view, int width, int height)
{
    const int top = height - view.button_height - kMargin;
    const int bottom = height - kMargin;
    int x0 = (width - kButtonSlots * view.button_width - 16) / 2;
    if (x0 <= 3)
        x0 = kMargin;
    for (int slot = 0; slot < kButtonSlots; ++slot) {
        const int left = x0 + slot * (view.button_width + kMargin);
        const int right = left + view.button_width;
        WINDOW ctl = zebk_win_get_ctl(win, kButtonRow[static_cast<std::size_t>(slot)]);
        if (ctl == nullptr)
            continue;
        const bool fits = slot == 0 || right < width;
        if (fits) {
            const RECT rect = rect_of(top, left, bottom, right);
            zebk_vobj_move(ctl, &rect);
        }
        if (slot != 0)
            zebk_vobj_set_visible(ctl, fits ? TRUE : FALSE);
    }
}

void destroy_view(PerWindow* pw)
{
    HELPU_FREE(pw->view);
    pw->view = nullptr;
}

}  // namespace

const ColorScheme& help_color_scheme()
{
    const int scheme = color_display() ? view_context->scheme : kMonochromeScheme;
    return kSchemes[static_cast<std::size_t>(std::clamp(scheme, 0, kMonochromeScheme))];
}

bool decode_color(const char* text, COLOR* color)
{
    if (text == nullptr)
        return false;
    if (text[0] == '0') {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 0);
        if (end == text)
            return false;
        *color = static_cast<COLOR>(static_cast<unsigned long>(value));
        return true;
    }
    for (const NamedColor& named : kColorNames) {
        if (same_ignoring_case(named.name, text)) {
            *color = named.color;
            return true;
        }
    }
    return false;
}

void set_link_attrs(const char* text, LinkLook* look, bool colors)
{
    if (text == nullptr)
        return;
    std::string_view rest(text, std::min<std::size_t>(std::strlen(text), 255));
    std::array<std::string_view, 3> fields{};
    for (std::string_view& field : fields) {
        const std::size_t comma = rest.find(',');
        field = trimmed(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    take_color(fields[0], colors, &look->text);
    take_color(fields[1], colors, &look->back);
    for (const UnderlineWord& word : kUnderlineWords) {
        if (!fields[2].empty() && same_ignoring_case(word.name, fields[2])) {
            look->underline = word.underline ? 1 : 0;
            if (word.underline)
                look->underline_style = word.style;
        }
    }
}

void helpgi_calc_child_coords(HelpInfo*, PerWindow* pw, int width, int height, bool no_move)
{
    ViewRecord* view = pw->view;
    if (view == nullptr || pw->window == nullptr)
        return;
    const bool topic = pw->kind == kTopicWindow;
    // A topic window's bar is counted before it exists, so that it is made at its place.
    const int s = topic ? static_cast<int>(zebk_vobj_get_attr(nullptr, ATTR_VSCROLL_WIDTH)) : 0;
    const int e = view->button_height + view->status_height;
    // A pop-up is sized to its text and placed by that size beside its link; held to the
    // least size of a topic window it would cover the link.
    if (topic && (width < s + kMinimumSide || height < e + kMinimumSide))
        return enlarge(pw->window, width, height, s + kMinimumSide, e + kMinimumSide);

    const int g = height - e - (topic ? 8 : 0);
    view->status_area = rect_of(g, kMargin, height, width);
    view->button_area = view->status_area;
    view->drawing_area =
        topic ? rect_of(kMargin, kMargin, g - kMargin, width - s) : rect_of(0, 0, g, width - s);
    view->scroll_area = rect_of(0, width - s, view->drawing_area.bottom + 1, width);
    if (g < 0 || width - s < kMargin || no_move)
        return;
    if (view->drawing != nullptr)
        zebk_vobj_move(view->drawing, &view->drawing_area);
    if (view->scroll_bar != nullptr)
        zebk_vobj_move(view->scroll_bar, &view->scroll_area);
    if (!topic)
        return;
    place_status_row(pw->window, *view, g, width);
    place_button_row(pw->window, *view, width, height);
}

WINDOW helpgi_new_window(HelpInfo* info, PerWindow* pw, WINDOW parent, long resource_id)
{
    auto* view = static_cast<ViewRecord*>(HELPU_ZALLOC(sizeof(ViewRecord)));
    if (view == nullptr)
        return nullptr;
    pw->view = view;
    const bool topic = pw->kind == kTopicWindow;

    WINDOW win = zebv_win_create_res(resource_id, parent, -1, helpgi_helpwin_eh, pw);
    if (win == nullptr) {
        helpu_problems(kProblemHelpWindow, "Cannot create help window");
        destroy_view(pw);
        return nullptr;
    }
    if (topic)
        measure_controls(win, *view);
    pw->window = win;
    RECT client{};
    zebk_vobj_get_client_rect(win, &client);
    helpgi_calc_child_coords(info, pw, client.right - client.left, client.bottom - client.top,
                             true);

    if (topic) {
        view->scroll_bar =
            zebk_ctl_create(WC_VSCROLL, &view->scroll_area, "", win, 0, pw, kScrollBarId);
        if (view->scroll_bar == nullptr) {
            helpu_problems(kProblemHelpWindow, "Can't create help (vscroll) window");
            zebk_vobj_destroy(win);
            destroy_view(pw);
            return nullptr;
        }
    }
    view->drawing =
        zebk_win_create(W_NO_BORDER, &view->drawing_area, "", 0, win, 0, -1, helpgi_drawwin_eh, pw);
    if (view->drawing == nullptr) {
        helpu_problems(kProblemHelpWindow, "Can't create help (drawing) window");
        if (view->scroll_bar != nullptr)
            zebk_vobj_destroy(view->scroll_bar);
        zebk_vobj_destroy(win);
        destroy_view(pw);
        return nullptr;
    }

    zebk_dwin_get_draw_ctools(view->drawing, &view->tools);
    view->flags = kViewCopyLineBreaks;

    const ColorScheme& scheme = help_color_scheme();
    view->text_color = scheme.text;
    view->back_color = scheme.back;
    view->separator = scheme.separator;
    view->jump = LinkLook{scheme.link_text, scheme.link_back, 1, PEN_STYLE_SOLID};
    view->popup = LinkLook{scheme.link_text, scheme.link_back, 1, PEN_STYLE_DASHED};
    const bool colors = color_display();
    set_link_attrs(helpg_fetch_string(kJumpLinkStyle, ""), &view->jump, colors);
    set_link_attrs(helpg_fetch_string(kPopupLinkStyle, ""), &view->popup, colors);

    CTOOLS& tools = view->tools;
    tools.pen = CPEN{1, PATTERN_SOLID, PEN_STYLE_DOTTED, view->jump.text};
    tools.brush = CBRUSH{PATTERN_SOLID, view->back_color};
    tools.fore_color = view->text_color;
    tools.back_color = view->back_color;
    tools.opaque_text = FALSE;
    zebk_dwin_set_draw_ctools(view->drawing, &tools);
    pw->focus_control = 0;

    // The buttons go to their places now; later size changes move them again.
    helpgi_calc_child_coords(info, pw, client.right - client.left, client.bottom - client.top,
                             false);
    view->info = info;
    return win;
}

}  // namespace zeb::help
