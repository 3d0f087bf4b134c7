// The bytes that cross processes: help messages, the root list and chunk reassembly. The root
// list and the chunks come from any client of the display, so damaged ones must be survived.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "help/ipc/message.h"
#include "help/ipc/x11/receiver.h"
#include "help/ipc/x11/root_list.h"

namespace {

using namespace zeb::help::ipc;

// Copies the bytes instead of casting the pointer, so the offset needs no alignment. The value is
// read in the byte order of the machine.
short short_at(const HelpMessage& message, std::size_t offset)
{
    short value = 0;
    std::memcpy(&value, message.bytes + offset, sizeof value);
    return value;
}

TEST(HelpMessage, CarriesRequestTextAndPayloadLength)
{
    HelpMessage message{};
    ASSERT_TRUE(make_message(message, kOpenFile, "/doc/manual.csc"));
    EXPECT_EQ(message.bytes[0], 'H');
    // "/doc/manual.csc" has 15 characters, and the NUL makes 16.
    EXPECT_EQ(message.bytes[72], 16);  // the text and its NUL
    EXPECT_EQ(message.bytes[73], 0);
    EXPECT_EQ(short_at(message, 74), 14);
    EXPECT_STREQ(reinterpret_cast<const char*>(message.bytes + 76), "/doc/manual.csc");
    for (std::size_t i = 1; i < 72; ++i)
        EXPECT_EQ(message.bytes[i], 0) << i;

    // The same message is used again on purpose: the zero at 76 shows that the old path is gone
    // and not merely hidden by a length of 0.
    ASSERT_TRUE(make_message(message, kSearch));
    EXPECT_EQ(message.bytes[72], 0);
    EXPECT_EQ(request_of(message), 16);
    EXPECT_EQ(message.bytes[76], 0);
}

TEST(HelpMessage, TakesTheLongestTextWholeAndRefusesALongerOne)
{
    HelpMessage message{};
    // The text starts at 76 of 288 bytes, which leaves 212: 211 characters and the NUL, which
    // lands on byte 287.
    const std::string longest(211, 'p');
    ASSERT_TRUE(make_message(message, kOpenFile, longest));
    EXPECT_EQ(message.bytes[72], 212);
    EXPECT_EQ(message.bytes[287], 0);
    EXPECT_FALSE(make_message(message, kOpenFile, longest + "p"));
    // The H of the first message would still be here if a refusal left the old content in place.
    EXPECT_EQ(message.bytes[0], 0);
}

// A root list's bytes from text pieces, each field at its offset.
std::array<unsigned char, kRootListSize> root_list(const char* count,
                                                   std::initializer_list<const char*> entries)
{
    std::array<unsigned char, kRootListSize> bytes{};
    std::memcpy(bytes.data(), "DoQ", 4);
    // Copies the text without its NUL; the zeroed array supplies that, unless the text fills the
    // field. "1234" fills all four bytes, so the first entry follows directly, and a 12-digit
    // entry runs up against the next one in the same way.
    std::memcpy(bytes.data() + 4, count, std::min<std::size_t>(std::strlen(count), 4));
    std::size_t at = 8;
    for (const char* entry : entries) {
        std::memcpy(bytes.data() + at, entry, std::min<std::size_t>(std::strlen(entry), 12));
        at += 12;
    }
    return bytes;
}

TEST(RootList, ReadsEntriesAndRoundTrips)
{
    const auto bytes = root_list("3", {"4194305", "12582913", "6"});
    RootList list{};
    ASSERT_TRUE(parse_root_list(bytes, list));
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.windows[0], 4194305u);
    EXPECT_EQ(list.windows[1], 12582913u);
    EXPECT_EQ(list.windows[2], 6u);

    // Writing the parsed list must give the original bytes, including zeros in the unused fields.
    // The array starts out uninitialized, so bytes left unwritten would show up in the comparison.
    unsigned char written[kRootListSize];
    format_root_list(list, written);
    EXPECT_EQ(std::memcmp(written, bytes.data(), sizeof written), 0);
}

