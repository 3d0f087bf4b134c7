// The small Xt and X resource helpers on a real display: typed resource access, compound
// string texts and resource look-ups under the application's name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <X11/Xresource.h>
#include <Xm/PushB.h>
#include <Xm/Xm.h>

#include "native/event/compound_string.h"
#include "native/event/xresources.h"
#include "native/xt/arguments.h"
#include "tests/native/event/xt_shell.h"
#include "xm/app/startup.h"
#include "zeb/memory.h"

namespace {

class XtHelpers : public zeb::test::XtShell {};

TEST_F(XtHelpers, ResourcesAreReadAtTheirOwnWidth)
{
    // Room for three arguments, one for each set call below.
    zeb::xt::Args<3> args;
    args.set(zeb::xt::width, 120).set(zeb::xt::height, 30).set(zeb::xt::alignment, XmALIGNMENT_END);
    Widget button =
        XtCreateWidget("probe", xmPushButtonWidgetClass, shell, args.list(), args.count());
    int marker = 0;
    // Only the address of marker matters: it is stored as a pointer-sized resource and compared
    // when read back.
    zeb::zebx_set_value(button, zeb::xt::user_data, static_cast<XtPointer>(&marker));

    // The value is written through the pointer at the resource's own size, so each variable needs
    // the matching type: Dimension for the width, XtPointer for the user data.
    Dimension width = 0;
    zeb::zebx_get_value(button, zeb::xt::width, &width);
    EXPECT_EQ(width, 120);
    XtPointer data = nullptr;
    zeb::zebx_get_value(button, zeb::xt::user_data, &data);
    EXPECT_EQ(data, &marker);

    // A one-byte resource read beside other bytes leaves them alone.
    struct {
        // Guard bytes on both sides of the value. The eight after it would catch a write as wide
        // as a pointer, which would change some of the 0xBB bytes.
        unsigned char before = 0xAA;
        unsigned char value = 0;
        unsigned char after[8] = {0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB};
    } narrow;
    zeb::zebx_get_value(button, zeb::xt::alignment, &narrow.value);
    EXPECT_EQ(narrow.value, XmALIGNMENT_END);
    EXPECT_EQ(narrow.before, 0xAA);
    for (const unsigned char b : narrow.after)
        EXPECT_EQ(b, 0xBB);
}

TEST_F(XtHelpers, TheFirstSegmentOfACompoundStringIsCopiedWithinItsBuffer)
{
    XmString text = XmStringCreateLocalized(const_cast<char*>("hello world"));
    // Six bytes hold five characters and the terminator, so "hello world" is cut to "hello".
    char small[6];
    EXPECT_STREQ(zeb::zebxi_xmstring_get_string(text, small, sizeof small), "hello");
    // With a null buffer the helper allocates the copy, and the caller must release it with
    // zebv_mem_free. The compound string remains the caller's to free.
    char* copy = zeb::zebxi_xmstring_get_string(text, nullptr, 0);
    EXPECT_STREQ(copy, "hello world");
    zebv_mem_free(copy);
    XmStringFree(text);
    EXPECT_EQ(zeb::zebxi_xmstring_get_string(nullptr, small, sizeof small), nullptr);
}

TEST_F(XtHelpers, ResourcesAreFoundByNameAndClass)
{
    const std::string long_value(400, 'v');
    const std::string lines =
        "zebtest.depth: 0\n"
        "zebtest.word: abc\n"
        "zebtest.count: 42\n"
        "Zebtest.Margin: 7\n"
        "other.depth: 3\n"
        "zebtest.long: " +
        long_value + "\n";
    XrmSetDatabase(display, XrmGetStringDatabase(lines.c_str()));
    // A null first argument makes the look-up use this name; "other" further down takes its place.
    _GS.app_name = "zebtest";

    int number = -1;
    EXPECT_TRUE(zeb::zebx_xrm_get_int_res(nullptr, "depth", &number));
    // A stored 0 counts as found. The return value tells found from absent, and starting from -1
    // shows that the 0 was really written.
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(zeb::zebx_xrm_get_int_res(nullptr, "count", &number));
    EXPECT_EQ(number, 42);
    // The database has only "Zebtest.Margin", so this entry is found through the capitalised class
    // names and not by instance name.
    EXPECT_TRUE(zeb::zebx_xrm_get_int_res(nullptr, "margin", &number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(zeb::zebx_xrm_get_int_res("other", "depth", &number));
    EXPECT_EQ(number, 3);
    // Text that is not a number and a missing entry both return false and leave the caller's
    // variable as it was.
    number = -1;
    EXPECT_FALSE(zeb::zebx_xrm_get_int_res(nullptr, "word", &number));
    EXPECT_FALSE(zeb::zebx_xrm_get_int_res(nullptr, "absent", &number));
    EXPECT_EQ(number, -1);

    char value[zeb::kXrmValueSize];
    EXPECT_TRUE(zeb::zebx_xrm_get_res(nullptr, "word", value));
    EXPECT_STREQ(value, "abc");
    EXPECT_TRUE(zeb::zebx_xrm_get_res(nullptr, "long", value));
    EXPECT_EQ(std::string(value), long_value.substr(0, sizeof value - 1));
    // The limit follows the size of the array passed in. Three bytes leave room for "ab" and the
    // terminator, and a shortened value still counts as found.
    char tiny[3];
    EXPECT_TRUE(zeb::zebx_xrm_get_res(nullptr, "word", tiny));
    EXPECT_STREQ(tiny, "ab");
}

}  // namespace
