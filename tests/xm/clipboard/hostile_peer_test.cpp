// Other clients that answer badly, vanish or never answer must not harm this one.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "tests/xm/clipboard/clipboard_scene.h"
#include "zeb/cb.h"

namespace {

using zeb::test::ask_primary;
using zeb::test::ClipboardScene;
using zeb::test::copy;
using zeb::test::paste;
using zeb::test::Peer;

// Pairs a clipboard mode with xclip's name for the selection used in that mode: 0 with clipboard,
// 1 with primary.
struct Way {
    long mode;
    const char* selection;
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << "mode " << way.mode;
}

class ShortPictureData : public testing::TestWithParam<Way> {};

// xclip answers any target, PIXMAP too, with its text.
TEST_P(ShortPictureData, AreNoPicture)
{
    ClipboardScene scene(GetParam().mode);
    const std::string selection = GetParam().selection;
    // Two bytes of text are too few for the two 32-bit items of a picture handle.
    ASSERT_TRUE(scene.run("printf ab | xclip -i -t PIXMAP -selection " + selection));
    ASSERT_TRUE(scene.foreign_owner(selection == "primary" ? "PRIMARY" : "CLIPBOARD"));
    EXPECT_EQ(paste(CB_PICT), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Modes, ShortPictureData,
                         testing::Values(Way{0, "clipboard"}, Way{1, "primary"}),
                         [](const auto& p) { return "Mode" + std::to_string(p.param.mode); });

// Owns CLIPBOARD and answers every second request for STRING with fewer bytes than the one
// before, so that the length the Motif clipboard inquires is not the length it retrieves.
void answer_with_changing_lengths(Display* d)
{
    const Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom targets = XInternAtom(d, "TARGETS", False);
    XSetSelectionOwner(d, clipboard, window, CurrentTime);
    XSync(d, False);
    // Counts the requests other than TARGETS: the first gets 15 bytes, the second 5, the third 15
    // again.
    int requests = 0;
    for (;;) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XSelectionEvent reply{};
        // The reply repeats the request's fields, by which the requestor matches it to what it
        // asked.
        reply.type = SelectionNotify;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.property = request.property;
        reply.time = request.time;
        if (request.target == targets) {
            // Format-32 data is passed to Xlib as longs, whatever their size in memory.
            const long offered[] = {static_cast<long>(targets), XA_STRING};
            XChangeProperty(d, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
        } else {
            const std::string text = requests++ % 2 == 0 ? "a longer answer" : "short";
            XChangeProperty(d, request.requestor, request.property, request.target, 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
        }
        // Sent after the property is written, because the requestor reads the property as soon as
        // this event arrives. With an event mask of 0 it goes to the client that created the
        // window.
        XSendEvent(d, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        XFlush(d);
    }
}

TEST(MotifClipboardPeer, RetrievingOtherThanItsInquiredLengthGivesNoData)
{
    ClipboardScene scene(0);
    // A separate process, since paste holds this thread until it returns and nothing here could
    // answer meanwhile.
    Peer peer(answer_with_changing_lengths);
    ASSERT_TRUE(scene.foreign_owner("CLIPBOARD"));
    // Two successive answers differ in length, 15 and 5 bytes, so data sized by one does not fit
    // the other.
    EXPECT_EQ(paste(CB_TEXT), std::nullopt);
}

TEST(PrimaryRequestor, ThatHasGoneIsNotAnsweredAndDoesNotEndThisProcess)
{
    ClipboardScene scene(1);
    ASSERT_TRUE(copy(CB_TEXT, nullptr, "for nobody"));
    Display* d = scene.observer();
    const Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(d, XA_PRIMARY, XA_STRING, XInternAtom(d, "ZEB_GONE", False), gone,
                      CurrentTime);
    // The toolkit has not run since the request, so it meets the request when the window is
    // already gone. Writing to that window raises BadWindow, on which Xlib's default handler ends
    // the process.
    XDestroyWindow(d, gone);
    XSync(d, False);
    // Requests are answered in order: once the next one is, the first was met.
    EXPECT_EQ(ask_primary(scene, XA_STRING).bytes, "for nobody");
}

TEST(PrimaryRequestor, GivesUpOnAnOwnerThatNeverAnswers)
{
    ClipboardScene scene(1);
    Display* d = scene.observer();
    const Window silent = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    // The owner belongs to the observer's connection, whose events nobody reads during the paste,
    // so the request stays unanswered.
    XSetSelectionOwner(d, XA_PRIMARY, silent, CurrentTime);
    XSync(d, False);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(paste(CB_TEXT), std::nullopt);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bounds show that paste really waited for the owner and then gave up by itself.
    EXPECT_GE(waited, std::chrono::seconds(4));
    EXPECT_LT(waited, std::chrono::seconds(8));
}

}  // namespace
