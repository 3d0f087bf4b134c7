// The colour dialog: three scroll bars for red, green and blue beside a picture of the white
// corner of the colour cube and a swatch of the current colour. How it draws depends on the
// screen: a direct-colour screen shows the real colours pixel by pixel and shades the scroll
// bars' troughs; a colormap with writable cells animates four cells; any other screen fills
// the cube's faces with plain colours.
#include "xm/dialog/color/color_dialog.h"

#include <cstdio>
#include <initializer_list>

#include <X11/Xlib.h>
#include <Xm/ScrollBar.h>

#include "core/memory/module_context.h"
#include "core/window/alive.h"
#include "native/palette/color_pixel.h"
#include "native/pixmap/pixmap.h"
#include "native/xt/arguments.h"
#include "xm/app/startup.h"
#include "xm/dialog/color/color_cube.h"
#include "xm/window/widget_query.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dm.h"
#include "zeb/dwin.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

namespace xt = zeb::xt;
namespace cube = zeb::color_cube;

constexpr long kColorDialog = 32600;
constexpr int kOk = 32608;
constexpr long kEveryEvent = -1;
// Event types numbered above this one are dropped before the switch in zebxi_color_sel_eh, so a
// new case for a higher type needs a higher bound here.
constexpr int kLastHandledEvent = E_CONTROL;
constexpr long kTroughColor = 64;
constexpr short kSwatchHeight = 50;
constexpr int kTroughInset = 3;
constexpr unsigned long kRgbBits = 0xFFFFFF;
// 255 * 257 is 65535, so full intensity maps to full intensity, and dividing by 257 gives the
// 8-bit value back.
constexpr unsigned short kChannelScale = 257;  // 8-bit value to 16-bit X colour

inline constexpr xt::Resource<int> slider_size{"sliderSize"};
inline constexpr xt::Resource<Pixmap> background_pixmap{"backgroundPixmap"};

// The numbers matter, because zebxi_draw_color takes the style as a plain int and casts it.
enum class Style {
    none = 0,
    direct = 1,  // TrueColor and DirectColor: real colours, shaded troughs
    solid = 2,   // one bit, StaticColor, or PseudoColor without four free cells
    cells = 3,   // PseudoColor with four read-write cells
};

// The scroll bar and value text of each channel, and where the channel sits in 0xRRGGBB.
struct Channel {
    int bar;
    int text;
    int shift;
    COLOR trough;  // the trough's colour where the troughs are not shaded
};

// The order must follow cube::Face, red, green, blue, because one index selects the channel, the
// face mask, the trough and the colour cell alike. The control ids do not follow that order.
constexpr Channel kChannels[cube::kFaces] = {
    {32601, 32602, 16, COLOR_RED},
    {32605, 32606, 8, COLOR_GREEN},
    {32603, 32604, 0, COLOR_BLUE},
};

// The first three cells belong to the faces, by face index, and this one comes after them.
constexpr int kSwatchCell = 3;

// One dialog at a time.
struct DialogState {
    // The word that OK writes to, taken from the window's application data. It is the local copy
    // in zebk_dm_post_color_sel, not the variable of that function's caller.
    COLOR* caller;
    unsigned long current;  // 0xRRGGBB
    Style style;
    Pixmap image;  // the cube, at the window's depth
    // One bit per pixel, set where a point of the face lies. They serve as clip masks, which lets
    // a whole face be recoloured with a single rectangle fill.
    Pixmap masks[cube::kFaces];
    int width;
    int height;
    unsigned long cells[4];  // the fourth is the swatch's
    Pixmap troughs[cube::kFaces];
    int trough_width;
    int trough_height;
    // Private contexts: plane masks, clip masks and functions must not reach the toolkit's
    // drawing context. The troughs' one lives for the process.
    GC trough_gc;
    GC image_gc;
    GC mask_gc;
    // Set by draw_color or pick and used by repaint, so either has to run before the repaint that
    // is to show a new colour.
    unsigned long swatch_pixel;
    RECT swatch;
    PALETTE palette;
};

