// Loading fonts into the cache and the drawing contexts, their widths and metrics against
// plain Xlib, UTF-8 text through font sets, and two screens of different depths.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "core/font/font_info.h"
#include "native/draw/gc.h"
#include "native/font/xfont.h"
#include "native/screen/screen.h"
#include "tests/support/errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "xm/app/startup.h"
#include "xm/window/task_window.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/font.h"
#include "zeb/win.h"

namespace {

zeb_native_font& native(FONT font)
{
    zeb_native_font* n = zeb::native_font(font);
    if (n == nullptr)
        std::abort();
    return *n;
}

using zeb::test::ErrorCapture;
using zeb::test::RunningToolkit;
using zeb::test::ToolkitOptions;

constexpr MSG_ID kFailedToFindFont = 0x01530004;
constexpr char kText[] = "The quick brown fox, 0123!";

ToolkitOptions bare_server()
{
    ToolkitOptions options;
    options.server.window_manager = false;
    return options;
}

// Ignores its events; the window that uses it is only needed for the screen it stands on.
long quiet_handler(WINDOW, EVENT*)
{
    return 0;
}

struct Look {
    const char* family;
    long style;
    long size;
};

// Sets only what the font asks for and the window it is for. The caller owns the font and destroys
// it.
FONT font_for(WINDOW win, const Look& look)
{
    FONT f = zebv_font_create();
    zebv_font_set_family(f, look.family);
    zebv_font_set_style(f, look.style);
    zebv_font_set_size(f, look.size);
    zebv_font_set_win(f, win);
    return f;
}

// The font a drawing context holds, as Xlib keeps it.
Font gc_font(GC gc)
{
    XGCValues values{};
    XGetGCValues(zeb_display, gc, GCFont, &values);
    return values.font;
}

// Gives the id of the X font in the active cache entry, or None if nothing is loaded there. The
// cast holds for single X fonts; the UTF-8 test, which works with font sets, compares the pointer
// with null and does not come through here.
Font active_fid()
{
    const auto* loaded =
        static_cast<const XFontStruct*>(zebk_font_get_native(zebv_font_get_active_cached()));
    return loaded != nullptr ? loaded->fid : None;
}

// The same X font loaded by the test on the harness's own connection.
class XlibFont {
public:
    // XLoadQueryFont gives null for a name that matches no font, so get() can be null.
    XlibFont(Display* display, const char* name)
        : display_(display), font_(XLoadQueryFont(display, name))
    {
    }
    // Needs an open connection, so an object of this class has to be declared after the toolkit
    // whose observer display it uses.
    ~XlibFont()
    {
        if (font_ != nullptr)
            XFreeFont(display_, font_);
    }
    // A copy would free the same font a second time.
    XlibFont(const XlibFont&) = delete;
    XlibFont& operator=(const XlibFont&) = delete;
    XFontStruct* get() const { return font_; }

private:
    Display* display_;
    XFontStruct* font_;
};

TEST(FontLoad, WidthsAndMetricsAreThoseOfTheServersFont)
{
    RunningToolkit toolkit(bare_server());
    const Look looks[] = {{"system", FONT_STYLE_PLAIN, 12}, {"courier", FONT_STYLE_BOLD, 10},
                          {"times", FONT_STYLE_ITALIC, 18}, {"helvetica", FONT_STYLE_PLAIN, 24},
                          {"charter", FONT_STYLE_BOLD, 14}, {"fixed", FONT_STYLE_PLAIN, 10}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.family);
        FONT f = font_for(xm_task_win, look);
        // Measuring maps and loads the font, so it has to come before the name is read for the
        // comparison. A length of -1 means up to the terminating null.
        const int width = zebk_font_get_text_width(f, kText, -1);
        ASSERT_TRUE(zebv_font_is_mapped(f));
        XlibFont plain(toolkit.observer(), native(f).name);
        ASSERT_NE(plain.get(), nullptr);
        // sizeof counts the terminating null, which is taken off again: 26 characters are
        // measured.
        EXPECT_EQ(width, XTextWidth(plain.get(), kText, sizeof kText - 1));
        EXPECT_EQ(zebk_font_get_text_width(f, kText, 5), XTextWidth(plain.get(), kText, 5));
        // Starts at -1 so that the 0 expected below can only have been written by the call.
        int leading = -1;
        int ascent = 0;
        int descent = 0;
        zebk_font_get_metrics(f, &leading, &ascent, &descent);
        EXPECT_EQ(leading, 0);
        EXPECT_EQ(ascent, plain.get()->ascent);
        EXPECT_EQ(descent, plain.get()->descent);
        // Measuring also leaves the font in the drawing context, so text drawn next has the width
        // just measured.
        EXPECT_EQ(gc_font(zeb_draw_gc), active_fid());
        zebv_font_destroy(f);
    }
}

