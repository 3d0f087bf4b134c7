/*
 * Checks how a font's look, native descriptor, mapping state and native part change together when
 * the font is set, copied, serialised or attached to a window. Most tests make fonts through the
 * Font wrapper, act through the zebv_font calls and then read the result from the getters, the
 * record or the native part. Mapping is imitated by setting flags in the record, so no test here
 * maps a font for a window. Because setters can reset those flags, a test sets them after the
 * attributes.
 */
#include "core/font/font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "native/font/xfont.h"
#include "tests/support/errors.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/window_records.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace {

// The native part of a font the test made.
zeb_native_font& native(FONT font)
{
    zeb_native_font* n = zeb::native_font(font);
    // A reference cannot stand for a missing native part, so the run stops here instead of going
    // on with a null pointer.
    if (n == nullptr)
        std::abort();
    return *n;
}

using zeb::font_record;
using zeb::test::ErrorCapture;

constexpr MSG_ID kInsufficientBufferSize = 0x01260004;
constexpr MSG_ID kWrongArgumentFormat = 0x00240000;

constexpr char kCourier[] = "X1101/adobe/courier/medium/r/normal//*/120/75/75/m/*/iso8859/1";
constexpr char kTimes[] = "X1101/adobe/times/medium/r/normal//*/120/75/75/p/*/iso8859/1";

// A font that deletes itself.
struct Font {
    FONT f = zebv_font_create();
    ~Font() { zebv_font_destroy(f); }
    operator FONT() const { return f; }  // NOLINT(google-explicit-constructor)
    zeb::FontRecord& rec() const { return *font_record(f); }
};

std::string text_form(FONT font)
{
    char buffer[256];
    // Serialising returns 0 on failure. The marker then turns up in the string comparison of the
    // test that called this.
    return zebv_font_serialize(font, buffer, sizeof buffer) > 0 ? buffer : "<failed>";
}

// What a font looks like after mapping chose its descriptor.
void map_as_derived(FONT font, const char* desc)
{
    zebv_font_set_native_desc(font, desc);
    font_record(font)->derived = 1;
    font_record(font)->mapped = 1;
}

TEST(FontObject, StartsAsTwelvePointSystemAndSerialisesSo)
{
    Font font;
    ASSERT_NE(font.f, nullptr);
    EXPECT_TRUE(zebv_font_is_valid(font));
    EXPECT_STREQ(zebv_font_get_family(font), "system");
    EXPECT_EQ(zebv_font_get_size(font), 12);
    EXPECT_EQ(zebv_font_get_style(font), FONT_STYLE_PLAIN);
    EXPECT_EQ(zebv_font_get_win(font), nullptr);
    EXPECT_EQ(zebv_font_get_app_data(font), nullptr);
    EXPECT_FALSE(zebv_font_is_mapped(font));
    EXPECT_EQ(zebv_font_get_native_desc(font, FALSE), nullptr);

    // The fields are separated and ended by backslashes: family, style and size follow the leading
    // 01, and the descriptor comes last, empty here.
    const std::string expected = "01\\system\\0\\12\\";
    // With a null buffer the call just reports the room needed, terminator included: 15 characters
    // and 1, so 16.
    EXPECT_EQ(zebv_font_serialize(font, nullptr, 0), static_cast<long>(expected.size()) + 1);
    EXPECT_EQ(text_form(font), expected);
}

TEST(FontObject, SerialisingIntoTooSmallABufferWritesNothing)
{
    Font font;
    ErrorCapture errors;
    // Holds text beforehand, so the empty string below shows that the call cut it off. Eight bytes
    // are too few for the 16 needed.
    char buffer[8] = "garbage";
    EXPECT_EQ(zebv_font_serialize(font, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kInsufficientBufferSize});

    // Exactly the size it needs is enough.
    const long needed = zebv_font_serialize(font, nullptr, 0);
    // needed counts the terminator, so the string's own 16 characters are room enough and the last
    // of them becomes the null byte.
    std::string exact(static_cast<std::size_t>(needed), 'x');
    EXPECT_EQ(zebv_font_serialize(font, exact.data(), needed), needed);
}

