// A storm of random clicks, drags and keys on the gallery, driven from outside through XTest
// as a careless person would: no sanitizer report, X error or Xt warning may come of it, and
// once the storm has closed what it opened the gallery must quit cleanly. The storm is seeded,
// so a failure comes back with the same seed; ZEB_STORM_SEED and ZEB_STORM_COUNT override the
// defaults, and ZEB_STORM_SHOTS names a folder for a screenshot of what would not close.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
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

constexpr unsigned long kDefaultSeed = 20240611;
constexpr long kDefaultCount = 300;
constexpr auto kTimeBudget = 45s;  // the storm stops early rather than outrun the test's limit
constexpr int kMostWindows = 7;    // past this many, the storm closes what it opened

long from_environment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// Keys a person reaches for in a dialog, a list, a text or a menu. Quitting keys are left out,
// and so are the window managers' own bindings (Alt with function keys, Escape or Space).
struct Key {
    KeySym sym;
    KeySym held;  // NoSymbol for none
};

std::vector<Key> storm_keys()
{
    std::vector<Key> keys;
    for (KeySym s = XK_a; s <= XK_z; ++s) {
        keys.push_back({s, NoSymbol});
        keys.push_back({s, XK_Shift_L});
        keys.push_back({s, XK_Alt_L});
        if (s != XK_q)
            keys.push_back({s, XK_Control_L});
    }
    for (KeySym s = XK_0; s <= XK_9; ++s)
        keys.push_back({s, NoSymbol});
    constexpr KeySym kPlain[] = {XK_Return, XK_Escape, XK_Tab,  XK_BackSpace, XK_Delete, XK_Left,
                                 XK_Right,  XK_Up,     XK_Down, XK_Home,      XK_End,    XK_Prior,
                                 XK_Next,   XK_space,  XK_F1,   XK_F10,       XK_Insert, XK_Menu};
    // The common ones weigh more: they move between controls and answer dialogs.
    for (int weight = 0; weight < 6; ++weight) {
        for (KeySym s : kPlain)
            keys.push_back({s, NoSymbol});
    }
    for (KeySym s : {XK_Tab, XK_Left, XK_Right, XK_Up, XK_Down, XK_Home, XK_End})
        keys.push_back({s, XK_Shift_L});
    return keys;
}

class Storm {
public:
    Storm(Display* display, unsigned long seed)
        : display_(display), random_(seed), keys_(storm_keys())
    {
        const Screen* s = DefaultScreenOfDisplay(display_);
        screen_width_ = WidthOfScreen(s);
        screen_height_ = HeightOfScreen(s);
    }

    // One random action on what is shown now; false when nothing of the gallery is shown.
    bool step()
    {
        const std::vector<ShownWindow> shown = zeb::test::survey(display_);
        if (shown.empty())
            return false;
        if (static_cast<int>(shown.size()) > kMostWindows) {
            close_one(shown);
            return true;
        }
        const int roll = uniform(0, 99);
        if (roll < 42)
            click(pick(shown), uniform(0, 9) < 8 ? Button1 : Button3, 1);
        else if (roll < 47)
            click(pick(shown), Button1, 2);
        else if (roll < 54)
            drag(pick(shown));
        else if (roll < 58)
            click(pick(shown), uniform(0, 1) == 0 ? Button4 : Button5, 1);
        else if (roll < 97)
            key(keys_[static_cast<std::size_t>(uniform(0, static_cast<int>(keys_.size()) - 1))]);
        else
            close_one(shown);
        return true;
    }

    // The last actions, oldest first, to tell what led to a failure.
    std::string recent() const
    {
        std::string text;
        for (const std::string& line : log_)
            text += "  " + line + "\n";
        return text;
    }

private:
    int uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    void note(std::string line)
    {
        log_.push_back(std::move(line));
        if (log_.size() > 40)
            log_.pop_front();
    }