constinit zeb::ModuleContext<DialogState> state;

int channel_of(unsigned long rgb, const Channel& c)
{
    return static_cast<int>((rgb >> c.shift) & 0xFF);
}

// Replaces one channel and keeps the other two: 0x102030 with the green channel set to 255 becomes
// 0x10FF30. The value is cut to its low 8 bits, so 256 would give 0.
unsigned long with_channel(unsigned long rgb, const Channel& c, int value)
{
    return (rgb & ~(0xFFUL << c.shift)) | (static_cast<unsigned long>(value & 0xFF) << c.shift);
}

WINDOW control(WINDOW win, int id)
{
    return zebk_win_get_ctl(win, id);
}

Widget widget_of(WINDOW ctl)
{
    return ctl != nullptr ? zeb::record(ctl)->main_widget : nullptr;
}

Window client_window(WINDOW win)
{
    return zeb::widget_window(zeb::record(win)->client_widget);
}

// The mask strips whatever a COLOR carries above its 24 colour bits before the palette sees it.
unsigned long pixel_of(unsigned long rgb)
{
    return zeb::zebki_palet_color_to_pixel(state->palette, rgb & kRgbBits);
}

COLOR background()
{
    return static_cast<COLOR>(zebk_vobj_get_attr(nullptr, ATTR_BACK_COLOR)) & kRgbBits;
}

// Picks the drawing method from the default visual. In the PseudoColor case it also allocates the
// four cells, which destroyed() has to free again.
Style choose_style(DialogState& s)
{
    Display* display = zeb_display;
    const int screen = DefaultScreen(display);
    if (DefaultDepth(display, screen) == 1)
        return Style::solid;
    switch (DefaultVisual(display, screen)->c_class) {
        case PseudoColor:
            // The request is for all four cells or none, so a failure leaves nothing to free and
            // the solid style takes over.
            return XAllocColorCells(display, DefaultColormap(display, screen), False, nullptr, 0,
                                    s.cells, 4) != 0
                       ? Style::cells
                       : Style::solid;
        case StaticColor:
            return Style::solid;
        case TrueColor:
        case DirectColor:
            return Style::direct;
        // GrayScale and StaticGray screens deeper than one bit end here, and draw_color then draws
        // nothing.
        default:
            std::fputs("unknown\n", stdout);
            return Style::none;
    }
}

struct Painting {
    XImage* image;
    XImage* masks[cube::kFaces];
    bool colours;
};

// The visitor that make_cube hands to cube::for_each_point. It marks the point in its face's mask
// and, in direct colour, also paints it. The range test is required, as the grid may produce
// points outside the picture and XPutPixel does no clipping.
void put_point(const cube::Point& p, void* data)
{
    auto& painting = *static_cast<Painting*>(data);
    const DialogState& s = state.get();
    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height)
        return;
    if (XImage* mask = painting.masks[p.face])
        XPutPixel(mask, p.x, p.y, 1);
    if (painting.colours && painting.image != nullptr)
        XPutPixel(painting.image, p.x, p.y, pixel_of(p.rgb));
}

