// The print window's tools: each setter keeps the value and writes it for the prolog.
#include "print/tools.h"

#include "core/error/report.h"
#include "print/document.h"
#include "print/fonts.h"
#include "zeb/app.h"

namespace {

constexpr const char* kBrushNames[] = {"solid", "hollow", "solid", "horz",     "vert",
                                       "fdiag", "bdiag",  "cross", "diagcross"};

const char* brush_name(int pattern)
{
    if (pattern < PATTERN_HOLLOW || pattern > PATTERN_DIAGCROSS)
        return "solid";
    return kBrushNames[pattern];
}

// The pen style's operand; NULL for a style the driver does not know.
const char* style_operand(int style)
{
    switch (style) {
        case PEN_STYLE_SOLID:
            return "1";
        case PEN_STYLE_DOTTED:
            return "2";
        case PEN_STYLE_DASHED:
            return "3";
        default:
            return nullptr;
    }
}

const char* pattern_operand(int pattern)
{
    if (pattern == PATTERN_HOLLOW)
        return "0";
    return pattern == PATTERN_RUBBER ? "2" : "1";
}

void put_color(zeb::PrintWindow& pw, const char* name, COLOR color)
{
    char r[8];
    char g[8];
    char b[8];
    zeb::put(pw, "/%s [%s %s %s] def\n", name, zeb::fract((color >> 16) & 0xFF, r),
             zeb::fract((color >> 8) & 0xFF, g), zeb::fract(color & 0xFF, b));
}

zeb::PrintWindow* checked(zeb::PrintWindow* p)
{
    return zeb::live_print_window(p);
}

void write_pen(zeb::PrintWindow& pw)
{
    const CPEN& pen = pw.tools.pen;
    const char* style = style_operand(pen.style);
    ZEB_REQUIRE(style != nullptr, 0x34E6A6);
    if (!zeb::writes(pw))
        return;
    zeb::put(pw, "%d pw\n", pen.width > 0 ? pen.width : 1);
    zeb::put(pw, "%s %s psp\n", style, pattern_operand(pen.pattern));
    put_color(pw, "pen_rgb", pen.color);
}

void write_brush(zeb::PrintWindow& pw)
{
    if (!zeb::writes(pw))
        return;
    zeb::put(pw, "brush_%s\n", brush_name(pw.tools.brush.pattern));
    put_color(pw, "brush_rgb", pw.tools.brush.color);
}

void write_color(zeb::PrintWindow& pw, const char* name, COLOR color)
{
    if (zeb::writes(pw))
        put_color(pw, name, color);
}

void write_opaque(zeb::PrintWindow& pw, BOOLEAN opaque)
{
    const bool on = opaque != 0;
    if (on == ((pw.flags & zeb::kOpaqueText) != 0))
        return;
    pw.flags ^= zeb::kOpaqueText;
    if (zeb::writes(pw))
        zeb::put(pw, "/opaque_text %s def\n", on ? "true" : "false");
}

}  // namespace

namespace zeb {

CTOOLS default_print_tools()
{
    CTOOLS tools{};
    zebv_app_get_default_ctools(&tools);
    return tools;
}

void write_tools(PrintWindow& pw)
{
    write_pen(pw);
    write_brush(pw);
    write_color(pw, "fore_rgb", pw.tools.fore_color);
    write_color(pw, "back_rgb", pw.tools.back_color);
    write_opaque(pw, pw.tools.opaque_text);
}

void zebvi_pr_set_cpen(PrintWindow* p, const CPEN* pen)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && pen != nullptr, 0x34E684);
    pw->tools.pen = *pen;
    write_pen(*pw);
}

void zebvi_pr_set_cbrush(PrintWindow* p, const CBRUSH* brush)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && brush != nullptr, 0x34E685);
    pw->tools.brush = *brush;
    write_brush(*pw);
}

void zebvi_pr_set_draw_mode(PrintWindow* p, int mode)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E686);
    pw->tools.mode = mode;
}

void zebvi_pr_set_fore_color(PrintWindow* p, COLOR color)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E687);
    pw->tools.fore_color = color;
    write_color(*pw, "fore_rgb", color);
}

void zebvi_pr_set_back_color(PrintWindow* p, COLOR color)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E688);
    pw->tools.back_color = color;
    write_color(*pw, "back_rgb", color);
}

void zebvi_pr_set_opaque_text(PrintWindow* p, BOOLEAN opaque)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E689);
    pw->tools.opaque_text = opaque;
    write_opaque(*pw, opaque);
}

void zebvi_pr_set_draw_ctools(PrintWindow* p, const CTOOLS* tools)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && tools != nullptr, 0x34E68A);
    pw->tools = *tools;
    write_tools(*pw);
}

void zebvi_pr_get_draw_ctools(PrintWindow* p, CTOOLS* tools)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && tools != nullptr, 0x34E68B);
    *tools = pw->tools;
}

CTOOLS* zebvi_get_pr_ctools(PrintWindow* p)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E68C, nullptr);
    return &pw->tools;
}

void zebvi_pr_move_to(PrintWindow* p, POINT point)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E68D);
    pw->current_point = point;
    if (writes(*pw))
        put(*pw, "%d %ld mv\n", point.h, flip(*pw, point.v));
}

void zebvi_pr_set_clip(PrintWindow* p, const RECT* rect)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && rect != nullptr, 0x34E68E);
    pw->clip = *rect;
    if (!writes(*pw))
        return;
    put(*pw, "grestore gsave\n");
    put(*pw, "%d %d %d %ld sc\n", rect->right - rect->left, rect->bottom - rect->top, rect->left,
        flip(*pw, rect->bottom));
    // The restore dropped the font with the rest of the graphics state.
    write_current_font(*pw);
    write_tools(*pw);
    put(*pw, "%d %ld mv\n", pw->current_point.h, flip(*pw, pw->current_point.v));
}

void zebvi_pr_get_clip(PrintWindow* p, RECT* rect)
{
    PrintWindow* pw = checked(p);
    ZEB_REQUIRE(pw != nullptr && rect != nullptr, 0x34E68F);
    *rect = pw->clip;
}

}  // namespace zeb
