// The HTML view on a real display: pages and their images from another directory, links
// followed by real clicks, the address intercept and the hand-over to the browser.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include <X11/Intrinsic.h>
#include <XmHTML/XmHTML.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/window/record.h"
#include "native/html/gif_decoder.h"
#include "native/html/html.h"
#include "native/xt/arguments.h"
#include "tests/native/html/image_files.h"
#include "tests/support/scratch_dir.h"
#include "tests/xm/support/running_toolkit.h"
#include "tests/xm/support/shown_window.h"
#include "zeb/ctl.h"
#include "zeb/html.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

using zeb::test::Picture;
using zeb::test::pump_until;
using zeb::test::Rgb;
namespace xt = zeb::xt;

constexpr int kWidth = 420;
constexpr int kHeight = 300;
// Lets a test ask the window whether the view still exists once its handle may no longer be used.
constexpr int kViewId = 7;

constexpr xt::Resource<XmImageGifProc> decode_gif_proc{"decodeGIFProc"};
constexpr xt::Resource<Pixel> anchor_foreground{"anchorForeground"};

// The colours of the top and bottom halves of each image.
// None is the colour of a link.
constexpr Rgb kPlainTop{255, 0, 0}, kPlainBottom{0, 0, 160};
constexpr Rgb kInterlacedTop{0, 255, 0}, kInterlacedBottom{160, 0, 160};
constexpr Rgb kPngTop{255, 255, 0}, kPngBottom{0, 160, 160};
constexpr int kImageWidth = 24;
constexpr int kImageHeight = 18;

// Nothing sets this back to zero, so the exact counts expected below hold when a test has a
// process to itself. The same goes for xt_warnings and interception.
int gif_images_started = 0;

// Our decoder, counted: the widget shows GIFs with a decoder of its own when it has none.
int counting_decoder(XmHTMLGIFStream* stream)
{
    // The decoder is called several times for one image, but only once in this state, so this
    // counts images and not calls.
    if (stream->state == GIF_STREAM_INIT)
        ++gif_images_started;
    return zeb::decode_gif_image(stream);
}

Picture halves(Rgb top, Rgb bottom)
{
    // Pixels go in row by row from the top. Of the 18 rows, 0 to 8 take the first colour and 9 to
    // 17 the second.
    Picture picture{kImageWidth, kImageHeight, {}};
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x)
            picture.pixels.push_back(y < kImageHeight / 2 ? top : bottom);
    }
    return picture;
}

std::string current_directory()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

std::string url_of(WINDOW view)
{
    char buffer[1024];
    zebk_html_get_url(view, buffer, sizeof buffer);
    return buffer;
}

// The bounds start inside out, so that the first pixel found sets all four. Until then only count
// means anything. Pixels at x 3 and 5 give left 3, right 6 and width 3.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // right and bottom exclusive
    int count = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

Box box_of(const zeb::test::Pixels& pixels, unsigned long value)
{
    Box box;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y) != value)
                continue;
            ++box.count;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