// The cube's image on the background and the three masks of its faces; in direct colour the
// faces get their colours too.
void make_cube(DialogState& s, WINDOW win, const cube::Geometry& g)
{
    Display* display = zeb_display;
    s.width = g.width;
    s.height = g.height;
    s.image = zeb::zebki_pmap_create_xpixmap(win, g.width, g.height);
    if (s.image == 0)
        return;
    s.image_gc = XCreateGC(display, s.image, 0, nullptr);
    XSetForeground(display, s.image_gc, pixel_of(background()));
    XFillRectangle(display, s.image, s.image_gc, 0, 0, static_cast<unsigned>(g.width),
                   static_cast<unsigned>(g.height));
    const Window root = RootWindow(display, DefaultScreen(display));
    // X requires a clip mask to be one bit deep, whatever the depth of the window.
    for (Pixmap& mask : s.masks)
        mask = XCreatePixmap(display, root, static_cast<unsigned>(g.width),
                             static_cast<unsigned>(g.height), 1);
    // A context works with any drawable of the same root and depth, so one made for the first mask
    // serves all three.
    s.mask_gc = XCreateGC(display, s.masks[0], 0, nullptr);
    XSetForeground(display, s.mask_gc, 0);

    Painting painting{};
    painting.colours = s.style == Style::direct;
    for (int f = 0; f < cube::kFaces; ++f) {
        // A new pixmap has undefined contents, so it is cleared before it is read back as the
        // starting image.
        XFillRectangle(display, s.masks[f], s.mask_gc, 0, 0, static_cast<unsigned>(g.width),
                       static_cast<unsigned>(g.height));
        painting.masks[f] = XGetImage(display, s.masks[f], 0, 0, static_cast<unsigned>(g.width),
                                      static_cast<unsigned>(g.height), 1, ZPixmap);
    }
    // Read after the background fill, so that pixels which no point hits keep the background
    // colour when the image is written back.
    if (painting.colours)
        painting.image = XGetImage(display, s.image, 0, 0, static_cast<unsigned>(g.width),
                                   static_cast<unsigned>(g.height), AllPlanes, ZPixmap);
    cube::for_each_point(g, &put_point, &painting);
    for (int f = 0; f < cube::kFaces; ++f) {
        if (XImage* mask = painting.masks[f]) {
            XPutImage(display, s.masks[f], s.mask_gc, mask, 0, 0, 0, 0,
                      static_cast<unsigned>(g.width), static_cast<unsigned>(g.height));
            XDestroyImage(mask);
        }
    }
    if (painting.image != nullptr) {
        XPutImage(display, s.image, s.image_gc, painting.image, 0, 0, 0, 0,
                  static_cast<unsigned>(g.width), static_cast<unsigned>(g.height));
        XDestroyImage(painting.image);
    }
}

void show_values(WINDOW win, unsigned long rgb)
{
    for (const Channel& c : kChannels) {
        if (WINDOW text = control(win, c.text)) {
            char value[24];
            std::snprintf(value, sizeof value, "%ld", static_cast<long>(channel_of(rgb, c)));
            zebk_vobj_set_title(text, value);
        }
    }
}

void set_positions(WINDOW win, unsigned long rgb)
{
    for (const Channel& c : kChannels) {
        if (WINDOW bar = control(win, c.bar))
            zebk_sbar_set_pos(bar, SBAR_CONTROL, channel_of(rgb, c));
    }
}

// The scroll bars are the source of the current colour while the user drags. A channel whose bar
// is missing counts as 0.
unsigned long positions(WINDOW win)
{
    unsigned long rgb = 0;
    for (const Channel& c : kChannels) {
        if (WINDOW bar = control(win, c.bar))
            rgb = with_channel(rgb, c, zebk_sbar_get_pos(bar, SBAR_CONTROL));
    }
    return rgb;
}

void fill(Drawable drawable, GC gc, int width, int height)
{
    XFillRectangle(zeb_display, drawable, gc, 0, 0, static_cast<unsigned>(width),
                   static_cast<unsigned>(height));
}

