// The multibyte functions against the C library's own decoder, on generated texts in the
// encodings that the toolkit meets: UTF-8 and EUC-JP (with its two- and three-byte forms).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

#include "tests/core/string/text_mode.h"
#include "tests/support/errors.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kInvalidMultibyte = 0x01220010;

// The pieces from which the random texts are put together for one locale.
struct Encoding {
    const char* locale;
    std::vector<std::string> valid;
    std::vector<std::string> broken;  // may still decode, in context; the library decides
};

// The test parameter is an index into this array, and the name generator at the end of the file
// relies on the same order.
const Encoding kEncodings[] = {
    {zeb::test::kUtf8,
     {"a", "Z", " ", "~", "\xc3\xa9", "\xc3\x89", "\xe2\x82\xac", "\xe3\x81\x82",
      "\xf0\x9f\x98\x80"},
     {"\xff", "\x80", "\xe3\x81", "\xc3"}},
    {zeb::test::kEucJp,
     {"a", "Z", " ", "~", "\xa4\xa2", "\xb4\xc1", "\x8e\xb1", "\x8f\xb0\xa1"},
     {"\xff", "\xa4", "\x8e", "\x8f\xb0"}},
};

// A character as the C library decodes it; what does not decode is one byte.
struct RefChar {
    std::size_t offset;
    std::size_t length;
    wchar_t wc;
    bool valid;
};

// Decodes the text one character at a time with mbrtowc and records where each one starts. The
// tests take their expected counts, sizes and addresses from these offsets.
std::vector<RefChar> reference(const std::string& text)
{
    std::vector<RefChar> chars;
    std::size_t at = 0;
    while (at < text.size()) {
        // A fresh state for every character keeps an incomplete sequence from leaking into the
        // decoding of the next one.
        std::mbstate_t state{};
        wchar_t wc = 0;
        const std::size_t n = std::mbrtowc(&wc, text.data() + at, text.size() - at, &state);
        // -1 stands for an invalid sequence and -2 for one cut off by the end of the text. Both
        // advance by a single byte, so decoding can pick up again at the very next one. The
        // generated texts contain no NUL, so n is not 0 in the other branch and the loop always
        // moves on.
        if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
            chars.push_back({at, 1, static_cast<unsigned char>(text[at]), false});
            ++at;
        } else {
            chars.push_back({at, n, wc, true});
            at += n;
        }
    }
    return chars;
}

std::wstring widen(const std::string& text)
{
    // A character takes at least one byte, so the byte count plus one for the terminator is always
    // enough room.
    std::wstring wide(text.size() + 1, L'\0');
    const std::size_t n = std::mbstowcs(wide.data(), text.c_str(), wide.size());
    EXPECT_NE(n, static_cast<std::size_t>(-1)) << "a generated valid text did not decode";
    // After a failed conversion n is the largest size_t. Resizing to 0 instead lets the test
    // report the failure and go on.
    wide.resize(n == static_cast<std::size_t>(-1) ? 0 : n);
    return wide;
}

// The parameter picks the encoding. GoogleTest builds a new fixture for every test, so the random
// sequence starts from the same seed each time and a failure can be repeated.
class AgainstLibrary : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zeb::test::use_text_mode(encoding().locale, true)) << encoding().locale;
    }

    static const Encoding& encoding() { return kEncodings[GetParam()]; }

    // Joins count random pieces; with_broken draws about a quarter of them from the broken pool.
    // Joined pieces can merge, for example "\xe3\x81" followed by "\x80" is one valid UTF-8
    // character, so the number of pieces is not the number of characters and the joined text has
    // to be decoded again.
    std::string text(std::size_t count, bool with_broken)
    {
        std::string result;
        for (std::size_t i = 0; i < count; ++i) {
            const auto& pool =
                with_broken && random_() % 4 == 0 ? encoding().broken : encoding().valid;
            result += pool[random_() % pool.size()];
        }
        return result;
    }

    std::mt19937 random_{20240611};
};