// An image is shown whole and upright when each half fills its own rectangle, the bottom one
// right under the top one.
::testing::AssertionResult shown_whole(const zeb::test::Pixels& pixels, Rgb top, Rgb bottom)
{
    const Box t = box_of(pixels, top.pixel());
    const Box b = box_of(pixels, bottom.pixel());
    // Each half is 24 by 9, so 216 pixels inside a box of that size leave no gap. Because bottom
    // is exclusive, the lower half starts exactly at the upper one's bottom.
    const int half = kImageHeight / 2;
    if (t.count == kImageWidth * half && t.width() == kImageWidth && t.height() == half &&
        b.count == kImageWidth * half && b.width() == kImageWidth && b.height() == half &&
        b.left == t.left && b.top == t.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "top " << t.count << " at " << t.left << "," << t.top << " " << t.width() << "x"
           << t.height() << ", bottom " << b.count << " at " << b.left << "," << b.top << " "
           << b.width() << "x" << b.height();
}

// Builds a small site on disk, then an HTML view that fills a real window. Tests load pages by
// address, click with the real pointer and pump events until the result shows. The process stays
// in a directory outside the site, so a page or image that is found was resolved against its page
// and not against the current directory.
class HtmlView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The images are written with netpbm; without it the test is skipped before its body runs.
        if (!zeb::test::netpbm_present())
            GTEST_SKIP() << "netpbm is not installed";
        site_ = scratch_.at("site");
        scratch_.dir("site");
        scratch_.dir("site/sub");
        scratch_.dir("elsewhere");
        // Each page has at most one link, because click_link aims at the middle of everything in
        // the link colour.
        scratch_.file("site/index.html",
                      "<html><body><a href=\"sub/page.html\">FORWARD LINK</a></body></html>");
        // The space in this address shows whether the browser gets it as one argument or two.
        scratch_.file("site/web.html",
                      "<html><body><a href=\"http://example.invalid/a b\">WEB LINK</a></body>"
                      "</html>");
        scratch_.file("site/sub/page.html",
                      "<html><head><title>Sub page</title></head><body>"
                      "<a href=\"../index.html\">BACK LINK</a><br>"
                      "<img src=\"plain.gif\"> <img src=\"interlaced.gif\"> "
                      "<img src=\"opaque.png\"></body></html>");
        scratch_.file("site/sub/broken.html", "<html><body><img src=\"broken.gif\"></body></html>");
        ASSERT_TRUE(write_image(halves(kPlainTop, kPlainBottom), site_ + "/sub/plain.gif"));
        ASSERT_TRUE(write_image(halves(kInterlacedTop, kInterlacedBottom),
                                site_ + "/sub/interlaced.gif", true));
        ASSERT_TRUE(write_image(halves(kPngTop, kPngBottom), site_ + "/sub/opaque.png"));
        // Makes sure that the file really is interlaced; otherwise the later check of that image
        // would prove nothing about interlacing.
        ASSERT_TRUE(zeb::test::read_gif(site_ + "/sub/interlaced.gif").interlaced);
        make_broken_gif();

        // Relative addresses start from the directory the view was made in, not the site's.
        ASSERT_EQ(::chdir(scratch_.at("elsewhere").c_str()), 0);
        // Asked of the system and not taken from scratch_, because getcwd returns a path with
        // symbolic links resolved, and later comparisons use getcwd too.
        home_ = current_directory();
        window_ = zeb::test::shown_window("HTML view", kWidth, kHeight);
        ASSERT_NE(window_, nullptr);
        // The last two values are the height and then the width, so the view covers the whole
        // window.
        const RECT where{0, 0, kHeight, kWidth};
        view_ = zebk_ctl_create(WC_HTML, &where, "", window_, 0, nullptr, kViewId);
        ASSERT_NE(view_, nullptr);
        widget_ = zeb::record(view_)->main_widget;
        // The view must have installed the decoder by itself. Only after that is checked does the
        // counting one, which passes every call on, take its place.
        ASSERT_EQ(xt::get(widget_, decode_gif_proc), &zeb::decode_gif_image);
        xt::set(widget_, decode_gif_proc, &counting_decoder);
    }

    void make_broken_gif() const
    {
        Picture noise{64, 64, {}};
        // All three channels repeat every 256 pixels, so the picture has 256 colours, the most a
        // GIF colour table can hold.
        for (int i = 0; i < 64 * 64; ++i)
            noise.pixels.push_back(Rgb{static_cast<std::uint8_t>(i * 37),
                                       static_cast<std::uint8_t>(i),
                                       static_cast<std::uint8_t>(i * 11)});
        const std::string whole = site_ + "/sub/whole.gif";
        ASSERT_TRUE(write_image(noise, whole));
        std::ifstream in(whole, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        // Only the first half of the bytes is written, so the data stops before the image is
        // complete. The unnamed stream closes at the end of this statement, which puts the file on
        // disk before any page asks for it.
        std::ofstream(site_ + "/sub/broken.gif", std::ios::binary)
            << data.substr(0, data.size() / 2);
    }

    zeb::test::Pixels shown() const
    {
        // Waits until the server has carried out the drawing requests sent so far; without it the
        // pixels read could be older than the page.
        XSync(XtDisplay(widget_), False);
        return zeb::test::read_pixels(zeb::test::client_of(window_), kWidth, kHeight);
    }

    // Clicks the first pixel of the page's link, found by its colour.
    void click_link() const
    {
        const unsigned long link = xt::get(widget_, anchor_foreground);
        Box box;
        // The link may not be drawn yet, so the window is read again until its colour appears. box
        // then holds the bounds from the last reading.
        ASSERT_TRUE(pump_until([&] {
            box = box_of(shown(), link);
            return box.count > 0;
        })) << "no link is shown";
        Display* observer = toolkit_.observer();
        Window child = 0;
        int x = 0;
        int y = 0;
        // The pointer is moved in root window coordinates, while the box is relative to the client
        // window. The point chosen is the middle of the box, and child is filled only because the
        // call demands it.
        XTranslateCoordinates(observer, zeb::test::client_of(window_), DefaultRootWindow(observer),
                              (box.left + box.right) / 2, (box.top + box.bottom) / 2, &x, &y,
                              &child);
        zeb::test::move_pointer(observer, 0, x, y);
        zeb::test::click(observer, 1);
    }

    bool goes_to(const std::string& page)
    {
        const std::string address = "file://" + site_ + "/" + page;
        return pump_until([&] { return url_of(view_) == address; });
    }

    // Members are destroyed in reverse order, so the toolkit goes away while the scratch directory
    // object still exists.
    zeb::test::ScratchDir scratch_;
    zeb::test::RunningToolkit toolkit_;
    std::string site_;
    std::string home_;
    WINDOW window_ = nullptr;
    WINDOW view_ = nullptr;
    Widget widget_ = nullptr;
};