// Gives each scroll bar a trough of its own: shaded along its channel in direct colour, in
// the channel's colour otherwise.
void make_troughs(DialogState& s, WINDOW win)
{
    Display* display = zeb_display;
    WINDOW red = control(win, kChannels[0].bar);
    if (red == nullptr)
        return;
    RECT client{};
    zebk_vobj_get_client_rect(red, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0)
        return;
    s.trough_width = width;
    s.trough_height = height;
    int slider = 0;
    if (Widget w = widget_of(red))
        slider = xt::get(w, slider_size);
    // Colour steps per pixel over the distance the slider can travel. With a width of 200 and a
    // slider of 17, k is 255 / 180, so x = 20 gives 0 and x = 110 gives 127. If there is no
    // distance to travel, k is 0 and the division is avoided.
    const float k = width - slider - kTroughInset > 0
                        ? 255.0f / static_cast<float>(width - slider - kTroughInset)
                        : 0.0f;
    for (int f = 0; f < cube::kFaces; ++f) {
        WINDOW bar = control(win, kChannels[f].bar);
        Widget widget = widget_of(bar);
        if (widget == nullptr)
            continue;
        s.troughs[f] = zeb::zebki_pmap_create_xpixmap(win, width, height);
        if (s.troughs[f] == 0)
            continue;
        // Created once and used for later dialogs too, since it does not depend on the life of the
        // pixmap it was made for.
        if (s.trough_gc == nullptr)
            s.trough_gc = XCreateGC(display, s.troughs[f], 0, nullptr);
        if (s.style == Style::direct) {
            for (int x = 0; x < width; ++x) {
                const int value =
                    x < slider + kTroughInset
                        ? 0
                        : static_cast<int>(static_cast<float>(x - slider - kTroughInset) * k);
                // Only the trough's own channel runs along the x axis; the other two come from the
                // current colour. draw_color later exchanges those two and leaves the ramp as it
                // is.
                XSetForeground(display, s.trough_gc,
                               pixel_of(with_channel(s.current, kChannels[f], value)));
                XDrawLine(display, s.troughs[f], s.trough_gc, x, 0, x, height - 1);
            }
        } else {
            XSetForeground(display, s.trough_gc, pixel_of(kChannels[f].trough));
            fill(s.troughs[f], s.trough_gc, width, height);
        }
        xt::Args<3> args;
        args.set(xt::page_increment, 1).set(xt::show_arrows, False);
        args.set(background_pixmap, s.troughs[f]);
        XtSetValues(widget, args.list(), args.count());
        if (s.style != Style::direct) {
            const COLOR_PAIR pairs[] = {{kTroughColor, kChannels[f].trough}, {0, 0}};
            zebk_ctl_set_colors(bar, pairs, FALSE);
        }
    }
}

// Fills the picture's faces through their masks, each with a plane mask when given.
void fill_face(DialogState& s, int face, unsigned long pixel, unsigned long planes)
{
    Display* display = zeb_display;
    XSetPlaneMask(display, s.image_gc, planes);
    XSetClipMask(display, s.image_gc, s.masks[face]);
    XSetForeground(display, s.image_gc, pixel);
    fill(s.image, s.image_gc, s.width, s.height);
    XSetClipMask(display, s.image_gc, None);
    XSetPlaneMask(display, s.image_gc, AllPlanes);
}

// The copy goes through image_gc, so a clip set on that context, as repaint does, limits it as
// well.
void copy_cube(const DialogState& s, WINDOW win)
{
    const Window target = client_window(win);
    if (s.image == 0 || target == 0)
        return;
    XCopyArea(zeb_display, s.image, target, s.image_gc, 0, 0, static_cast<unsigned>(s.width),
              static_cast<unsigned>(s.height), 0, 0);
}