    // Mostly what waits for an answer: the menu just opened, else a dialog, else the topmost
    // window; now and then any window.
    const ShownWindow& pick(const std::vector<ShownWindow>& shown)
    {
        const ShownWindow* first = zeb::test::topmost_to_answer(shown, "");
        if (first != nullptr && uniform(0, 99) < 70)
            return *first;
        return shown[static_cast<std::size_t>(uniform(0, static_cast<int>(shown.size()) - 1))];
    }

    // A point of the window that lies on the screen and is not covered by another window; false
    // when no such point turned up.
    bool point_in(const ShownWindow& w, int& x, int& y)
    {
        const int left = std::max(w.x, 0);
        const int top = std::max(w.y, 0);
        const int right = std::min(w.x + w.width, screen_width_) - 1;
        const int bottom = std::min(w.y + w.height, screen_height_) - 1;
        if (right < left || bottom < top)
            return false;
        const Window root = DefaultRootWindow(display_);
        for (int attempt = 0; attempt < 8; ++attempt) {
            x = uniform(left, right);
            y = uniform(top, bottom);
            int cx = 0;
            int cy = 0;
            Window child = None;
            XTranslateCoordinates(display_, root, root, x, y, &cx, &cy, &child);
            if (child == w.frame)
                return true;
        }
        return false;
    }

    void click(const ShownWindow& w, unsigned int button, int times)
    {
        int x = 0;
        int y = 0;
        if (!point_in(w, x, y))
            return;
        note("click " + std::to_string(button) + "x" + std::to_string(times) + " at " +
             std::to_string(x) + "," + std::to_string(y) + " in " + describe(w));
        zeb::test::move_pointer(display_, 0, x, y);
        for (int i = 0; i < times; ++i)
            zeb::test::click(display_, button);
    }

    void drag(const ShownWindow& w)
    {
        int x = 0;
        int y = 0;
        int to_x = 0;
        int to_y = 0;
        if (!point_in(w, x, y) || !point_in(w, to_x, to_y))
            return;
        note("drag " + std::to_string(x) + "," + std::to_string(y) + " to " + std::to_string(to_x) +
             "," + std::to_string(to_y) + " in " + describe(w));
        zeb::test::move_pointer(display_, 0, x, y);
        zeb::test::press_button(display_, Button1, true);
        for (int i = 1; i <= 4; ++i)
            zeb::test::move_pointer(display_, 0, x + (to_x - x) * i / 4, y + (to_y - y) * i / 4);
        zeb::test::press_button(display_, Button1, false);
    }

    void key(const Key& k)
    {
        const char* name = XKeysymToString(k.sym);
        const char* held = k.held != NoSymbol ? XKeysymToString(k.held) : nullptr;
        note(std::string("key ") + (held != nullptr ? std::string(held) + "+" : "") +
             (name != nullptr ? name : "?"));
        if (k.held != NoSymbol)
            zeb::test::type_key(display_, k.sym, {k.held});
        else
            zeb::test::type_key(display_, k.sym);
    }

    void close_one(const std::vector<ShownWindow>& shown)
    {
        std::vector<const ShownWindow*> closable;
        for (const ShownWindow& w : shown) {
            if (!w.popup && w.title != zeb::test::kGalleryTitle)
                closable.push_back(&w);
        }
        if (closable.empty())
            return;
        const ShownWindow& w =
            *closable[static_cast<std::size_t>(uniform(0, static_cast<int>(closable.size()) - 1))];
        note("close " + describe(w));
        zeb::test::ask_to_close(display_, w.client);
    }

    static std::string describe(const ShownWindow& w)
    {
        if (w.popup)
            return "a popup";
        return "\"" + w.title + "\"";
    }

    Display* display_;
    std::mt19937 random_;
    std::vector<Key> keys_;
    int screen_width_ = 0;
    int screen_height_ = 0;
    std::deque<std::string> log_;
};

struct Setting {
    const char* name;
    zeb::test::WindowManager manager;
    int depth;
};

class GalleryStorm : public testing::TestWithParam<Setting> {};