TEST_F(HtmlView, PageElsewhereShowsItsImagesAndLinksLeadThereAndBack)
{
    // The scheme is accepted in capitals and reported in lower case.
    ASSERT_EQ(zebk_html_set_url(view_, ("FILE://" + site_ + "/index.html").c_str()), TRUE);
    EXPECT_EQ(url_of(view_), "file://" + site_ + "/index.html");
    EXPECT_EQ(current_directory(), home_);

    click_link();
    ASSERT_TRUE(goes_to("sub/page.html"));
    EXPECT_EQ(current_directory(), home_);
    zeb::test::Pixels pixels;
    // The bottom half of the PNG, the last image on the page, is the sign that drawing has got
    // that far. The lambda leaves its last reading in pixels for the three checks that follow.
    EXPECT_TRUE(pump_until([&] {
        pixels = shown();
        return box_of(pixels, kPngBottom.pixel()).count > 0;
    }));
    EXPECT_TRUE(shown_whole(pixels, kPlainTop, kPlainBottom)) << "plain GIF";
    EXPECT_TRUE(shown_whole(pixels, kInterlacedTop, kInterlacedBottom)) << "interlaced GIF";
    EXPECT_TRUE(shown_whole(pixels, kPngTop, kPngBottom)) << "PNG";
    // One start for each of the two GIFs; the PNG does not go through this decoder.
    EXPECT_EQ(gif_images_started, 2);
    char title[64];
    zeb::zebxi_html_get_title(view_, title, sizeof title);
    EXPECT_STREQ(title, "Sub page");

    click_link();
    EXPECT_TRUE(goes_to("index.html"));
    EXPECT_EQ(current_directory(), home_);
}

// Global because an Xt warning handler receives the message and no pointer to data of ours.
std::string xt_warnings;

void record_warning(String message)
{
    xt_warnings += message;
}