// Character counts, sizes and bounded copies agree with the library's decoding, and every
// byte it cannot decode is one character and one warning.
TEST_P(AgainstLibrary, CountsSizesAndCopies)
{
    for (int round = 0; round < 300; ++round) {
        // Between 0 and 9 pieces, so the empty text is among the inputs.
        const std::string s = text(random_() % 10, true);
        const std::vector<RefChar> ref = reference(s);
        const auto invalid =
            std::count_if(ref.begin(), ref.end(), [](const RefChar& c) { return !c.valid; });
        SCOPED_TRACE(testing::PrintToString(s));

        zeb::test::ErrorCapture errors;
        EXPECT_EQ(zebv_str_get_char_count(s.c_str()), static_cast<long>(ref.size()));
        EXPECT_EQ(errors.seen().size(), static_cast<std::size_t>(invalid));
        for (const auto& seen : errors.seen())
            EXPECT_EQ(seen.id, kInvalidMultibyte);

        // The count runs one past the number of characters, since asking for more than there are
        // must give the size of the whole text.
        for (std::size_t k = 0; k <= ref.size() + 1; ++k) {
            // The first k characters take as many bytes as the offset of character k. For "aéb"
            // the offsets are 0, 1 and 3, so two characters take 3 bytes.
            const std::size_t bytes = k < ref.size() ? ref[k].offset : s.size();
            EXPECT_EQ(zebv_str_get_n_char_size(s.c_str(), static_cast<long>(k)),
                      static_cast<long>(bytes));
        }

        // Sizes go two past the text: one less than needed for the terminator, exactly enough, and
        // one to spare.
        for (std::size_t size = 0; size <= s.size() + 2; ++size) {
            std::size_t whole = 0;
            std::size_t fitting = 0;
            // Sums up the characters that lie entirely within the size. For "aé" and size 2, "a"
            // ends at 1 and "é" at 3, so whole is 1 and fitting is 1.
            for (const RefChar& c : ref) {
                if (c.offset + c.length > size)
                    break;
                whole = c.offset + c.length;
                ++fitting;
            }
            long bytes = -1;
            EXPECT_EQ(zebv_str_get_n_char_count(s.c_str(), static_cast<long>(size), &bytes),
                      static_cast<long>(fitting));
            EXPECT_EQ(bytes, static_cast<long>(whole));

            // The copy replaces every byte that does not decode with a space, so the expected text
            // gets the same change at the offsets of the invalid characters.
            std::string expected = s.substr(0, whole);
            for (const RefChar& c : ref) {
                if (!c.valid && c.offset < whole)
                    expected[c.offset] = ' ';
            }
            // The terminator is written, and counted in the result, just when the text and its
            // terminator fit together. A shortened copy stays unterminated, which is why the byte
            // behind it must still be the filler.
            const bool terminated = s.size() + 1 <= size;
            // One byte more than the size, so that copy[whole] exists even when whole equals size.
            std::string copy(size + 1, '#');
            const long written =
                zebv_str_copy_n_size(copy.data(), s.c_str(), static_cast<long>(size));
            EXPECT_EQ(written, static_cast<long>(whole + (terminated ? 1 : 0))) << size;
            EXPECT_EQ(copy.substr(0, whole), expected);
            EXPECT_EQ(copy[whole], terminated ? '\0' : '#');
        }

        // Here the terminator counts as a character. For "ab", n = 2 copies two bytes and leaves
        // the filler behind them, while n = 3 also writes the terminator and returns 3.
        for (std::size_t n = 1; n <= ref.size() + 1; ++n) {
            std::string copy(s.size() + 2, '#');
            const long written = zebv_str_copy_n_char(copy.data(), s.c_str(), static_cast<long>(n));
            const std::size_t whole = n < ref.size() ? ref[n].offset : s.size();
            EXPECT_EQ(written, static_cast<long>(whole + (n > ref.size() ? 1 : 0)));
            EXPECT_EQ(copy[whole], n > ref.size() ? '\0' : '#');
        }
    }
}

