// Names, strings and raw blocks of the UID files, and the table of files with their handles.
#include "xm/resource/uid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <Mrm/MrmPublic.h>
#include <unistd.h>

#include "tests/support/errors.h"
#include "tests/xm/resource/motif_display.h"
#include "xm/app/startup.h"
#include "zeb/attr.h"
#include "zeb/res.h"
#include "zeb/slist.h"

namespace {

using zeb::test::ErrorCapture;
using zeb::test::MotifDisplay;
using zeb::test::open_primary;
using zeb::test::uid_path;

constexpr MSG_ID kNotFound = 0x01530003;
constexpr MSG_ID kBadHandle = 0x01220001;
constexpr MSG_ID kFileNotFound = 0x01530006;

std::string string_of(int id)
{
    // Strings read here must be shorter than 64 bytes, because zebk_res_get_str leaves out the
    // terminator when it does not fit.
    char buffer[64] = {};
    return zebk_res_get_str(id, buffer, sizeof buffer) != nullptr ? buffer : "(missing)";
}

// Counts what reaches Xt's warning handlers while it lives.
class WarningCount {
public:
    explicit WarningCount(XtAppContext context) : context_(context)
    {
        // Starting from zero keeps warnings counted by an earlier instance out of this one.
        count_ = 0;
        previous_ = XtAppSetWarningHandler(context_, count);
        previous_msg_ = XtAppSetWarningMsgHandler(context_, count_msg);
    }
    ~WarningCount()
    {
        // Needs a living application context, so an instance must be declared after the
        // MotifDisplay it watches and is then destroyed before it.
        XtAppSetWarningMsgHandler(context_, previous_msg_);
        XtAppSetWarningHandler(context_, previous_);
    }
    static int seen() { return count_; }

private:
    static void count(String) { ++count_; }
    static void count_msg(String, String, String, String, String*, Cardinal*) { ++count_; }
    // Static because Xt hands its warning handlers no client data. Two instances alive at once
    // would therefore share, and reset, the same count.
    static inline int count_ = 0;
    XtAppContext context_;
    XtErrorHandler previous_;
    XtErrorMsgHandler previous_msg_;
};

TEST(UidNames, AreBuiltByKind)
{
    EXPECT_STREQ(zeb::zebxi_res_rid_str(7, zeb::kMenuBarName), "ZEB_MB_7");
    EXPECT_STREQ(zeb::zebxi_res_rid_str(300, zeb::kDialogName), "ZEB_DLG_300");
    EXPECT_STREQ(zeb::zebxi_res_rid_str(-2, zeb::kStringName), "ZEB_STR_-2");
    EXPECT_STREQ(zeb::zebxi_res_rid_str(32767, zeb::kIconName), "icon_32767");
    ErrorCapture errors;
    // An unknown kind yields an empty string, not null, and reports one error.
    EXPECT_STREQ(zeb::zebxi_res_rid_str(1, 5), "");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{0x003487BE});
}

TEST(UidLiterals, StringsAndLists)
{
    MotifDisplay motif;
    ASSERT_TRUE(open_primary("first"));
    EXPECT_EQ(string_of(1), "first from A");

    // At most size bytes; the terminator only when it fits.
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // With size 5 the twelve characters of "first from A" are cut to "first", and the '#' at index
    // 5 shows that no terminator was written past the limit.
    ASSERT_EQ(zebk_res_get_str(1, buffer, 5), buffer);
    EXPECT_EQ(std::string(buffer, 6), "first#");

    // The bounds are passed high first, yet the list runs upward: element 0 is "ten" and element 2
    // is "twelve".
    SLIST list = zebk_res_get_str_list(12, 10);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(zebv_slist_count(list), 3);
    long data = -1;
    EXPECT_STREQ(zebv_slist_get_elt(list, 0, &data), "ten");
    EXPECT_EQ(data, 0);
    EXPECT_STREQ(zebv_slist_get_elt(list, 2, nullptr), "twelve");
    zebv_slist_destroy(list);

    ErrorCapture errors;
    WarningCount warnings(motif.context());
    EXPECT_EQ(zebk_res_get_str(2, buffer, sizeof buffer), nullptr);
    // The ids 10 to 12 gave a list above. Extending the range to 13 makes the whole call fail,
    // with one error and no partial list.
    EXPECT_EQ(zebk_res_get_str_list(10, 13), nullptr);
    EXPECT_EQ(errors.ids(), (std::vector<MSG_ID>{kNotFound, kNotFound}));
    EXPECT_EQ(warnings.seen(), 0);
}