// Where the view's vertical scroll bar stands.
int scrolled(Widget view)
{
    // The asterisk matches at any depth, so the bar is found wherever the widget nests it. With no
    // bar the result is -1, which cannot be mistaken for 0, the top of the page.
    Widget bar = XtNameToWidget(view, "*verticalScrollBar");
    int value = -1;
    if (bar != nullptr)
        XtVaGetValues(bar, XmNvalue, &value, nullptr);
    return value;
}

TEST_F(HtmlView, AnAnchorInTheAddressScrollsItsTargetIntoView)
{
    std::string page = "<html><body>";
    // The 300 paragraphs are far taller than the 300 pixels of the window, so END can only come
    // into view by scrolling.
    for (int i = 0; i < 300; ++i)
        page += "<p>line " + std::to_string(i) + "</p>";
    page += "<a name=\"end\">END</a></body></html>";
    scratch_.file("site/long.html", page);

    ASSERT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/long.html").c_str()), TRUE);
    // Without an anchor the page stands at its top, so the later movement must come from "#end".
    EXPECT_EQ(scrolled(widget_), 0);
    ASSERT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/long.html#end").c_str()), TRUE);
    EXPECT_TRUE(pump_until([&] { return scrolled(widget_) > 0; }));
}

TEST_F(HtmlView, TruncatedGifDoesNotHang)
{
    // The widget says that the image is short; that is all it may do.
    XtAppSetWarningHandler(XtWidgetToApplicationContext(widget_), record_warning);
    // Without an end the decoder would be asked for ever; the alarm ends the test instead.
    ::alarm(60);
    // The load still succeeds: the page becomes current even though its image is short. The
    // decoder starts once, and the warning must name the file.
    ASSERT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/sub/broken.html").c_str()), TRUE);
    EXPECT_EQ(gif_images_started, 1);
    EXPECT_NE(xt_warnings.find("broken.gif"), std::string::npos) << xt_warnings;
    EXPECT_EQ(url_of(view_), "file://" + site_ + "/sub/broken.html");
    ::alarm(0);
}

TEST_F(HtmlView, LoadsThatCannotWorkLeaveTheViewAlone)
{
    // A page must be showing first, so that each refusal can be seen to leave it in place.
    ASSERT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/index.html").c_str()), TRUE);
    scratch_.dir("site/folder.html");
    // Opening a pipe that nobody writes to would normally block, so this case would hang if the
    // view simply opened the file.
    ASSERT_EQ(::mkfifo((site_ + "/pipe.html").c_str(), 0600), 0);
    // An endless device behind an ordinary name: a view that read until the end of the file would
    // never return.
    scratch_.link("/dev/zero", "site/zero.html");
    const std::string deep = scratch_.dir_of_length(300);
    // This file does exist, so its refusal comes from the length of the path and not from a
    // missing page.
    std::ofstream(deep + "/deep.html") << "<p>deep</p>";
    const std::string cases[] = {
        "file://" + site_ + "/folder.html",
        "file://" + site_ + "/pipe.html",
        "file://zero.html",
        "file:///dev/zero",
        "file://missing.html",
        "file://sub/" + std::string(256, 'n') + ".html",
        "file://" + deep + "/deep.html",
        // The address would not fit with its anchor; it is refused, never cut.
        "file://index.html#" + std::string(1000, 'a'),
    };
    for (const std::string& address : cases) {
        // Long addresses are cut to 80 characters in the failure message only; the view gets the
        // whole one.
        EXPECT_EQ(zebk_html_set_url(view_, address.c_str()), FALSE) << address.substr(0, 80);
        EXPECT_EQ(url_of(view_), "file://" + site_ + "/index.html");
        EXPECT_EQ(current_directory(), home_);
    }
    // A relative address still starts from the page shown.
    EXPECT_EQ(zebk_html_set_url(view_, "file://sub/page.html#x"), TRUE);
    EXPECT_EQ(url_of(view_), "file://" + site_ + "/sub/page.html#x");
}

