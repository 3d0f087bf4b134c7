// The gallery shown the way a new user goes through it: every page of its notebook, and every
// window that its menus open, under two window managers at a true-colour and a palette depth.
// Each window must come up and close again, and the gallery must end cleanly with nothing on
// standard error. With ZEB_TOUR_SHOTS naming a folder, a screenshot of each step lands there
// for a person to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "tests/storm/gallery_run.h"
#include "tests/storm/screen_survey.h"
#include "tests/support/gui/xserver.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace std::chrono_literals;
using zeb::test::ShownWindow;

// The tabs' centres from the corner of the gallery's client area.
constexpr int kTabY = 47;
constexpr int kTabX[] = {43, 118, 194, 259, 316};
constexpr const char* kPages[] = {"drawing", "images", "controls", "tree", "html"};

struct MenuItem {
    const char* name;
    KeySym menu;  // the menu's mnemonic, pressed with Alt
    int downs;    // presses of Down from the menu's first item
    bool opens;   // whether a window comes up
};

constexpr MenuItem kItems[] = {
    {"new-window", XK_f, 0, true},
    {"print", XK_f, 1, false},
    {"editor", XK_f, 2, true},
    {"note", XK_d, 0, true},
    {"warning", XK_d, 1, true},
    {"error", XK_d, 2, true},
    {"message", XK_d, 3, true},
    {"question", XK_d, 4, true},
    {"prompt", XK_d, 5, true},
    {"open-file", XK_d, 6, true},
    {"save-file", XK_d, 7, true},
    {"directory", XK_d, 8, true},
    {"about", XK_d, 9, true},
    {"drawing-tools", XK_d, 11, true},
    {"drawing-background", XK_d, 12, true},
    {"font", XK_d, 13, true},
    {"help-contents", XK_h, 0, true},
    {"help-focused", XK_h, 1, true},
    {"help-window", XK_h, 2, true},
    {"help-search", XK_h, 3, true},
    {"help-commands", XK_h, 5, true},
    {"help-keyboard", XK_h, 6, true},
};

struct Setting {
    const char* name;
    zeb::test::WindowManager manager;
    int depth;
};

class GalleryTour : public testing::TestWithParam<Setting> {
protected:
    void shoot(const std::string& step)
    {
        std::this_thread::sleep_for(400ms);  // let exposures be painted
        const char* folder = std::getenv("ZEB_TOUR_SHOTS");
        if (folder == nullptr || *folder == '\0')
            return;
        const std::string path = std::string(folder) + "/" + GetParam().name + "-" + step + ".png";
        EXPECT_TRUE(zeb::test::save_screenshot(server_->name(), path)) << path;
    }

    std::optional<zeb::test::XServer> server_;
};

std::size_t count_shown(Display* display)
{
    return zeb::test::survey(display).size();
}

const ShownWindow* gallery_window(const std::vector<ShownWindow>& shown)
{
    for (const ShownWindow& w : shown) {
        if (!w.popup && w.title == zeb::test::kGalleryTitle)
            return &w;
    }
    return nullptr;
}

TEST_P(GalleryTour, EveryPageAndWindowShowsAndCloses)
{
    const Setting setting = GetParam();
    zeb::test::ServerOptions options;
    options.screens = {zeb::test::ScreenSpec{1024, 768, setting.depth}};
    options.manager = setting.manager;
    server_.emplace(options);
    Display* display = server_->display();
    zeb::test::ScratchDir folder;
    zeb::test::GalleryRun gallery(folder.path());
    ASSERT_TRUE(gallery.started()) << gallery.process().errors();
    ASSERT_TRUE(zeb::test::wait_for([&] { return count_shown(display) == 1; }))
        << zeb::test::describe(zeb::test::survey(display));

    const std::vector<ShownWindow> start = zeb::test::survey(display);
    const ShownWindow* main = gallery_window(start);
    ASSERT_NE(main, nullptr);
    for (std::size_t page = 0; page < std::size(kPages); ++page) {
        zeb::test::move_pointer(display, 0, main->x + kTabX[page], main->y + kTabY);
        zeb::test::click(display, Button1);
        shoot(std::string("page-") + kPages[page]);
    }

    for (const MenuItem& item : kItems) {
        SCOPED_TRACE(item.name);
        zeb::test::type_key(display, item.menu, {XK_Alt_L});
        ASSERT_TRUE(zeb::test::wait_for([&] { return count_shown(display) == 2; }))
            << "the menu did not open";
        // Keys typed while the menu takes its grab are lost, as they would be to a person.
        std::this_thread::sleep_for(250ms);
        for (int i = 0; i < item.downs; ++i) {
            zeb::test::type_key(display, XK_Down);
            std::this_thread::sleep_for(60ms);
        }
        zeb::test::type_key(display, XK_Return);
        if (item.opens) {
            EXPECT_TRUE(zeb::test::wait_for(
                [&] {
                    const std::vector<ShownWindow> shown = zeb::test::survey(display);
                    return shown.size() >= 2 && !shown.back().popup;
                },
                15000ms))
                << "no window came up";
        }
        shoot(item.name);
        EXPECT_TRUE(zeb::test::close_all_but(display, zeb::test::kGalleryTitle))
            << "it would not close";
        ASSERT_TRUE(zeb::test::wait_for([&] { return count_shown(display) == 1; }));
        ASSERT_FALSE(gallery.process().wait_exit(0ms).has_value()) << gallery.process().errors();
    }

    const std::vector<ShownWindow> end = zeb::test::survey(display);
    ASSERT_NE(gallery_window(end), nullptr);
    zeb::test::ask_to_close(display, gallery_window(end)->client);
    EXPECT_EQ(gallery.process().wait_exit(30000ms), 0);
    EXPECT_EQ(zeb::test::complaints(gallery.process().errors()), "") << gallery.process().errors();
}

constexpr Setting kSettings[] = {
    {"mwm-24", zeb::test::WindowManager::mwm, 24},
    {"mwm-8", zeb::test::WindowManager::mwm, 8},
    {"openbox-24", zeb::test::WindowManager::openbox, 24},
    {"openbox-8", zeb::test::WindowManager::openbox, 8},
};

INSTANTIATE_TEST_SUITE_P(Settings, GalleryTour, testing::ValuesIn(kSettings),
                         [](const testing::TestParamInfo<Setting>& param) {
                             std::string name = param.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