TEST(FontObject, TextFormRoundTripsAndLeavesOutDerivedDescriptors)
{
    Font font;
    zebv_font_set_family(font, "courier");
    zebv_font_set_style(font, FONT_STYLE_BOLD | FONT_STYLE_ITALIC);
    zebv_font_set_size(font, 14);
    zebv_font_set_native_desc(font, kCourier);
    const std::string form = text_form(font);
    // Bold and italic combine to 3. The descriptor was set last, since changing the family, style
    // or size after it would have dropped it.
    EXPECT_EQ(form, std::string("01\\courier\\3\\14\\") + kCourier);

    Font back;
    EXPECT_TRUE(zebv_font_deserialize(back, form.c_str()));
    EXPECT_STREQ(zebv_font_get_family(back), "courier");
    EXPECT_EQ(zebv_font_get_style(back), 3);
    EXPECT_EQ(zebv_font_get_size(back), 14);
    EXPECT_TRUE(zebv_font_compare_native_desc(font, back));

    // A descriptor that a display chose belongs to that display, not to the text form.
    map_as_derived(back, kTimes);
    // The same font with its descriptor marked as derived leaves the last field empty.
    EXPECT_EQ(text_form(back), "01\\courier\\3\\14\\");

    // Numbers take any base; an empty descriptor field means none.
    EXPECT_TRUE(zebv_font_deserialize(back, "01\\times\\0x1\\010\\"));
    EXPECT_EQ(zebv_font_get_style(back), 1);
    EXPECT_EQ(zebv_font_get_size(back), 8);
    EXPECT_EQ(zebv_font_get_native_desc(back, FALSE), nullptr);
}

TEST(FontObject, DeserialisingWithoutAllSeparatorsChangesNothing)
{
    // The first text lacks just the backslash after the size: it has three separators where four
    // are needed. Its family, style and size could be read, but none of them may reach the font.
    for (const char* text : {"01\\courier\\1\\14", "", "01"}) {
        SCOPED_TRACE(text);
        Font font;
        zebv_font_set_native_desc(font, kTimes);
        // The text form covers the family, style, size and this application-chosen descriptor, so
        // one comparison shows that none of them changed.
        const std::string before = text_form(font);
        ErrorCapture errors;
        EXPECT_FALSE(zebv_font_deserialize(font, text));
        EXPECT_EQ(errors.ids(), std::vector<MSG_ID>{kWrongArgumentFormat});
        EXPECT_EQ(text_form(font), before);
    }
    Font font;
    ErrorCapture errors;
    EXPECT_FALSE(zebv_font_deserialize(font, nullptr));
    EXPECT_TRUE(errors.saw(kWrongArgumentFormat));
}