// The gallery may end during the storm the way a person ends it: Quit in its File menu, or
// the fatal box that its Dialogs menu offers. Either is a clean exit, and the storm starts it
// again; anything on standard error that shows a fault fails.
TEST_P(GalleryStorm, EndsWithoutCrashOrXError)
{
    const Setting setting = GetParam();
    const auto seed = static_cast<unsigned long>(from_environment("ZEB_STORM_SEED", kDefaultSeed));
    const long count = from_environment("ZEB_STORM_COUNT", kDefaultCount);
    zeb::test::ServerOptions options;
    options.screens = {zeb::test::ScreenSpec{1024, 768, setting.depth}};
    options.manager = setting.manager;
    zeb::test::XServer server(options);
    zeb::test::ScratchDir folder;

    Storm storm(server.display(), seed);
    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    int restarts = 0;
    std::string outcome;
    std::string left_open;
    while (done < count && outcome.empty()) {
        zeb::test::GalleryRun gallery(folder.path());
        if (!gallery.started()) {
            outcome = "the gallery did not start";
            break;
        }
        zeb::test::AppProcess& process = gallery.process();
        for (; done < count && std::chrono::steady_clock::now() - start < kTimeBudget; ++done) {
            if (process.wait_exit(0ms).has_value())
                break;
            if (!storm.step())
                std::this_thread::sleep_for(50ms);
            std::this_thread::sleep_for(40ms);
        }
        const bool ended_early = process.wait_exit(200ms).has_value();
        bool closed = true;
        if (!ended_early) {
            // A window the storm cannot close again is told, not failed: it is the storm's
            // limit as often as the gallery's. The gallery is killed then, unjudged at its end.
            closed = zeb::test::close_all_but(server.display(), zeb::test::kGalleryTitle);
            if (!closed) {
                left_open += zeb::test::describe(zeb::test::survey(server.display()));
                if (const char* shots = std::getenv("ZEB_STORM_SHOTS"))
                    zeb::test::save_screenshot(
                        server.name(), std::string(shots) + "/" + setting.name + "-left-open.png");
            } else {
                for (const ShownWindow& w : zeb::test::survey(server.display())) {
                    if (!w.popup && w.title == zeb::test::kGalleryTitle)
                        zeb::test::ask_to_close(server.display(), w.client);
                }
            }
        }
        const std::optional<int> status = process.wait_exit(closed ? 30000ms : 0ms);
        const std::string complaints = zeb::test::complaints(process.errors());
        if (!complaints.empty())
            outcome = "standard error shows a fault:\n" + complaints + "\nin full:\n" +
                      process.errors().substr(0, 20000);
        else if (closed && !status)
            outcome = "the gallery did not end when asked:\n" +
                      zeb::test::describe(zeb::test::survey(server.display()));
        else if (status && *status > 1)
            outcome = "the gallery ended with status " + std::to_string(*status);
        else if (closed && !ended_early && *status != 0)
            outcome = "the gallery failed when asked to quit";
        if (ended_early && outcome.empty() && done < count)
            ++restarts;
        if (std::chrono::steady_clock::now() - start >= kTimeBudget)
            break;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    std::ostringstream summary;
    summary << setting.name << ": seed " << seed << ", " << done << " of " << count << " actions, "
            << restarts << " restarts, " << seconds.count() << " s";
    std::printf("%s\n", summary.str().c_str());
    if (!left_open.empty())
        std::printf("left open at the end, the gallery killed:\n%s", left_open.c_str());
    EXPECT_TRUE(outcome.empty()) << summary.str() << "\n"
                                 << outcome << "\nthe last actions:\n"
                                 << storm.recent();
}

constexpr Setting kSettings[] = {
    {"MwmDepth24", zeb::test::WindowManager::mwm, 24},
    {"OpenboxDepth8", zeb::test::WindowManager::openbox, 8},
};

INSTANTIATE_TEST_SUITE_P(Settings, GalleryStorm, testing::ValuesIn(kSettings),
                         [](const testing::TestParamInfo<Setting>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