TEST(FontLoad, MoreFontsThanTheCacheHoldsAreLoadedAgainAndTheContextFollows)
{
    // The attribute is set ahead of the toolkit because the cache gets its capacity at start-up.
    zebk_vobj_set_attr(nullptr, ATTR_FONT_CACHE_SIZE, 4);
    RunningToolkit toolkit(bare_server());
    ASSERT_EQ(zeb::font_info().capacity, 4);
    std::vector<FONT> fonts;
    for (long size : {8, 10, 12, 14, 18, 24})
        fonts.push_back(font_for(xm_task_win, {"helvetica", FONT_STYLE_PLAIN, size}));

    // Six fonts share four entries, so at least two are out of the cache when the second round
    // begins and have to be loaded again.
    for (int round = 0; round < 2; ++round) {
        for (FONT f : fonts) {
            SCOPED_TRACE(zebv_font_get_size(f));
            ASSERT_TRUE(zebv_font_make_ready(f));
            EXPECT_LE(zeb::font_info().used, 4);
            // The active entry must describe the font just asked for, and the context must hold
            // that entry's X font; a reused entry could satisfy one without the other.
            EXPECT_TRUE(zebv_font_compare_native_desc(zebv_font_get_active_cached(), f));
            EXPECT_EQ(gc_font(zeb_draw_gc), active_fid());
            XlibFont plain(toolkit.observer(), native(f).name);
            EXPECT_EQ(zebk_font_get_text_width(f, kText, -1),
                      XTextWidth(plain.get(), kText, sizeof kText - 1));
        }
    }
    for (FONT f : fonts)
        zebv_font_destroy(f);
}

TEST(FontLoad, ARefilledSlotIsLoadedIntoTheContextAgain)
{
    RunningToolkit toolkit(bare_server());
    FONT small = font_for(xm_task_win, {"courier", FONT_STYLE_PLAIN, 10});
    FONT large = font_for(xm_task_win, {"courier", FONT_STYLE_PLAIN, 24});
    ASSERT_TRUE(zebv_font_make_ready(small));
    // Emptying the cache puts the next font into the slot that was active.
    zebv_font_clear_cache();
    ASSERT_TRUE(zebv_font_make_ready(large));
    // The large font now sits in the entry the small one had. The entry alone therefore does not
    // tell that the font changed, and the context has to be given the new X font all the same.
    EXPECT_EQ(zebv_font_get_active_cached(), zeb::font_info().fonts[0]);
    EXPECT_EQ(gc_font(zeb_draw_gc), active_fid());
    zebv_font_destroy(small);
    zebv_font_destroy(large);
}

TEST(FontLoad, AFontTheServerCannotLoadIsReportedAndTheContextKeepsItsFont)
{
    RunningToolkit toolkit(bare_server());
    FONT good = font_for(xm_task_win, {"times", FONT_STYLE_PLAIN, 12});
    ASSERT_TRUE(zebv_font_make_ready(good));
    // Noted before the failing load, to show afterwards that the context was left alone.
    const Font held = gc_font(zeb_draw_gc);

    FONT bad = font_for(xm_task_win, {"times", FONT_STYLE_PLAIN, 12});
    zebv_font_set_native_desc(bad, "X1101/nobody/nothing/medium/r/normal//*/120/*/*/p/*/iso8859/1");
    native(bad).verified = 1;  // as if the server had listed it a moment ago
    // Starts listening only now, so the message list below holds nothing from mapping the good
    // font.
    ErrorCapture errors;
    EXPECT_FALSE(zebk_font_load(bad));
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kFailedToFindFont});
    EXPECT_EQ(gc_font(zeb_draw_gc), held);
    zebv_font_destroy(good);
    zebv_font_destroy(bad);
}