TEST(FontObject, ChangedAttributesUnmapAndDropTheDescriptor)
{
    using Setter = void (*)(FONT);
    // Here same sets the value that a new font already has, and change sets a different one. A
    // further setter that drops the descriptor can be covered by adding a row.
    const struct {
        const char* name;
        Setter change;
        Setter same;
    } cases[] = {
        {"size", [](FONT f) { zebv_font_set_size(f, 14); },
         [](FONT f) { zebv_font_set_size(f, 12); }},
        {"style", [](FONT f) { zebv_font_set_style(f, FONT_STYLE_BOLD); },
         [](FONT f) { zebv_font_set_style(f, FONT_STYLE_PLAIN); }},
        {"family", [](FONT f) { zebv_font_set_family(f, "times"); },
         [](FONT f) { zebv_font_set_family(f, "system"); }},
        {"app data", [](FONT f) { zebv_font_set_app_data(f, f); },
         [](FONT f) { zebv_font_set_app_data(f, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Font font;
        zebv_font_set_native_desc(font, kCourier);
        // Set by hand after the descriptor, because setting a descriptor unmaps the font.
        font.rec().mapped = 1;
        font.rec().desc_valid = 1;

        // Setting an equal value must cost nothing: a font that is mapped stays mapped.
        c.same(font);
        EXPECT_TRUE(zebv_font_is_mapped(font));
        EXPECT_STREQ(zebv_font_get_native_desc(font, FALSE), kCourier);

        c.change(font);
        EXPECT_FALSE(zebv_font_is_mapped(font));
        EXPECT_EQ(font.rec().desc_valid, 0);
        EXPECT_EQ(zebv_font_get_native_desc(font, FALSE), nullptr);
        // The native part keeps its own form of the name, which has to go together with the
        // descriptor.
        EXPECT_STREQ(native(font).name, "");
    }
}

TEST(FontObject, UnmappingDropsOnlyADerivedDescriptor)
{
    // A descriptor set by the application is part of its request and survives unmapping; one that
    // mapping derived is a result and goes with it.
    Font chosen;
    zebv_font_set_native_desc(chosen, kCourier);
    chosen.rec().mapped = 1;
    zebv_font_unmap(chosen);
    EXPECT_FALSE(zebv_font_is_mapped(chosen));
    EXPECT_STREQ(zebv_font_get_native_desc(chosen, FALSE), kCourier);

    Font derived;
    map_as_derived(derived, kCourier);
    zebv_font_unmap(derived);
    EXPECT_EQ(zebv_font_get_native_desc(derived, FALSE), nullptr);
    EXPECT_EQ(derived.rec().derived, 0);
    EXPECT_STREQ(native(derived).name, "");
}

TEST(FontObject, NativeDescriptorAndItsTokens)
{
    Font font;
    zebv_font_set_native_desc(font, "a/bb/c");
    int length = -1;
    const struct {
        int index;
        const char* token;
        int length;
    } cases[] = {{0, "a/bb/c", 1}, {1, "bb/c", 2}, {2, "c", 1}, {3, "", 0}, {7, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(zebv_font_get_native_token(font, c.index, &length), c.token);
        EXPECT_EQ(length, c.length);
    }

    // TRUE asks for a copy that the caller has to release with zebv_mem_free; FALSE gives the
    // font's own string, which must not be freed.
    char* copy = zebv_font_get_native_desc(font, TRUE);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "a/bb/c");
    EXPECT_NE(copy, zebv_font_get_native_desc(font, FALSE));
    zebv_mem_free(copy);

    Font none;
    // Without a descriptor the token is null rather than the empty string given for an index past
    // the end. The length is still set, here from 0 left by index 7.
    EXPECT_EQ(zebv_font_get_native_token(none, 0, &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(zebv_font_compare_native_desc(font, none));
    zebv_font_set_native_desc(none, "a/bb/c");
    EXPECT_TRUE(zebv_font_compare_native_desc(font, none));
}

TEST(FontObject, ANewDescriptorIsChosenByTheApplicationAndReachesTheNativePart)
{
    Font font;
    map_as_derived(font, kTimes);
    zebv_font_set_native_desc(font, kCourier);
    EXPECT_EQ(font.rec().derived, 0);
    EXPECT_FALSE(zebv_font_is_mapped(font));
    // The native name is the X logical font description: the X1101 prefix goes and slashes become
    // dashes, so "X1101/adobe/courier" turns into "-adobe-courier".
    EXPECT_STREQ(native(font).name, "-adobe-courier-medium-r-normal--*-120-75-75-m-*-iso8859-1");
}

TEST(FontObject, CopyWholeTakesEverythingButTheIdentity)
{
    Font source;
    zebv_font_set_family(source, "times");
    zebv_font_set_style(source, FONT_STYLE_ITALIC);
    zebv_font_set_size(source, 18);
    // A non-null value, so that the match below also covers the application data.
    zebv_font_set_app_data(source, &source);
    map_as_derived(source, kTimes);
    source.rec().desc_valid = 1;

    Font copy;
    zebv_font_copy(copy, source, FONT_COPY_ALL);
    EXPECT_TRUE(zebv_font_attrs_match(copy, source));
    EXPECT_TRUE(zebv_font_is_mapped(copy));
    EXPECT_EQ(copy.rec().derived, 1);
    EXPECT_EQ(copy.rec().desc_valid, 1);
    EXPECT_EQ(copy.rec().magic, zeb::kFontMagic);
    // The two fonts keep separate native parts with equal contents, so destroying or changing one
    // does not touch the other's.
    EXPECT_NE(copy.rec().native, source.rec().native);
    EXPECT_STREQ(native(copy).name, native(source).name);
}

TEST(FontObject, CopyingTheLookWithoutTheDescriptorUnmapsAndKeepsTheOwnDescriptor)
{
    Font source;
    zebv_font_set_family(source, "times");
    zebv_font_set_size(source, 18);
    zebv_font_set_native_desc(source, kTimes);
    source.rec().mapped = 1;

    Font copy;
    zebv_font_set_native_desc(copy, kCourier);
    copy.rec().mapped = 1;
    // Leaves out the descriptor. Unlike the setters, which drop the descriptor on a change, the
    // copy keeps the target's own one, but the mapping no longer fits the new look and goes.
    zebv_font_copy(copy, source, FONT_COPY_FAMILY | FONT_COPY_SIZE | FONT_COPY_STYLE);
    EXPECT_FALSE(zebv_font_is_mapped(copy));
    EXPECT_STREQ(zebv_font_get_family(copy), "times");
    EXPECT_EQ(zebv_font_get_size(copy), 18);
    EXPECT_STREQ(zebv_font_get_native_desc(copy, FALSE), kCourier);
}

TEST(FontObject, CopiedDescriptorAlwaysReachesTheNativePart)
{
    Font source;
    // The source's descriptor is marked as derived, so the 0 expected at the end shows that the
    // mark does not travel with the descriptor alone.
    map_as_derived(source, kTimes);
    Font copy;
    zebv_font_set_native_desc(copy, kCourier);
    zebv_font_copy(copy, source, FONT_COPY_NATIVE_DESC);
    EXPECT_STREQ(zebv_font_get_native_desc(copy, FALSE), kTimes);
    EXPECT_STREQ(native(copy).name, native(source).name);
    // Derived only when the whole look came along.
    EXPECT_EQ(copy.rec().derived, 0);
}

TEST(FontObject, CopyingTheLookOfAMappedFontKeepsItMappedOnlyForALiveWindowOfItsKind)
{
    const WINDOW screen_win = zeb::test::make_window(WK_TOPLEVEL, W_DOC);
    const WINDOW print_win = zeb::test::make_window(WK_PRINT, W_PRINT);
    // Takes the look and the descriptor but leaves the target on its own window.
    const long look = FONT_COPY_ALL & ~FONT_COPY_WINDOW;
    const struct {
        WINDOW source_window;
        bool stays_mapped;
    } cases[] = {{screen_win, true}, {print_win, false}, {nullptr, false}};
    for (const auto& c : cases) {
        Font source;
        map_as_derived(source, kTimes);
        zebv_font_set_win(source, c.source_window);
        Font copy;
        // Attached before the copy, because the copy compares the kind of this window with that of
        // the source.
        zebv_font_set_win(copy, screen_win);
        zebv_font_copy(copy, source, look);
        EXPECT_EQ(zebv_font_is_mapped(copy) != FALSE, c.stays_mapped);
        EXPECT_EQ(zebv_font_get_win(copy), screen_win);
    }
    zeb::test::destroy_window(print_win);
    zeb::test::destroy_window(screen_win);
}

TEST(FontObject, AttachingToAWindowFollowsItsPrinter)
{
    const WINDOW top = zeb::test::make_window(WK_TOPLEVEL, W_DOC);
    const WINDOW print = zeb::test::make_window(WK_PRINT, W_PRINT);
    // A pixmap takes its kind from the window it was made for: this one counts as printer, the
    // next one as screen.
    const WINDOW print_pixmap = zeb::test::make_window(WK_PIXMAP, W_PIXMAP, print);
    const WINDOW screen_pixmap = zeb::test::make_window(WK_PIXMAP, W_PIXMAP, top);
    const struct {
        WINDOW win;
        unsigned char printer;
    } cases[] = {{print, 1}, {print_pixmap, 1}, {screen_pixmap, 0}, {top, 0}, {nullptr, 0}};
    // One font passes through the windows in turn, so the flag has to be cleared as well as set:
    // it goes from 1 to 0 at screen_pixmap.
    Font font;
    for (const auto& c : cases) {
        zebv_font_set_win(font, c.win);
        EXPECT_EQ(zebv_font_get_win(font), c.win);
        EXPECT_EQ(font.rec().printer, c.printer);
    }

    // A mapped font stays mapped between windows of one kind, and only there.
    zebv_font_set_win(font, top);
    // Set after attaching, since a change of window can itself unmap the font.
    font.rec().mapped = 1;
    zebv_font_set_win(font, screen_pixmap);
    EXPECT_TRUE(zebv_font_is_mapped(font));
    zebv_font_set_win(font, print);
    EXPECT_FALSE(zebv_font_is_mapped(font));

    // The pixmaps come before the windows they were made for.
    for (WINDOW w : {screen_pixmap, print_pixmap, print, top})
        zeb::test::destroy_window(w);
}

TEST(FontObject, HandlesThatAreNotLiveFontsAreRefused)
{
    Font good;
    FONT freed = zebv_font_create();
    ASSERT_TRUE(zebv_font_destroy(freed));
    // A zeroed block with the right magic number but not made by zebv_font_create. It shows that
    // the magic number alone does not make a handle valid.
    alignas(zeb::FontRecord) unsigned char lookalike[sizeof(zeb::FontRecord)] = {};
    auto* fake = reinterpret_cast<zeb::FontRecord*>(lookalike);
    fake->magic = zeb::kFontMagic;
    const FONT bad[] = {nullptr, freed, reinterpret_cast<FONT>(lookalike)};

    for (FONT font : bad) {
        EXPECT_FALSE(zebv_font_is_valid(font));
        EXPECT_FALSE(zebv_font_destroy(font));
        EXPECT_EQ(zebv_font_get_family(font), nullptr);
        EXPECT_EQ(zebv_font_get_size(font), 0);
        EXPECT_EQ(zebv_font_serialize(font, nullptr, 0), 0);
        // The text is well formed, so the refusal is due to the handle.
        EXPECT_FALSE(zebv_font_deserialize(font, "01\\a\\0\\1\\"));
        zebv_font_set_size(font, 20);
        // The good font takes part as target and as source. Its size of 12, checked at the end,
        // shows that copying from a bad handle left it alone.
        zebv_font_copy(good, font, FONT_COPY_ALL);
        zebv_font_copy(font, good, FONT_COPY_ALL);
        EXPECT_FALSE(zebv_font_compare_native_desc(font, good));
    }
    // The block began with size 0, so a set_size that wrote through the bad handle would show up
    // here as 20.
    EXPECT_EQ(fake->size, 0);
    EXPECT_EQ(zebv_font_get_size(good), 12);
}

TEST(FontObject, CreationFailsCleanlyWhenMemoryRunsOut)
{
    zeb::test::install_failing_allocator();
    // Creating one font beforehand makes the lasting allocations, so the runs below meet just
    // those that belong to a single creation.
    zebv_font_destroy(zebv_font_create());  // the family name and the live set stay
    const long runs = zeb::test::for_each_failing_allocation([] {
        ErrorCapture errors;
        FONT font = zebv_font_create();
        // The body serves both kinds of run. A failed allocation has to give null and an error,
        // not a partly built font; otherwise the font is destroyed so that nothing carries over to
        // the next run.
        if (zeb::test::allocation_failed()) {
            EXPECT_EQ(font, nullptr);
            EXPECT_TRUE(errors.saw(0x01510001));
        } else {
            EXPECT_TRUE(zebv_font_is_valid(font));
            zebv_font_destroy(font);
        }
    });
    // A lower count would mean that the failures hardly reached the creation, and the checks above
    // would then prove little.
    EXPECT_GE(runs, 3);
}

}  // namespace
