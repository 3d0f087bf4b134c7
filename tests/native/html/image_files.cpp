/*
 * Writes test pictures by handing a PPM file to the netpbm programs, and takes a GIF file apart
 * without decompressing it. The reader walks the file with one shared position that its small
 * helpers advance, so the order of their calls is the layout of the file. What it returns is
 * enough to drive a decoder block by block and to turn its indices back into colours.
 */
#include "tests/native/html/image_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zeb::test {

bool netpbm_present()
{
    return std::system("command -v ppmtogif >/dev/null && command -v pnmtopng >/dev/null") == 0;
}

bool write_image(const Picture& picture, const std::string& path, bool interlaced)
{
    const std::string ppm = path + ".ppm";
    {
        // The block closes the stream, which flushes the file before the program below reads it.
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
        for (const Rgb& p : picture.pixels)
            out << static_cast<char>(p.r) << static_cast<char>(p.g) << static_cast<char>(p.b);
    }
    const bool gif = path.ends_with(".gif");
    const std::string program =
        gif ? std::string("ppmtogif") + (interlaced ? " -interlace" : "") : "pnmtopng";
    const std::string command = program + " '" + ppm + "' > '" + path + "' 2>/dev/null";
    const bool ok = std::system(command.c_str()) == 0;
    std::remove(ppm.c_str());
    return ok;
}

GifImage read_gif(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    std::size_t at = 0;
    // Past the end this gives -1, which is neither a positive block length nor a known block kind,
    // so the loops below stop on a truncated file.
    const auto byte = [&]() -> int { return at < data.size() ? data[at++] : -1; };
    const auto word = [&] { return byte() | byte() << 8; };
    // Without the top flag bit the palette stays as it is; with it, the old one is replaced, so an
    // image's own table wins over the screen's. The low three bits give the size: 2 means 1 << 3 =
    // 8 colours.
    const auto table = [&](int flags, std::vector<Rgb>& into) {
        if ((flags & 0x80) == 0)
            return;
        into.clear();
        for (int i = 0; i < 1 << ((flags & 7) + 1); ++i) {
            const int r = byte();
            const int g = byte();
            const int b = byte();
            into.push_back(Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                               static_cast<std::uint8_t>(b)});
        }
    };
    const auto skip_blocks = [&] {
        for (int n = byte(); n > 0; n = byte())
            at += static_cast<std::size_t>(n);
    };
    GifImage image;
    // 13 bytes are the 6 of the signature and version plus the 7 of the screen description.
    if (data.size() < 13 || std::string(data.begin(), data.begin() + 3) != "GIF")
        return image;
    at = 6;
    word();
    word();
    const int screen_flags = byte();
    byte();
    byte();
    table(screen_flags, image.palette);
    for (int kind = byte(); kind == 0x21 || kind == 0x2C; kind = byte()) {
        if (kind == 0x21) {
            // An extension is one label byte followed by sub-blocks, skipped up to the empty one
            // that ends them.
            byte();
            skip_blocks();
            continue;
        }
        word();
        word();
        image.width = word();
        image.height = word();
        const int flags = byte();
        image.interlaced = (flags & 0x40) != 0;
        table(flags, image.palette);
        image.code_size = byte();
        // A zero length ends the data. A block that claims more bytes than the file has left is
        // dropped whole.
        for (int n = byte(); n > 0 && at + static_cast<std::size_t>(n) <= data.size(); n = byte()) {
            image.blocks.emplace_back(data.begin() + static_cast<long>(at),
                                      data.begin() + static_cast<long>(at) + n);
            at += static_cast<std::size_t>(n);
        }
        break;
    }
    return image;
}

}  // namespace zeb::test