TEST(RootList, DamagedListsAreReadWithinTheirBytesAndFields)
{
    struct Case {
        const char* what;
        std::array<unsigned char, kRootListSize> bytes;
        std::size_t size;
        bool present;
        int count;
        Window first;
    };
    auto unterminated = root_list("2", {"123456789012", "77"});  // no NUL in the first field
    auto full_field_count = root_list("1234", {"5"});
    auto other_marker = root_list("1", {"5"});
    other_marker[2] = 'q';
    // The size is the number of bytes the property really has. At 11, the 8-byte head and three
    // digits are left, so 4194305 is read as 419. At 6 the count of 2 stands although no entry is
    // there, and both read as 0. A count outside 0 to 11 gives an empty list that still counts as
    // present.
    const Case cases[] = {
        {"no marker", other_marker, kRootListSize, false, 0, 0},
        {"marker only", root_list("", {}), 4, true, 0, 0},
        {"cut after the count", root_list("2", {"5", "6"}), 6, true, 2, 0},
        {"cut inside an entry", root_list("1", {"4194305"}), 11, true, 1, 419},
        {"negative count", root_list("-3", {"5"}), kRootListSize, true, 0, 0},
        {"count of twelve", root_list("12", {"5"}), kRootListSize, true, 0, 0},
        {"count without NUL", full_field_count, kRootListSize, true, 0, 0},
        {"entry without NUL", unterminated, kRootListSize, true, 2, 123456789012u},
        {"garbage entry", root_list("1", {"xyz"}), kRootListSize, true, 1, 0},
        {"negative entry", root_list("1", {"-5"}), kRootListSize, true, 1, 0},
        {"empty", {}, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The bytes the property lacks lie beyond the span, where a sanitizer sees a read.
        std::vector<unsigned char> property(c.bytes.begin(), c.bytes.begin() + c.size);
        RootList list{};
        EXPECT_EQ(parse_root_list(property, list), c.present) << c.what;
        EXPECT_EQ(list.count, c.count) << c.what;
        if (c.count > 0) {
            // Checked only where an entry is expected, since an empty list says nothing about its
            // first window.
            EXPECT_EQ(list.windows[0], c.first) << c.what;
        }
    }
    RootList list{};
    ASSERT_TRUE(parse_root_list(unterminated, list));
    // The entry before this one has no NUL, and its digits must not run on into this field.
    EXPECT_EQ(list.windows[1], 77u);
}

TEST(RootList, RemovingMovesLaterEntriesUpAndLeavesOthersAlone)
{
    // 10 is listed twice to show that one call removes only the first match. The entries behind it
    // move up in order, and the slot that becomes free at the end is cleared.
    RootList list{4, {10, 20, 10, 30}};
    EXPECT_FALSE(remove_entry(list, 99));
    EXPECT_EQ(list.count, 4);
    EXPECT_TRUE(remove_entry(list, 10));
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.windows[0], 20u);
    EXPECT_EQ(list.windows[1], 10u);
    EXPECT_EQ(list.windows[2], 30u);
    EXPECT_EQ(list.windows[3], 0u);
}

// Builds the data of one event and writes the span as given, even an impossible one. Content is
// copied only from inside the message: a chunk from 280 gets the 8 bytes that are left, and one
// that starts outside gets none.
std::array<unsigned char, kChunkDataSize> chunk(short first, short last, const HelpMessage& from)
{
    std::array<unsigned char, kChunkDataSize> data{};
    std::memcpy(data.data(), &first, sizeof first);
    std::memcpy(data.data() + 2, &last, sizeof last);
    if (first >= 0 && first < static_cast<short>(kMessageSize))
        std::memcpy(data.data() + 4, from.bytes + first,
                    std::min<std::size_t>(16, kMessageSize - static_cast<std::size_t>(first)));
    return data;
}

// The result of make_message is not checked, so the text must be one that fits.
HelpMessage sample(Request request, const char* text)
{
    HelpMessage message{};
    make_message(message, request, text);
    return message;
}

TEST(Reassembler, CompletesAMessageOnlyWithItsLastChunk)
{
    const HelpMessage sent = sample(kOpenFile, "/doc/manual.csc");
    Reassembler receiver;
    HelpMessage got{};
    // Seventeen chunks of 16 cover bytes 0 to 271 and none of them may report a message. The
    // eighteenth, 272 to 287, does.
    for (short first = 0; first < 272; first += 16)
        EXPECT_FALSE(receiver.take(7, chunk(first, first + 15, sent), got)) << first;
    ASSERT_TRUE(receiver.take(7, chunk(272, 287, sent), got));
    EXPECT_EQ(std::memcmp(got.bytes, sent.bytes, kMessageSize), 0);
}

TEST(Reassembler, IgnoresForgedChunks)
{
    const HelpMessage sent = sample(kDisplayTopic, "42");
    struct Forged {
        short first, last;
    };
    // Spans beyond the message, reversed, or longer than the 16 bytes a chunk carries.
    const Forged forged[] = {{272, 288}, {-1, 14},   {280, 270}, {0, 287},
                             {200, 287}, {271, 287}, {300, 310}, {-32768, 287}};
    Reassembler receiver;
    HelpMessage got{};
    for (const Forged& f : forged)
        EXPECT_FALSE(receiver.take(7, chunk(f.first, f.last, sent), got))
            << f.first << ".." << f.last;

    // None of them left bytes behind: a whole message still comes out exactly.
    for (short first = 0; first < 288; first += 16)
        receiver.take(7, chunk(first, first + 15, sent), got);
    EXPECT_EQ(std::memcmp(got.bytes, sent.bytes, kMessageSize), 0);
    // A short final chunk is a span of its own and completes.
    EXPECT_TRUE(receiver.take(7, chunk(287, 287, sent), got));
}

TEST(Reassembler, NeverJoinsTheChunksOfTwoSenders)
{
    const HelpMessage a = sample(kOpenFile, "/a/first.csc");
    const HelpMessage b = sample(kDisplayTopic, "99");
    Reassembler receiver;
    HelpMessage got{};
    // Sender 1 is interrupted after its first half; sender 2 finishes only the second half.
    for (short first = 0; first < 144; first += 16)
        receiver.take(1, chunk(first, first + 15, a), got);
    for (short first = 144; first < 272; first += 16)
        receiver.take(2, chunk(first, first + 15, b), got);
    ASSERT_TRUE(receiver.take(2, chunk(272, 287, b), got));
    for (std::size_t i = 0; i < 144; ++i)
        ASSERT_EQ(got.bytes[i], 0) << "byte " << i << " of the first sender";
    // The second half must still be whole: the change of sender drops what was stored before it,
    // not the chunk that brought it.
    EXPECT_EQ(std::memcmp(got.bytes + 144, b.bytes + 144, kMessageSize - 144), 0);

    // After a completed message nothing of it lingers into the next.
    for (short first = 16; first < 288; first += 16)
        receiver.take(2, chunk(first, first + 15, a), got);
    EXPECT_EQ(got.bytes[0], 0);
}

}  // namespace
