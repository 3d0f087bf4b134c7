/*
 * Takes a picture's width and height from the BMP headers and leaves the pixels unread. Each
 * refusal returns nothing and sets reason to a phrase that begins with its verb, ready to follow a
 * file's name.
 */
#include "tools/helppack/bitmap.h"

#include <cstdint>
#include <cstdlib>

namespace helppack {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kCoreHeader = 12;
constexpr std::size_t kInfoHeader = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// Joins the bytes from the highest down, so 28 00 00 00 in hex gives 40. The caller must have
// checked that at + width lies within bytes.
std::uint32_t little(std::string_view bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int k = width - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return value;
}

}  // namespace

std::optional<Bitmap> read_bitmap(std::string_view bytes, std::string& reason)
{
    if (bytes.size() < kFileHeader + kCoreHeader || bytes.substr(0, 2) != "BM") {
        reason = "is not a BMP file";
        return std::nullopt;
    }
    const std::uint32_t header = little(bytes, kFileHeader, 4);
    Bitmap bitmap;
    // The 12-byte header holds 16-bit sizes, and the length check above covers them. The longer
    // kind needs 54 bytes in all before its 32-bit fields may be read.
    if (header == kCoreHeader) {
        bitmap.width = little(bytes, kFileHeader + 4, 2);
        bitmap.height = little(bytes, kFileHeader + 6, 2);
    } else if (header >= kInfoHeader && bytes.size() >= kFileHeader + kInfoHeader) {
        bitmap.width = static_cast<std::int32_t>(little(bytes, kFileHeader + 4, 4));
        // A negative height marks rows stored from the top down, so -200 counts as 200.
        bitmap.height = std::labs(static_cast<std::int32_t>(little(bytes, kFileHeader + 8, 4)));
        const std::uint32_t compression = little(bytes, kFileHeader + 16, 4);
        if (compression != kUncompressed && compression != kBitFields) {
            reason = "is a compressed BMP file; only uncompressed ones can be embedded";
            return std::nullopt;
        }
    } else {
        reason = "has a BMP header of an unknown size";
        return std::nullopt;
    }
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > 32767 || bitmap.height > 32767) {
        reason = "has a picture size outside 1 to 32767";
        return std::nullopt;
    }
    // Bytes 2 to 5 hold the file's size. A file longer than that is accepted, a shorter one is cut
    // off.
    if (little(bytes, 2, 4) > bytes.size()) {
        reason = "is shorter than its BMP header says";
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace helppack
