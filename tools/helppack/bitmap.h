// The pictures that a help file embeds: uncompressed BMP files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace helppack {

struct Bitmap {
    long width = 0;
    long height = 0;
};

// The size of an uncompressed BMP file, or the reason it is not one.
std::optional<Bitmap> read_bitmap(std::string_view bytes, std::string& reason);

}  // namespace helppack