// Shades the cube and the troughs for the current positions of the scroll bars.
void draw_color(WINDOW win, Style style)
{
    DialogState& s = state.get();
    if (s.image == 0)
        return;
    Display* display = zeb_display;
    const unsigned long rgb = positions(win);
    switch (style) {
        case Style::direct:
            // The context outlives a dialog, so it does not prove that this dialog has troughs;
            // each pixmap is tested too.
            if (s.trough_gc != nullptr) {
                for (int f = 0; f < cube::kFaces; ++f) {
                    if (s.troughs[f] == 0)
                        continue;
                    const Channel& own = kChannels[f];
                    // AND with the own channel's bits keeps the ramp and clears the other two
                    // channels, then OR puts in their new values. For 0x804020 the red trough
                    // keeps its red ramp and gets 0x004020 added. This avoids redrawing the ramp
                    // line by line. GXcopy goes back in for plain drawing.
                    XSetFunction(display, s.trough_gc, GXand);
                    XSetForeground(display, s.trough_gc, pixel_of(0xFFUL << own.shift));
                    fill(s.troughs[f], s.trough_gc, s.trough_width, s.trough_height);
                    XSetFunction(display, s.trough_gc, GXor);
                    XSetForeground(display, s.trough_gc, pixel_of(with_channel(rgb, own, 0)));
                    fill(s.troughs[f], s.trough_gc, s.trough_width, s.trough_height);
                    XSetFunction(display, s.trough_gc, GXcopy);
                }
            }
            for (int f = 0; f < cube::kFaces; ++f) {
                const Channel& c = kChannels[f];
                // Only the planes of the face's own channel are written, so the shading that
                // make_cube gave the other two stays. For 0x804020 the red face gets 0x80 as its
                // red value at every point.
                fill_face(s, f, pixel_of(rgb & (0xFFUL << c.shift)), pixel_of(0xFFUL << c.shift));
            }
            copy_cube(s, win);
            for (const Channel& c : kChannels) {
                Widget bar = widget_of(control(win, c.bar));
                const Window w = zeb::widget_window(bar);
                if (w == 0)
                    continue;
                const int width = xt::get(bar, xt::width) - 2 * kTroughInset;
                const int height = xt::get(bar, xt::height) - 2 * kTroughInset;
                // XClearArea takes a width or height of 0 as "up to the window's edge", and a
                // negative one would turn into a huge unsigned value. The last argument asks for
                // an exposure, so that the scroll bar draws itself again over the cleared trough.
                if (width > 0 && height > 0)
                    XClearArea(display, w, kTroughInset, kTroughInset, static_cast<unsigned>(width),
                               static_cast<unsigned>(height), True);
            }
            s.swatch_pixel = pixel_of(rgb);
            break;
        case Style::solid:
            // Each face gets one flat colour, the current one without its own channel: for
            // 0x804020 they are 0x004020, 0x800020 and 0x804000.
            for (int f = 0; f < cube::kFaces; ++f)
                fill_face(s, f, pixel_of(with_channel(rgb, kChannels[f], 0)), AllPlanes);
            copy_cube(s, win);
            s.swatch_pixel = pixel_of(rgb);
            break;
        case Style::cells: {
            // The faces hold cell numbers here, so the colour on the screen changes through the
            // colormap below. The first three cells get the current colour without the face's own
            // channel, the fourth the full colour.
            for (int f = 0; f < cube::kFaces; ++f)
                fill_face(s, f, s.cells[f], AllPlanes);
            copy_cube(s, win);
            XColor colors[4]{};
            for (int i = 0; i < 4; ++i) {
                const unsigned long shown =
                    i < cube::kFaces ? with_channel(rgb, kChannels[i], 0) : rgb;
                colors[i].pixel = s.cells[i];
                colors[i].red = static_cast<unsigned short>(((shown >> 16) & 0xFF) * kChannelScale);
                colors[i].green =
                    static_cast<unsigned short>(((shown >> 8) & 0xFF) * kChannelScale);
                colors[i].blue = static_cast<unsigned short>((shown & 0xFF) * kChannelScale);
                colors[i].flags = DoRed | DoGreen | DoBlue;
            }
            XStoreColors(display, DefaultColormap(display, DefaultScreen(display)), colors, 4);
            s.swatch_pixel = s.cells[kSwatchCell];
            break;
        }
        case Style::none:
            break;
    }
}

// Clears the window, then puts back the cube and the swatch. A null area repaints everything.
void repaint(WINDOW win, const RECT* area)
{
    DialogState& s = state.get();
    zebv_dwin_clear(win, background());
    const Window target = client_window(win);
    if (s.image_gc == nullptr || target == 0)
        return;
    Display* display = zeb_display;
    if (area != nullptr) {
        // Limits the copy and the swatch to the exposed part. The clip has to go again at the end,
        // since draw_color and pick share this context.
        XRectangle clip{area->left, area->top,
                        static_cast<unsigned short>(area->right - area->left),
                        static_cast<unsigned short>(area->bottom - area->top)};
        XSetClipRectangles(display, s.image_gc, 0, 0, &clip, 1, Unsorted);
    }
    copy_cube(s, win);
    XSetForeground(display, s.image_gc, s.swatch_pixel);
    XFillRectangle(display, target, s.image_gc, s.swatch.left, s.swatch.top,
                   static_cast<unsigned>(s.swatch.right - s.swatch.left),
                   static_cast<unsigned>(s.swatch.bottom - s.swatch.top));
    XSetClipMask(display, s.image_gc, None);
}

