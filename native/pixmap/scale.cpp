// A scaled pixmap is built one run of lines at a time with XCopyArea: each run of visible lines
// that take consecutive source lines is one copy, so an unscaled axis costs one copy and an
// enlarged one a copy per line.
#include "native/pixmap/scale.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <X11/Xlib.h>

#include "native/draw/gc.h"
#include "native/pixmap/error_trap.h"
#include "xm/app/startup.h"

namespace zeb {
namespace {

// Scaling makes many copies that can never leave a hole to expose; with graphics exposures on
// each would queue a NoExpose event. Scrolling needs them, so they come back at the end.
class QuietCopies {
public:
    explicit QuietCopies(GC gc) : gc_(gc) { XSetGraphicsExposures(zeb_display, gc_, False); }
    ~QuietCopies() { XSetGraphicsExposures(zeb_display, gc_, True); }
    QuietCopies(const QuietCopies&) = delete;
    QuietCopies& operator=(const QuietCopies&) = delete;

private:
    GC gc_;
};

// A pixmap of the current screen that is freed unless it is released to the caller; 0 when
// the server could not make it, which is asked at once, so that no pixmap that does not exist
// is freed.
class Scratch {
public:
    Scratch(const PixmapErrorTrap& trap, int width, int height)
        : pixmap_(XCreatePixmap(zeb_display, RootWindow(zeb_display, zeb_screen),
                                static_cast<unsigned>(width), static_cast<unsigned>(height),
                                static_cast<unsigned>(zeb_depth)))
    {
        if (trap.failed())
            pixmap_ = 0;
    }
    ~Scratch()
    {
        if (pixmap_ != 0)
            XFreePixmap(zeb_display, pixmap_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    XResourceId get() const { return pixmap_; }
    XResourceId release() { return std::exchange(pixmap_, 0); }

private:
    XResourceId pixmap_;
};

// The source lines that the visible lines of the axis take, first and last.
struct LineRange {
    int first;
    int count;
};

LineRange source_range(const AxisMap& axis)
{
    const int a = axis.source_line(0);
    const int b = axis.source_line(axis.visible_length - 1);
    return LineRange{std::min(a, b), std::abs(b - a) + 1};
}

// Copies the lines of one axis from the source into the target, each visible line i at line i.
// Along the other axis the band from `across` (in the source) of `across_length` lines lands
// at 0.
void copy_lines(XResourceId from, XResourceId to, GC gc, const AxisMap& axis, bool horizontal,
                int across, int across_length)
{
    int i = 0;
    while (i < axis.visible_length) {
        const int first = axis.source_line(i);
        int run = 1;
        while (i + run < axis.visible_length && axis.source_line(i + run) == first + run)
            ++run;
        const auto length = static_cast<unsigned>(run);
        const auto band = static_cast<unsigned>(across_length);
        if (horizontal)
            XCopyArea(zeb_display, from, to, gc, first, across, length, band, i, 0);
        else
            XCopyArea(zeb_display, from, to, gc, across, first, band, length, 0, i);
        i += run;
    }
}

}  // namespace

std::optional<ScaledPart> scale_pixmap(XResourceId source, const AxisMap& horizontal,
                                       const AxisMap& vertical)
{
    if (horizontal.plain() && vertical.plain())
        return ScaledPart{source, horizontal.source_line(0), vertical.source_line(0), false};

    GC gc = zebki_dwin_current_copy_gc();
    if (gc == nullptr)
        return std::nullopt;
    const QuietCopies quiet(gc);
    const PixmapErrorTrap trap;
    const LineRange columns = source_range(horizontal);
    const LineRange rows = source_range(vertical);
    const int width = horizontal.visible_length;
    const int height = vertical.visible_length;
    Scratch result(trap, width, height);
    if (result.get() == 0)
        return std::nullopt;

    if (horizontal.plain()) {
        copy_lines(source, result.get(), gc, vertical, false, columns.first, width);
    } else if (vertical.plain()) {
        copy_lines(source, result.get(), gc, horizontal, true, rows.first, height);
    } else {
        // Both axes scale: the axis whose first pass leaves the smaller intermediate goes
        // first, over only the source lines that the other axis will take.
        const bool columns_first =
            static_cast<long>(width) * rows.count <= static_cast<long>(columns.count) * height;
        if (columns_first) {
            const Scratch between(trap, width, rows.count);
            if (between.get() == 0)
                return std::nullopt;
            copy_lines(source, between.get(), gc, horizontal, true, rows.first, rows.count);
            AxisMap shifted = vertical;
            shifted.source_start -= rows.first;
            copy_lines(between.get(), result.get(), gc, shifted, false, 0, width);
        } else {
            const Scratch between(trap, columns.count, height);
            if (between.get() == 0)
                return std::nullopt;
            copy_lines(source, between.get(), gc, vertical, false, columns.first, columns.count);
            AxisMap shifted = horizontal;
            shifted.source_start -= columns.first;
            copy_lines(between.get(), result.get(), gc, shifted, true, 0, height);
        }
    }
    if (trap.failed())
        return std::nullopt;
    return ScaledPart{result.release(), 0, 0, true};
}

}  // namespace zeb