TEST(UidLiterals, RawBlocksDecodeIntoTheCallersCapacity)
{
    MotifDisplay motif;
    ASSERT_TRUE(open_primary("first"));
    char buffer[16];
    long length = -1;
    std::memset(buffer, '#', sizeof buffer);
    ASSERT_TRUE(zebk_res_get_rawdata(20, buffer, sizeof buffer, &length));
    EXPECT_EQ(length, 2);
    // Two bytes are decoded and a zero is put after them, which the length does not count; the '#'
    // at index 3 is untouched. The explicit length 4 is needed because the expected text contains
    // a zero byte.
    EXPECT_EQ(std::string(buffer, 4), std::string("\x4A\x6B\0#", 4));

    std::memset(buffer, '#', sizeof buffer);
    // A capacity of 4 is an exact fit: three bytes and the closing zero.
    ASSERT_TRUE(zebk_res_get_rawdata(22, buffer, 4, &length));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::string(buffer, 5), std::string("\x01\x02\x03\0#", 5));

    ErrorCapture errors;
    WarningCount warnings(motif.context());
    // The length still holds 3 from the call before, so reading 0 afterwards proves that a failure
    // resets it.
    EXPECT_FALSE(zebk_res_get_rawdata(21, buffer, sizeof buffer, &length));
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(zebk_res_get_rawdata(23, buffer, sizeof buffer, &length));
    EXPECT_FALSE(zebk_res_get_rawdata(24, buffer, sizeof buffer, &length));
    // Block 22 was readable above, so here it is the zero capacity that makes the call fail. A
    // null length pointer is accepted.
    EXPECT_FALSE(zebk_res_get_rawdata(22, buffer, 0, nullptr));
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(warnings.seen(), 0);

    // Without the muting, Mrm would have warned.
    XtPointer value = nullptr;
    MrmCode type = 0;
    // Fetching directly through Mrm also proves that the counting handlers are installed, without
    // which the zero above would mean nothing.
    EXPECT_NE(MrmFetchLiteral(zeb_hier, const_cast<char*>("BOK_23"), zeb_display, &value, &type),
              MrmSUCCESS);
    EXPECT_GT(warnings.seen(), 0);
}