// The order counts: the style decides how the cube and troughs are made, the range must be set
// before the positions, and draw_color reads the positions. The window is shown last, when its
// picture is ready.
void create(WINDOW win)
{
    DialogState& s = state.get();
    s.caller = static_cast<COLOR*>(reinterpret_cast<WINDOW_HEAD*>(win)->app_data);
    s.current = *s.caller & kRgbBits;
    s.palette = nullptr;
    zebk_vobj_get_palet(win, &s.palette);
    if (s.style == Style::none)
        s.style = choose_style(s);

    WINDOW red = control(win, kChannels[0].bar);
    RECT outer{};
    if (red != nullptr)
        zebk_vobj_get_outer_rect(red, &outer);
    const cube::Geometry g = cube::geometry(outer.right - outer.left);
    // The swatch lies right below the cube and is as wide as the red bar. For a bar 261 wide the
    // grid has 99 points and the picture is 160 high, so the swatch runs from 160 to 210.
    s.swatch = RECT{static_cast<short>(g.height), outer.left,
                    static_cast<short>(g.height + kSwatchHeight), outer.right};
    make_cube(s, win, g);

    for (const Channel& c : kChannels) {
        if (WINDOW bar = control(win, c.bar))
            zebk_sbar_set_range(bar, SBAR_CONTROL, 0, 255);
    }
    show_values(win, s.current);
    set_positions(win, s.current);
    make_troughs(s, win);
    draw_color(win, s.style);
    zebk_vobj_set_visible(win, TRUE);
}

// The colour under the point of the cube's picture, read from the picture itself: the window
// may lie partly off the screen, where the server has no pixels to give.
void pick(WINDOW win, POINT where)
{
    DialogState& s = state.get();
    // Clicks outside the picture are ignored, which also keeps XGetImage within the pixmap; a
    // rectangle beyond it would be an X protocol error.
    if (s.image == 0 || where.h < 0 || where.v < 0 || where.h >= s.width || where.v >= s.height)
        return;
    Display* display = zeb_display;
    XImage* image = XGetImage(display, s.image, where.h, where.v, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return;
    XColor color{};
    color.pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Asks the colormap what the pixel stands for, so the same code serves real colours, fixed
    // colours and the animated cells.
    XQueryColor(display, DefaultColormap(display, DefaultScreen(display)), &color);
    const unsigned long rgb = (static_cast<unsigned long>(color.red / kChannelScale) << 16) |
                              (static_cast<unsigned long>(color.green / kChannelScale) << 8) |
                              static_cast<unsigned long>(color.blue / kChannelScale);
    set_positions(win, rgb);
    s.current = rgb;
    show_values(win, rgb);
    // With animated cells the swatch keeps its cell and the cell gets the new colour. Otherwise
    // the picked pixel already shows that colour and is used directly.
    if (s.style == Style::cells) {
        color.pixel = s.cells[kSwatchCell];
        color.flags = DoRed | DoGreen | DoBlue;
        XStoreColor(display, DefaultColormap(display, DefaultScreen(display)), &color);
    } else {
        s.swatch_pixel = color.pixel;
    }
    repaint(win, nullptr);
}

// Runs for each scroll event. draw_color comes before the update below, because it sets the pixel
// that repaint fills the swatch with.
void scrolled(WINDOW win)
{
    DialogState& s = state.get();
    s.current = positions(win);
    draw_color(win, s.style);
    show_values(win, s.current);
    // The swatch at once, not when the server gets round to an exposure.
    zebk_dwin_set_clip(win, &s.swatch);
    EVENT update{};
    update.type = E_UPDATE;
    update.v.update.rect = s.swatch;
    zebk_win_dispatch_event(win, &update);
    // Dispatching an event can run code that destroys the window, so it is checked before it is
    // used again.
    if (zeb::is_live_window(win))
        zebk_dwin_set_clip(win, nullptr);
}

// Releases what create() made, except the trough context, and clears the handles so that the next
// dialog starts afresh.
void destroyed()
{
    DialogState& s = state.get();
    Display* display = zeb_display;
    // Must come before the style is reset, as the style is the only record that the cells were
    // allocated.
    if (s.style == Style::cells)
        XFreeColors(display, DefaultColormap(display, DefaultScreen(display)), s.cells, 4, 0);
    zeb::zebki_pmap_free_xpixmap(s.image);
    s.image = 0;
    for (Pixmap& mask : s.masks) {
        if (mask != 0)
            XFreePixmap(display, mask);
        mask = 0;
    }
    for (Pixmap& trough : s.troughs) {
        zeb::zebki_pmap_free_xpixmap(trough);
        trough = 0;
    }
    for (GC* gc : {&s.image_gc, &s.mask_gc}) {
        if (*gc != nullptr)
            XFreeGC(display, *gc);
        *gc = nullptr;
    }
    // Makes the next create() choose a style, and allocate cells, anew.
    s.style = Style::none;
    for (int i = 0; i < cube::kFaces; ++i)
        s.cells[i] = 0;
    s.caller = nullptr;
}

}  // namespace

