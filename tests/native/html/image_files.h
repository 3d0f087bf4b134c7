// Image files made by the netpbm programs from pixels the test chooses, and the parts of a GIF
// file that its image decoder sees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zeb::test {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
    unsigned long pixel() const { return static_cast<unsigned long>(r << 16 | g << 8 | b); }
};

struct Picture {
    int width;
    int height;
    std::vector<Rgb> pixels;  // row by row
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Whether ppmtogif and pnmtopng can be run.
bool netpbm_present();
// Writes the picture as the file: ".gif" (interlaced on request) or ".png". False when the
// program fails.
bool write_image(const Picture& picture, const std::string& path, bool interlaced = false);

// The first image of a GIF file as the decoder is handed it.
struct GifImage {
    int width = 0;
    int height = 0;
    bool interlaced = false;
    int code_size = 0;
    std::vector<Rgb> palette;
    std::vector<std::vector<std::uint8_t>> blocks;  // the data sub-blocks, at most 255 bytes each
};
// Empty blocks when the file is not a GIF file the test can read.
GifImage read_gif(const std::string& path);

}  // namespace zeb::test
