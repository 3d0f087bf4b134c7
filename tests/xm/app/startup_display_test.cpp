// zebk_app_create in a process of its own on a private display: what it finds, what it
// reports through the outside library and how it ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <X11/Intrinsic.h>
#include <X11/Xresource.h>
#include <unistd.h>

#include "tests/support/gui/app_process.h"
#include "tests/support/gui/xserver.h"
#include "xm/app/startup.h"
#include "zeb/attr.h"
#include "zeb/errmsg.h"
#include "zeb/event.h"

// The outside interface library's three services, as an application that links it has them.
namespace {
// Read by reporting_task inside the application's own process, where start-up raises them; equal
// numbers mean that as many blocks went back as were taken.
int outside_allocations = 0;
int outside_frees = 0;
}  // namespace

extern "C" {

void* zeb_mem_alloc(unsigned long size)
{
    ++outside_allocations;
    return std::malloc(size);
}

void zeb_mem_free(void* block)
{
    // Freeing null is allowed and gives nothing back, so it is not counted; counting it could hide
    // a block that was kept.
    if (block != nullptr)
        ++outside_frees;
    std::free(block);
}

// Reports the message and then hands it on unchanged, so that the library still acts on it; the
// cases without a UID file rely on this for their exit status of 1.
void zeb_errmsg_dispatch(void* object, int severity, MSG_ID id, const char* file,
                         unsigned short line)
{
    char text[64];
    std::snprintf(text, sizeof text, "dispatched 0x%08lx severity %d", id, severity);
    zeb::test::report_line(text);
    zebv_errmsg_dispatch(object, severity, id, file, line);
}
}

