// Raw Xlib: the floor for start-up and drawing. Needs a 24-bit TrueColor screen.
// Usage: xlib start|draw
#include <cstdint>
#include <cstring>

#include <X11/Xutil.h>

#include "bench.h"

using namespace bench;

namespace {

constexpr unsigned long kBlack = 0x000000, kWhite = 0xffffff;

struct Canvas {
    Display* display;
    Window window;
    GC pen;    // outlines, lines and text
    GC brush;  // fills
};

// Maps a window and returns once it has been exposed.
Canvas open_canvas(int width, int height)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0,
                                        kBlack, kWhite);
    XGCValues values{};
    values.foreground = kBlack;
    values.font = XLoadFont(display, "fixed");
    GC pen = XCreateGC(display, window, GCForeground | GCFont, &values);
    GC brush = XCreateGC(display, window, 0, nullptr);
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    XEvent event;
    XWindowEvent(display, window, ExposureMask, &event);
    return {display, window, pen, brush};
}

// Xlib has no menus, so the bar is only painted.
void start()
{
    const Canvas c = open_canvas(kWindowWidth, kWindowHeight);
    XSetForeground(c.display, c.brush, 0xc0c0c0);
    XFillRectangle(c.display, c.window, c.brush, 0, 0, kWindowWidth, 25);
    int x = 10;
    for (const char* title : kMenus) {
        XDrawString(c.display, c.window, c.pen, x, 17, title, std::strlen(title));
        x += 50;
    }
    report_start(c.display);
}

// Filled rectangles with a black outline, cycling through `colours` fills.
// Passing c.brush as `outline` makes one GC switch colour twice per rectangle.
void rectangles(const Canvas& c, GC outline, int colours)
{
    for (int i = 0; i < kShapes; ++i) {
        const Point p = origin(i);
        XSetForeground(c.display, c.brush, colour(i % colours));
        XFillRectangle(c.display, c.window, c.brush, p.x, p.y, kRectSize, kRectSize);
        XSetForeground(c.display, outline, kBlack);
        XDrawRectangle(c.display, c.window, outline, p.x, p.y, kRectSize - 1, kRectSize - 1);
    }
}

// XPutImage twice over: packing RGB into pixels at each draw, which is the work
// fl_draw_image does, and sending pixels that are already packed.
void images(const Canvas& c)
{
    const std::vector<unsigned char> rgb = rgb_image();
    std::vector<std::uint32_t> pixels(kCanvasWidth * kCanvasHeight);
    XImage* image =
        XCreateImage(c.display, DefaultVisual(c.display, 0), 24, ZPixmap, 0,
                     reinterpret_cast<char*>(pixels.data()), kCanvasWidth, kCanvasHeight, 32, 0);
    const auto put = [&] {
        XPutImage(c.display, c.window, c.pen, image, 0, 0, 0, 0, kCanvasWidth, kCanvasHeight);
    };
    measure(c.display, "image-rgb", [&] {
        for (int n = 0; n < kImageDraws; ++n) {
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
            put();
        }
    });
    measure(c.display, "image-packed", [&] {
        for (int n = 0; n < kImageDraws; ++n)
            put();
    });
    image->data = nullptr;  // owned by `pixels`
    XDestroyImage(image);
}

void draw()
{
    const Canvas c = open_canvas(kCanvasWidth, kCanvasHeight);
    images(c);
    measure(c.display, "rects-16-colours", [&] { rectangles(c, c.brush, 16); });
    measure(c.display, "rects-16-colours-2gc", [&] { rectangles(c, c.pen, 16); });
    measure(c.display, "rects-constant", [&] { rectangles(c, c.brush, 1); });
    measure(c.display, "rects-constant-2gc", [&] { rectangles(c, c.pen, 1); });
    measure(c.display, "lines", [&] {
        for (int i = 0; i < kShapes; ++i) {
            const Point from = origin(i);
            const Point to = line_end(i);
            XDrawLine(c.display, c.window, c.pen, from.x, from.y, to.x, to.y);
        }
    });
    measure(c.display, "strings", [&] {
        for (int i = 0; i < kStrings; ++i)
            XDrawString(c.display, c.window, c.pen, origin(i).x, origin(i).y, kString,
                        kStringLength);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string workload = argc == 2 ? argv[1] : "";
    if (workload == "start")
        start();
    else if (workload == "draw")
        draw();
    else
        fail("usage: xlib start|draw");
    hold_if_asked();
}