TEST(UidLiterals, TheQuietLookupFindsNothingBeforeAHierarchyIsOpen)
{
    char buffer[32] = {};
    // Runs before the MotifDisplay exists, so there is neither a display nor a hierarchy. The
    // second call below has the display but still no hierarchy.
    EXPECT_EQ(zebvi_res_find_str(1, buffer, sizeof buffer), -1);

    MotifDisplay motif;
    EXPECT_EQ(zebvi_res_find_str(1, buffer, sizeof buffer), -1);
    ASSERT_TRUE(open_primary("first"));
    ErrorCapture errors;
    WarningCount warnings(motif.context());
    EXPECT_GT(zebvi_res_find_str(10, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "ten");
    EXPECT_EQ(zebvi_res_find_str(2, buffer, sizeof buffer), -1);
    // Cut to 32 bits this id would become 0, so the lookup has to treat the wide value as not
    // found and not shorten it.
    EXPECT_EQ(zebvi_res_find_str(1L << 40, buffer, sizeof buffer), -1);
    EXPECT_TRUE(errors.seen().empty());
    EXPECT_EQ(warnings.seen(), 0);
}

TEST(UidFiles, HandlesOrderTheSearchAndComeBackAfterRemoval)
{
    MotifDisplay motif;
    const std::string first = uid_path("first");
    const std::string second = uid_path("second");
    ASSERT_TRUE(open_primary("first"));
    EXPECT_EQ(zebk_res_add_res(second.c_str()), 2);
    // Adding the same path twice is no error: each call hands out a handle of its own.
    EXPECT_EQ(zebk_res_add_res(second.c_str()), 3);
    EXPECT_EQ(string_of(1), "first from A") << "added files wait for the next use";

    // The file in use is searched first, so string 1 now comes from the second file, while 10 is
    // still found.
    EXPECT_EQ(zebk_res_use_res(3), 3);
    EXPECT_EQ(string_of(1), "first from B");
    EXPECT_EQ(string_of(10), "ten");
    EXPECT_EQ(zebk_res_use_res(1), 1);
    EXPECT_EQ(string_of(1), "first from A");
    // The first file has no string 2, so the search goes on to the added files.
    EXPECT_EQ(string_of(2), "only in B");

    // The removed handle is given again first, then a new one.
    EXPECT_TRUE(zebk_res_remove_res(2));
    // A handle that is already free cannot be removed again.
    EXPECT_FALSE(zebk_res_remove_res(2));
    EXPECT_EQ(zebk_res_add_res(first.c_str()), 2);
    EXPECT_EQ(zebk_res_add_res(first.c_str()), 4);
    EXPECT_EQ(zebk_res_use_res(3), 3);
    EXPECT_EQ(string_of(1), "first from B");

    ErrorCapture errors;
    EXPECT_EQ(zebk_res_add_res(nullptr), 0);
    // A null or absent path gives handle 0 without reporting an error, unlike the bad handles
    // below, which report one each.
    EXPECT_EQ(zebk_res_add_res(uid_path("absent").c_str()), 0);
    EXPECT_TRUE(errors.seen().empty());
    // Handles 1 to 4 are in use at this point, so 5 is the first one past the end.
    for (const int handle : {0, -1, 5, 40})
        EXPECT_EQ(zebk_res_use_res(handle), 0) << handle;
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>(4, kBadHandle));
}

TEST(UidFiles, RemovingAllOpensThePrimaryFileAgain)
{
    MotifDisplay motif;
    const std::string first = uid_path("first");
    const std::string second = uid_path("second");
    ASSERT_TRUE(zebk_res_init(second.c_str()));
    ASSERT_EQ(zebk_res_use_res(1), 1);
    EXPECT_EQ(zebk_res_add_res(second.c_str()), 2);
    EXPECT_EQ(string_of(1), "first from B");

    // The attribute now names a different file from the one given to zebk_res_init. String 1
    // changing from B to A shows that the reopening follows the attribute.
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(first.c_str()));
    zebk_res_remove_all_res();
    EXPECT_EQ(string_of(1), "first from A");
    ErrorCapture errors;
    // String 2 exists only in the second file, which is no longer open. Handle 2 went with it,
    // while handle 1 remains usable.
    EXPECT_EQ(string_of(2), "(missing)");
    EXPECT_EQ(zebk_res_use_res(2), 0);
    EXPECT_EQ(zebk_res_use_res(1), 1);
}

TEST(UidFiles, AFileThatVanishedCannotBeReopened)
{
    MotifDisplay motif;
    // The process id in the name keeps test processes running side by side from deleting each
    // other's copy.
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("vanishing-" + std::to_string(getpid()) + ".uid");
    std::filesystem::copy_file(uid_path("second"), copy);
    ASSERT_TRUE(open_primary("first"));
    const int handle = zebk_res_add_res(copy.c_str());
    ASSERT_EQ(handle, 2);
    // The file must exist while it is added, since an absent path gets no handle. Removing it only
    // now moves the failure to zebk_res_use_res.
    std::filesystem::remove(copy);

    ErrorCapture errors;
    EXPECT_EQ(zebk_res_use_res(handle), 0);
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kFileNotFound});
    EXPECT_EQ(string_of(1), "first from A") << "the open hierarchy stays";
}

}  // namespace