namespace {

using zeb::test::AppProcess;
using namespace std::chrono_literals;

const std::string kUidFile = ZEB_TEST_UID_FILE;

// The path must contain a slash: without one, rfind gives npos and the whole path comes back.
std::string folder_of(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

// The name is filled in so that the second start is refused for being a second start, with
// 0x0034852f, and not for a missing name.
const APP_CONFIG kRestart{0, 0, "Again", nullptr, nullptr};

// A task window that reports its first event and, from inside the main loop, what start-up
// left behind, then ends the process.
BOOLEAN report_message(ZEB_ERRMSG* message, void*)
{
    char text[64];
    std::snprintf(text, sizeof text, "message 0x%08lx", zebv_errmsg_get_msg_id(message));
    zeb::test::report_line(text);
    return TRUE;
}

// Runs as an Xt timer, so it is called from the main loop and not from within start-up. Its
// exit(0) ends a run that went well, and the tests wait for that status.
void report_from_loop(XtPointer, XtIntervalId*)
{
    zeb::test::report_line("numlock " + std::to_string(NumLockModMask));
    // Starting again from inside the loop is refused, and the loop goes on.
    zebv_errmsg_push_handler(report_message, nullptr);
    zebk_app_create(0, nullptr, nullptr, nullptr, &kRestart);
    zebv_errmsg_pop_handler(report_message);
    zeb::test::report_line("still running");
    std::exit(0);
}

long reporting_task(WINDOW, EVENT* event)
{
    if (event->type != E_CREATE)
        return 0;
    zeb::test::report_line("created");
    zeb::test::report_line(std::string("base ") + _GS.base_name);
    zeb::test::report_line("outside memory " + std::to_string(outside_allocations) + " " +
                           std::to_string(outside_frees));
    char* type = nullptr;
    XrmValue value{};
    // Xrm wants the full name and the full class with the same number of parts; the made-up widget
    // w is enough for a loose entry such as "*fontList" to match.
    if (XrmGetResource(XtDatabase(zeb_display), "zebapp.w.fontList", "Zebapp.W.FontList", &type,
                       &value) != 0) {
        const std::string font_list = value.addr;
        zeb::test::report_line(font_list == "fixed"                ? "fontList default"
                               : font_list.rfind("fixed;", 0) == 0 ? "fontList Japanese"
                                                                   : "fontList " + font_list);
    }
    // With an interval of 0 the timer is due at once, but Xt calls it only from event processing,
    // not from this call.
    XtAppAddTimeOut(zeb_context, 0, report_from_loop, nullptr);
    return 0;
}

// Call it once in a process: argv is static and is added to, not cleared, so a second call would
// pass old pointers. The strings are all in storage before their addresses are taken, and the
// count leaves out the closing null pointer.
void start(const char* app_name, const char* base_name, std::initializer_list<const char*> args)
{
    static std::vector<std::string> storage;
    static std::vector<char*> argv;
    storage.assign(args.begin(), args.end());
    argv.reserve(storage.size());
    for (std::string& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    static APP_CONFIG config{};
    config = APP_CONFIG{1, 0, app_name, base_name, "Tasks"};
    zebk_app_create(static_cast<int>(storage.size()), argv.data(), nullptr, reporting_task,
                    &config);
}

struct UidCase {
    const char* name_attribute;  // NULL: none
    const char* app_name;
    bool found;
};

TEST(StartupDisplay, UidFileComesFromTheAttributeAsItIsOrFromTheApplicationName)
{
    zeb::test::XServer server;
    // A file that only a name taken as it is can find: the application name adds ".uid".
    char folder[] = "/tmp/zebuidXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string renamed = std::string(folder) + "/resources.res";
    ASSERT_EQ(std::system(("cp " + kUidFile + " " + renamed).c_str()), 0);
    // The first case gives an application name that has no file, so only the attribute can lead to
    // one. The last has resources.res in its working directory and still fails, because the name
    // looked for is resources.res.uid.
    const UidCase cases[] = {
        {renamed.c_str(), "Nowhere", true},
        {nullptr, "minimal", true},
        {nullptr, "Nowhere", false},
        {nullptr, "resources.res", false},
    };
    for (const UidCase& c : cases) {
        SCOPED_TRACE(c.name_attribute != nullptr ? c.name_attribute : c.app_name);
        AppProcess app([&] {
            // A name without a folder is looked up in the working directory, so the child moves to
            // the folder that fits its case; status 3 tells a failed move from the 1 of a refused
            // start.
            if (chdir((c.app_name == std::string("resources.res") ? std::string(folder)
                                                                  : folder_of(kUidFile))
                          .c_str()) != 0)
                std::exit(3);
            if (c.name_attribute != nullptr)
                zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME,
                                   reinterpret_cast<long>(c.name_attribute));
            start(c.app_name, "Base", {"/usr/bin/zebapp"});
        });
        if (c.found) {
            EXPECT_TRUE(app.expect("created")) << app.errors();
            EXPECT_EQ(app.wait_exit(), 0);
        } else {
            EXPECT_TRUE(app.expect("dispatched 0x01530006 severity 3")) << app.errors();
            EXPECT_EQ(app.wait_exit(), 1);
            EXPECT_FALSE(app.expect("created", 0ms));
        }
    }
    std::remove(renamed.c_str());
    rmdir(folder);
}

TEST(StartupDisplay, ReleaseOptionBaseNameMemoryAndNumLockOfAStartedApplication)
{
    zeb::test::XServer server;
    AppProcess app([] {
        zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(kUidFile.c_str()));
        // With no base name given, the last part of the program path is used, here zebapp. The
        // release option prints its line and start-up goes on.
        start("Zebapp", nullptr, {"/usr/local/bin/zebapp", "-zebrev", "file.txt"});
    });
    ASSERT_TRUE(app.expect("created")) << app.errors();
    EXPECT_TRUE(app.expect("base zebapp"));
    // The UID file's name was the one block taken from the outside library, and went back.
    EXPECT_TRUE(app.expect("outside memory 1 1"));
    EXPECT_TRUE(app.expect("numlock 16"));  // the server's NumLock is on Mod2
    EXPECT_TRUE(app.expect("message 0x0034852f"));
    EXPECT_TRUE(app.expect("still running"));
    EXPECT_EQ(app.wait_exit(), 0);
    EXPECT_NE(app.errors().find("ZEB/XM 5. 7.00\n"), std::string::npos) << app.errors();
}

TEST(StartupDisplay, FallbackFontListFollowsTheLocale)
{
    zeb::test::XServer server;
    struct LocaleCase {
        const char* lc_all;
        const char* font_list;
    };
    const LocaleCase cases[] = {{nullptr, "fontList Japanese"}, {"C", "fontList default"}};
    for (const LocaleCase& c : cases) {
        AppProcess app([&] {
            // LC_CTYPE would win over LANG, so an inherited value must go. The changes are made in
            // the child and do not reach the next case.
            unsetenv("LC_CTYPE");
            if (c.lc_all != nullptr)
                setenv("LC_ALL", c.lc_all, 1);
            else
                unsetenv("LC_ALL");
            setenv("LANG", "ja_JP", 1);
            zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME,
                               reinterpret_cast<long>(kUidFile.c_str()));
            start("Zebapp", "Base", {"zebapp"});
        });
        EXPECT_TRUE(app.expect(c.font_list)) << app.errors();
    }
}

}  // namespace
