// This process as owner of PRIMARY, judged by another client's requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/Xatom.h>

#include "tests/xm/clipboard/clipboard_scene.h"
#include "zeb/cb.h"

namespace {

using zeb::test::ask_primary;
using zeb::test::ClipboardScene;
using zeb::test::copy;
using zeb::test::paste;

// Gives the atom as a long, the type in which Answer holds format-32 items, so that both compare
// directly.
long atom(ClipboardScene& scene, const char* name)
{
    return static_cast<long>(XInternAtom(scene.observer(), name, False));
}

TEST(PrimaryOwner, AnswersTheStandardTargetsAndWhatItHolds)
{
    ClipboardScene scene(1);
    ASSERT_TRUE(copy(CB_TEXT, nullptr, "held text"));

    const auto targets = ask_primary(scene, static_cast<Atom>(atom(scene, "TARGETS")));
    ASSERT_FALSE(targets.refused);
    EXPECT_EQ(static_cast<long>(targets.type), atom(scene, "TARGETS"));
    // The order counts as well: four standard targets, then STRING for the text held.
    EXPECT_EQ(targets.items,
              (std::vector<long>{atom(scene, "TARGETS"), atom(scene, "MULTIPLE"),
                                 atom(scene, "TIMESTAMP"), atom(scene, "LENGTH"), XA_STRING}));
    // "held text" has 9 characters, so the length leaves out any terminator.
    EXPECT_EQ(ask_primary(scene, static_cast<Atom>(atom(scene, "LENGTH"))).items,
              std::vector<long>{9});
    EXPECT_EQ(ask_primary(scene, XA_STRING).bytes, "held text");

    // This request has no list of target and property pairs, since ask_primary writes none to the
    // property beforehand.
    EXPECT_TRUE(ask_primary(scene, static_cast<Atom>(atom(scene, "MULTIPLE"))).refused);
    EXPECT_TRUE(ask_primary(scene, XA_PIXMAP).refused);
}

TEST(PrimaryOwner, RefusesRequestsOlderThanItsClaim)
{
    ClipboardScene scene(1);
    ASSERT_TRUE(copy(CB_TEXT, nullptr, "mine"));
    ASSERT_TRUE(scene.run("printf theirs | xclip -i -selection primary"));
    ASSERT_TRUE(scene.foreign_owner("PRIMARY"));
    // The clear that ended the first claim dates the second.
    ASSERT_TRUE(copy(CB_TEXT, nullptr, "mine again"));
    const auto stamp = ask_primary(scene, static_cast<Atom>(atom(scene, "TIMESTAMP")));
    ASSERT_EQ(stamp.items.size(), 1U);
    const auto claimed_at = static_cast<Time>(stamp.items[0]);
    // CurrentTime is 0, and 0 - 1 would wrap to the largest Time, so the request below would not
    // be an older one.
    ASSERT_NE(claimed_at, static_cast<Time>(CurrentTime));

    // The limit is exact: one millisecond before the claim is refused, the time of the claim
    // itself is served.
    EXPECT_TRUE(ask_primary(scene, XA_STRING, claimed_at - 1).refused);
    EXPECT_EQ(ask_primary(scene, XA_STRING, claimed_at).bytes, "mine again");
}

// The atom of the whole name, however long, names the format.
TEST(PrimaryOwner, ServesFormatsUnderTheirWholeNames)
{
    ClipboardScene scene(1);
    // The prefix has 11 characters, so size 79 adds 68 x's. The names share their first 79
    // characters, so cutting the longer ones there would turn them into the shortest.
    for (const std::size_t size : {79U, 80U, 300U}) {
        const std::string name = "ZEB_FORMAT_" + std::string(size - 11, 'x');
        ASSERT_TRUE(copy(CB_APPL, name.c_str(), "data " + std::to_string(size)));
        // Asked from outside under the full atom first, then pasted by this process under the same
        // name.
        EXPECT_EQ(ask_primary(scene, XInternAtom(scene.observer(), name.c_str(), False)).bytes,
                  "data " + std::to_string(size));
        EXPECT_EQ(paste(CB_APPL, name.c_str()), "data " + std::to_string(size));
    }
}

}  // namespace