TEST(FontLoad, UtfEightTextIsMeasuredThroughFontSets)
{
    // XCreateFontSet and the Xmb calls work in the current locale, so it must be in place before
    // the toolkit or the test makes a font set.
    setenv("LC_ALL", "C.UTF-8", 1);
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    // Multibyte handling is chosen at start-up, so the attribute precedes the toolkit.
    zebk_vobj_set_attr(nullptr, ATTR_MULTIBYTE, 1);
    RunningToolkit toolkit(bare_server());
    ASSERT_EQ(zeb_mb_aware, TRUE);

    const char text[] = "Grüße, Ĉu ŝi?";
    for (const Look& look : {Look{"system", FONT_STYLE_PLAIN, 12}, Look{"fixed", 0, 10}}) {
        SCOPED_TRACE(look.family);
        FONT f = font_for(xm_task_win, look);
        const int width = zebk_font_get_text_width(f, text, -1);
        ASSERT_NE(zebk_font_get_native(zebv_font_get_active_cached()), nullptr);
        // The name leaves the charset open, so that the set takes every charset it can.
        EXPECT_EQ(zeb::xlfd::field(native(f).name, 12), "*");

        char** missing = nullptr;
        int missing_count = 0;
        char* fallback = nullptr;
        XFontSet plain =
            XCreateFontSet(toolkit.observer(), native(f).name, &missing, &missing_count, &fallback);
        // Charsets without a font are listed here but are no failure; only a null set is.
        XFreeStringList(missing);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(width, XmbTextEscapement(plain, text, sizeof text - 1));
        // Counts are characters: "Grü" is four bytes.
        EXPECT_EQ(zebk_font_get_text_width(f, text, 3), XmbTextEscapement(plain, text, 4));
        XFontStruct** fonts = nullptr;
        char** names = nullptr;
        // The arrays belong to the font set: they are not freed on their own and must not be read
        // after XFreeFontSet.
        const int count = XFontsOfFontSet(plain, &fonts, &names);
        int ascent = 0;
        int descent = 0;
        for (int i = 0; i < count; ++i) {
            // A line can mix fonts of the set, so its height needs the largest ascent and the
            // largest descent, which may come from different fonts.
            ascent = std::max(ascent, fonts[i]->ascent);
            descent = std::max(descent, fonts[i]->descent);
        }
        int got_ascent = 0;
        int got_descent = 0;
        // The leading is not wanted here, and null may stand in its place.
        zebk_font_get_metrics(f, nullptr, &got_ascent, &got_descent);
        EXPECT_EQ(got_ascent, ascent);
        EXPECT_EQ(got_descent, descent);
        XFreeFontSet(toolkit.observer(), plain);
        zebv_font_destroy(f);
    }
}

TEST(FontLoad, ScreensOfDepthTwentyFourAndEightEachGetTheFontLoadedForThem)
{
    ToolkitOptions options = bare_server();
    // An X drawing context serves only drawables of its own screen and depth, so each screen has a
    // context that must be given the font separately.
    options.server.screens = {{400, 300, 24}, {400, 300, 8}};
    options.multi_screen = true;
    RunningToolkit toolkit(options);
    ASSERT_EQ(zeb::zebxi_multih_get_num_screens(), 2);
    // Takes effect on the windows created next, so it comes before the second window. Screens are
    // counted from 1.
    zebk_vobj_set_attr(nullptr, ATTR_CREATION_SCREEN, 2);
    WINDOW second = zebk_win_create(W_DOC, nullptr, "Second", 0, xm_task_win, WIN_FLAG_NO_MENUBAR,
                                    0, quiet_handler, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(zeb::zebxi_screen_handle_of_window(second), 2);

    FONT first_times = font_for(xm_task_win, {"times", FONT_STYLE_PLAIN, 14});
    FONT second_times = font_for(second, {"times", FONT_STYLE_PLAIN, 14});
    FONT second_courier = font_for(second, {"courier", FONT_STYLE_BOLD, 12});
    const auto held = [](int screen) { return gc_font(zeb::screen_record(screen)->draw_gc); };

    ASSERT_TRUE(zebv_font_make_ready(first_times));
    const Font times = active_fid();
    EXPECT_EQ(held(1), times);
    // The same cached font, now for the other screen's context.
    ASSERT_TRUE(zebv_font_make_ready(second_times));
    EXPECT_EQ(active_fid(), times);
    // Font ids belong to the connection and not to a screen, so both contexts can hold the same
    // one.
    EXPECT_EQ(held(2), times);
    ASSERT_TRUE(zebv_font_make_ready(second_courier));
    const Font courier = active_fid();
    EXPECT_NE(courier, times);
    EXPECT_EQ(held(2), courier);
    // Loading for the second screen must not disturb what the first one's context holds.
    EXPECT_EQ(held(1), times);
    ASSERT_TRUE(zebv_font_make_ready(first_times));
    // The previous call made Times the active cached font again, while the second screen's context
    // still holds Courier. Being active is thus no proof that this context has the font; what each
    // context holds must be tracked by screen.
    ASSERT_TRUE(zebv_font_make_ready(second_times));
    EXPECT_EQ(held(2), times);

    for (FONT f : {first_times, second_times, second_courier})
        zebv_font_destroy(f);
}

}  // namespace