TEST_F(HtmlView, AnHttpLinkGoesToTheBrowserAsOneArgument)
{
    // The script records the number of arguments and the first one. It writes to a ".part" file
    // and then renames it, so once the ".out" file exists its text is complete.
    scratch_.file("browser",
                  "#!/bin/sh\n{ echo \"$#\"; echo \"[$1]\"; } > \"$0.part\" && "
                  "mv \"$0.part\" \"$0.out\"\n");
    ASSERT_EQ(::chmod(scratch_.at("browser").c_str(), 0755), 0);
    // This must be set before the click, which is when the browser is started.
    ASSERT_EQ(::setenv("ZEB_URL_BROWSER", scratch_.at("browser").c_str(), 1), 0);
    ASSERT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/web.html").c_str()), TRUE);
    click_link();
    const std::string out = scratch_.at("browser.out");
    struct stat status {};
    ASSERT_TRUE(pump_until([&] { return ::stat(out.c_str(), &status) == 0; }));
    std::ifstream in(out);
    std::ostringstream text;
    text << in.rdbuf();
    // One argument, with the space neither escaped nor used to split the address.
    EXPECT_EQ(text.str(), "1\n[http://example.invalid/a b]\n");
    // The view itself stays on the page that holds the link.
    EXPECT_EQ(url_of(view_), "file://" + site_ + "/web.html");
}

// The first two fields record what the intercept saw; the last two tell it what to do. It is
// shared through a global because the callback gets just the view and the address.
struct Interception {
    int calls = 0;
    std::string seen;
    std::string replacement;
    bool destroy = false;
};
Interception interception;

BOOLEAN intercept(WINDOW view, char** address)
{
    ++interception.calls;
    // Copied now, since the text may be freed a few lines further down.
    interception.seen = *address;
    // After destroying the view the callback returns at once and leaves the address as it was.
    if (interception.destroy) {
        zebk_vobj_destroy(view);
        return TRUE;
    }
    if (!interception.replacement.empty()) {
        // The callback owns the exchange: it frees the old text with the library's own function
        // and puts in a string from the same library.
        zebv_mem_free(*address);
        *address = zebv_str_duplicate(interception.replacement.c_str());
    }
    return TRUE;
}

TEST_F(HtmlView, TheInterceptMayRewriteTheAddress)
{
    zebk_html_set_url_intercept(view_, intercept);
    EXPECT_EQ(zebk_html_get_url_intercept(view_), &intercept);
    EXPECT_EQ(zebk_html_get_url_intercept(nullptr), nullptr);
    interception.replacement = "file://" + site_ + "/sub/page.html";
    ASSERT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/index.html").c_str()), TRUE);
    click_link();
    EXPECT_TRUE(goes_to("sub/page.html"));
    // A single call, although two pages were loaded: the click is intercepted, the direct
    // zebk_html_set_url is not. The address seen is the link as written in the page, before it is
    // made absolute.
    EXPECT_EQ(interception.calls, 1);
    EXPECT_EQ(interception.seen, "sub/page.html");
}

TEST_F(HtmlView, TheInterceptMayDestroyTheView)
{
    zebk_html_set_url_intercept(view_, intercept);
    interception.destroy = true;
    ASSERT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/index.html").c_str()), TRUE);
    click_link();
    // The destruction happens in the middle of following a link, so the code that called the
    // intercept must get by without the view. The window is asked by id, since widget_ may be
    // gone.
    EXPECT_TRUE(pump_until([&] { return zebk_win_get_ctl(window_, kViewId) == nullptr; }));
    EXPECT_EQ(interception.calls, 1);
    // The old handle is refused with FALSE, so a caller that still holds it gets an answer and not
    // a crash.
    EXPECT_EQ(zebk_html_set_url(view_, ("file://" + site_ + "/index.html").c_str()), FALSE);
}

}  // namespace