// Searching, comparing, converting and matching agree with the library's wide functions.
TEST_P(AgainstLibrary, SearchesComparisonsAndConversions)
{
    const std::vector<std::string>& alphabet = encoding().valid;
    for (int round = 0; round < 300; ++round) {
        // At least one valid piece, because a position is drawn below modulo the number of
        // characters and that must not be 0.
        const std::string s = text(1 + random_() % 10, false);
        const std::wstring w = widen(s);
        const std::vector<RefChar> ref = reference(s);
        // The checks below use one index for both the wide text and the byte offsets, which holds
        // only if both have the same number of characters. Going on after a mismatch would compare
        // unrelated places.
        ASSERT_EQ(ref.size(), w.size());
        SCOPED_TRACE(testing::PrintToString(s));
        // Turns an index from the wide functions into an address in the byte text. When wcscspn or
        // wcsspn runs to the end, its index equals the length, and this becomes null, which is
        // what the byte functions return when they find nothing.
        const auto offset_of = [&](std::size_t index) {
            return index < ref.size() ? s.c_str() + ref[index].offset : nullptr;
        };

        const std::string set =
            alphabet[random_() % alphabet.size()] + alphabet[random_() % alphabet.size()];
        const std::wstring wset = widen(set);
        EXPECT_EQ(zebv_str_find_char_set(s.c_str(), set.c_str()),
                  offset_of(std::wcscspn(w.c_str(), wset.c_str())));
        EXPECT_EQ(zebv_str_find_not_char_set(s.c_str(), set.c_str()),
                  offset_of(std::wcsspn(w.c_str(), wset.c_str())));

        const std::string one = alphabet[random_() % alphabet.size()];
        const wchar_t wone = widen(one)[0];
        const wchar_t* first = std::wcschr(w.c_str(), wone);
        const wchar_t* last = std::wcsrchr(w.c_str(), wone);
        EXPECT_EQ(zebv_str_find_first_char(s.c_str(), one.c_str()),
                  first != nullptr ? offset_of(first - w.c_str()) : nullptr);
        EXPECT_EQ(zebv_str_find_last_char(s.c_str(), one.c_str()),
                  last != nullptr ? offset_of(last - w.c_str()) : nullptr);

        // The filler behind the text shows whether the terminator was written: without it, reading
        // the result as a string would run on into "#". The returned count leaves the terminator
        // out.
        std::vector<wchar_t> converted(w.size() + 2, L'#');
        EXPECT_EQ(linux_mbstowcs_patch(converted.data(), s.c_str(), converted.size()), w.size());
        EXPECT_EQ(std::wstring(converted.data()), w);

        // The same text with one character replaced: the comparisons follow wcsncmp.
        const std::size_t at = random_() % ref.size();
        // The replacement may happen to be the same character again, so equal texts are compared
        // now and then as well.
        const std::string other = s.substr(0, ref[at].offset) +
                                  alphabet[random_() % alphabet.size()] +
                                  s.substr(ref[at].offset + ref[at].length);
        const std::wstring wother = widen(other);
        // A comparison promises the sign of its result and not the amount, so both sides are
        // reduced to -1, 0 or 1.
        const auto sign = [](long v) { return (v > 0) - (v < 0); };
        for (std::size_t n = 0; n <= w.size(); ++n) {
            EXPECT_EQ(sign(zebv_str_compare_n_char(s.c_str(), other.c_str(), static_cast<long>(n))),
                      sign(std::wcsncmp(w.c_str(), wother.c_str(), n)))
                << n;
        }

        // A pattern made from the text by wildcards still matches it.
        std::string pattern;
        // Each character becomes "?", "*" or, half of the time, itself. Neither alphabet contains
        // "?", "*" or a backslash, so a character that is kept stands for itself in the pattern.
        for (const RefChar& c : ref) {
            switch (random_() % 4) {
                case 0:
                    pattern += '?';
                    break;
                case 1:
                    pattern += "*";
                    break;
                default:
                    pattern += s.substr(c.offset, c.length);
            }
        }
        EXPECT_TRUE(zebv_str_match(s.c_str(), pattern.c_str(), TRUE)) << pattern;
        // Both last characters are literal and differ, so no choice of what the stars cover can
        // make this match.
        EXPECT_FALSE(zebv_str_match((s + "x").c_str(), (pattern + "y").c_str(), TRUE));
        // Without a star, every element of the pattern uses up exactly one character and an extra
        // "?" finds none left. A star could give one up: "a*?" matches "ab".
        if (pattern.find('*') == std::string::npos) {
            EXPECT_FALSE(zebv_str_match(s.c_str(), (pattern + "?").c_str(), TRUE));
        }
    }
}

// The values are the indexes of kEncodings, and the names replace the plain numbers in the test
// output.
INSTANTIATE_TEST_SUITE_P(Encodings, AgainstLibrary, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string(param.param == 0 ? "Utf8" : "EucJp");
                         });

}  // namespace