namespace zeb {

// E_CREATE builds the dialog, scroll and mouse events change the current colour, and E_DESTROY
// releases the resources. The colour reaches the caller's word only through the OK button.
long zebxi_color_sel_eh(WINDOW win, EVENT* event)
{
    if (event->type > kLastHandledEvent)
        return 0;
    switch (event->type) {
        case E_CREATE:
            create(win);
            return 0;
        case E_UPDATE:
            repaint(win, &event->v.update.rect);
            return 0;
        case E_MOUSE_UP:
            pick(win, event->v.mouse.where);
            return 0;
        case E_CONTROL: {
            const int type = event->v.ctl.ctl.ctl_type;
            if (type == WC_HSCROLL) {
                scrolled(win);
            } else if (type == WC_PUSHBUTTON) {
                DialogState& s = state.get();
                // Any other push button, like E_CLOSE, just destroys the window and leaves the
                // caller's word as it was.
                if (event->v.ctl.id == kOk && s.caller != nullptr)
                    *s.caller = s.current;
                zebk_vobj_destroy(win);
            }
            return 0;
        }
        case E_CLOSE:
            zebk_vobj_destroy(win);
            return 0;
        case E_DESTROY:
            destroyed();
            return 0;
        default:
            return 0;
    }
}

// The style is a number of the Style enum: 1 direct, 2 solid, 3 cells. Passing 3 requires that the
// four cells have been allocated, because their colormap entries are written. Without a cube image
// the call does nothing.
void zebxi_draw_color(WINDOW win, int style)
{
    draw_color(win, static_cast<Style>(style));
}

}  // namespace zeb

extern "C" {

// Returns TRUE only when the colour has changed and has been stored. A null pointer, a cancelled
// dialog or OK on the same 24-bit colour gives FALSE.
ZEB_API BOOLEAN zebk_dm_post_color_sel(COLOR* color, long)
{
    if (color == nullptr)
        return FALSE;
    // The dialog works on a copy so that the old and new colours can be compared. OK stores a bare
    // 24-bit value, hence the masks on both sides of that comparison.
    COLOR copy = *color;
    auto* screen = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_SCREEN_WINDOW));
    zebv_win_create_res(kColorDialog, screen, kEveryEvent, &zeb::zebxi_color_sel_eh, &copy);
    // The colour changes only when the user chose another one: OK on the colour shown keeps
    // the caller's word, standard-colour tag and all.
    if ((copy & kRgbBits) == (*color & kRgbBits))
        return FALSE;
    *color = copy;
    return TRUE;
}

}  // extern "C"
