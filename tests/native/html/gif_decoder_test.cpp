// The GIF decoder fed as the HTML widget feeds it: one data call for each sub-block.
#include "native/html/gif_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <XmHTML/XmHTML.h>

#include "tests/native/html/image_files.h"
#include "tests/support/scratch_dir.h"

namespace {

using zeb::test::Rgb;

// One decoding, from initialisation to the final call.
class Decoding {
public:
    // The fill value makes bytes the decoder never wrote differ from colour index 0. The
    // initialising call comes before the output buffer is attached, so at that point the decoder
    // has only the code size to work with.
    Decoding(int code_size, std::size_t pixels) : output_(pixels, 0xEE)
    {
        stream_.codesize = code_size;
        stream_.state = GIF_STREAM_INIT;
        init_answer_ = zeb::decode_gif_image(&stream_);
        stream_.next_out = output_.data();
        stream_.avail_out = static_cast<Cardinal>(output_.size());
    }
    // Being in the destructor, the final call is also made when a failed ASSERT returns from a
    // test early.
    ~Decoding()
    {
        stream_.state = GIF_STREAM_FINAL;
        zeb::decode_gif_image(&stream_);
    }
    // A copy's stream would still point into the first object's output, and both destructors would
    // make the final call on the same decoder state.
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    int init_answer() const { return init_answer_; }
    // The block is a parameter and dies when this returns, so next_in is valid only during the
    // call: the decoder must use up or keep for itself what it needs. An empty block means that no
    // more data will come.
    int feed(std::vector<std::uint8_t> block)
    {
        stream_.state = GIF_STREAM_OK;
        stream_.next_in = block.data();
        stream_.avail_in = static_cast<Cardinal>(block.size());
        stream_.total_in += stream_.avail_in;
        return zeb::decode_gif_image(&stream_);
    }
    const std::vector<std::uint8_t>& output() const { return output_; }
    Cardinal written() const { return stream_.total_out; }

private:
    XmHTMLGIFStream stream_{};
    std::vector<std::uint8_t> output_;
    int init_answer_ = 0;
};

// A picture of many colours whose rows repeat with a drift, so that the encoder's table fills
// and is cleared more than once.
zeb::test::Picture busy_picture()
{
    constexpr Rgb kColours[] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},  {255, 255, 0},
                                {0, 255, 255}, {255, 0, 255}, {20, 40, 60}, {255, 255, 255}};
    zeb::test::Picture picture{211, 157, {}};
    for (int y = 0; y < picture.height; ++y) {
        // The terms mix a curve, a slope and a bit pattern. At x = 5, y = 1 they are 25 / 7 = 3, 3
        // and 5 ^ 1 = 4, and 10 % 8 picks colour 2, blue.
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(kColours[(x * x / 7 + y * 3 + (x ^ y)) % 8]);
    }
    return picture;
}

TEST(GifDecoder, DecodesWhatTheEncoderWroteBlockByBlock)
{
    if (!zeb::test::netpbm_present())
        GTEST_SKIP() << "netpbm is not installed";
    const zeb::test::ScratchDir scratch;
    const zeb::test::Picture picture = busy_picture();
    ASSERT_TRUE(zeb::test::write_image(picture, scratch.at("busy.gif")));
    const zeb::test::GifImage gif = zeb::test::read_gif(scratch.at("busy.gif"));
    ASSERT_EQ(gif.width, picture.width);
    ASSERT_FALSE(gif.blocks.empty());

    Decoding decoding(gif.code_size, picture.pixels.size());
    ASSERT_EQ(decoding.init_answer(), GIF_STREAM_OK);
    int answer = GIF_STREAM_OK;
    for (const auto& block : gif.blocks) {
        ASSERT_LE(block.size(), 255U);
        // Checked before each feed, so an end reported ahead of the last block fails here; the
        // answer to the last block is checked after the loop.
        ASSERT_EQ(answer, GIF_STREAM_OK);
        answer = decoding.feed(block);
    }
    EXPECT_EQ(answer, GIF_STREAM_END);
    ASSERT_EQ(decoding.written(), picture.pixels.size());
    // Mismatches are counted so that a broken decoder gives one failure and not up to 33127 of
    // them.
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // The encoder is free to order its palette as it likes, so colours are compared and not
        // indices. An index outside the palette makes at() throw.
        if (gif.palette.at(decoding.output()[i]) != picture.pixels[i])
            ++wrong;
    }
    EXPECT_EQ(wrong, 0U);
}

TEST(GifDecoder, TruncatedDataEndsTheImage)
{
    if (!zeb::test::netpbm_present())
        GTEST_SKIP() << "netpbm is not installed";
    const zeb::test::ScratchDir scratch;
    const zeb::test::Picture picture = busy_picture();
    ASSERT_TRUE(zeb::test::write_image(picture, scratch.at("busy.gif")));
    const zeb::test::GifImage gif = zeb::test::read_gif(scratch.at("busy.gif"));
    // With at least three blocks, half of them rounded down is at least one fed and two held back.
    ASSERT_GT(gif.blocks.size(), 2U);

    Decoding decoding(gif.code_size, picture.pixels.size());
    for (std::size_t i = 0; i < gif.blocks.size() / 2; ++i)
        ASSERT_EQ(decoding.feed(gif.blocks[i]), GIF_STREAM_OK);
    // The stream has nothing more to give: waiting for it would never end.
    EXPECT_EQ(decoding.feed({}), GIF_STREAM_END);
    EXPECT_LT(decoding.written(), picture.pixels.size());
}

// Codes packed least significant bit first, as the stream carries them.
std::vector<std::uint8_t> pack(const std::vector<std::pair<int, int>>& codes)
{
    // Each code goes in above the bits still waiting, and whole bytes leave from the bottom. For
    // {4,3}, {1,3}, {7,3} the sum is 4 + 8 + 448 = 460 in 9 bits: byte 0xCC leaves and one bit
    // stays. A following {1,3} makes that 3 in 4 bits. At most 7 waiting bits plus a 13-bit code
    // fit easily in 32.
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const auto& [code, width] : codes) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += width;
        for (; count >= 8; count -= 8, bits >>= 8)
            bytes.push_back(static_cast<std::uint8_t>(bits));
    }
    // The last bits go out in a byte of their own, padded with zeros at the top.
    if (count > 0)
        bytes.push_back(static_cast<std::uint8_t>(bits));
    return bytes;
}

TEST(GifDecoder, BrokenStreamsEnd)
{
    struct Case {
        const char* what;
        int code_size;
        std::vector<std::pair<int, int>> codes;
        std::vector<std::uint8_t> expected;
    };
    // With code size 2 the clear code is 4, the end code 5 and the first free code 6.
    const Case cases[] = {
        {"a code beyond the next free one", 2, {{4, 3}, {1, 3}, {7, 3}, {1, 3}}, {1}},
        {"a first code that names no pixel", 2, {{4, 3}, {6, 3}, {1, 3}}, {}},
        {"an initial code size above 11", 12, {{4096, 13}, {1, 13}, {1, 13}}, {}},
        {"the code just made, then the end", 2, {{4, 3}, {1, 3}, {6, 3}, {5, 3}}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Room for 64 pixels is far more than any case writes, so the end must come from the codes
        // and not from a full buffer.
        Decoding decoding(c.code_size, 64);
        EXPECT_EQ(decoding.feed(pack(c.codes)), GIF_STREAM_END);
        ASSERT_EQ(decoding.written(), c.expected.size());
        EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), decoding.output().begin()));
    }
}

}  // namespace
