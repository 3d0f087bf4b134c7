// Streams over memory, netpbm as the judge of files, and the display class that start-up sets.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zeb/image.h"
#include "zeb/iostr.h"

namespace zeb::test {

// A read stream over bytes held by the test; get_bytes hands out what is left.
class MemoryInput {
public:
    explicit MemoryInput(std::string bytes);
    ~MemoryInput();
    MemoryInput(const MemoryInput&) = delete;
    MemoryInput& operator=(const MemoryInput&) = delete;

    iostr* stream() const { return stream_; }

private:
    static long get_bytes(iostr* stream, long count, void* buffer);
    static long num_bytes(iostr* stream);
    std::string bytes_;
    std::size_t at_ = 0;
    iostr* stream_;
};

// A write stream that keeps what it is given, and refuses every write once limit bytes are
// taken (no limit when negative).
class MemoryOutput {
public:
    explicit MemoryOutput(long limit = -1);
    ~MemoryOutput();
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    iostr* stream() const { return stream_; }
    const std::string& bytes() const { return bytes_; }

private:
    static long put_bytes(iostr* stream, long count, const void* data);
    std::string bytes_;
    long limit_;
    iostr* stream_;
};

// Pixels of a netpbm picture, 0xRRGGBB, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned> pixels;
    unsigned at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Writes a picture as a raw PBM (when it holds black and white only and bitmap is set) or PPM.
void write_pnm(const std::string& path, const Picture& picture, bool bitmap);
// Reads a raw PBM, PGM or PPM file; an empty picture when it cannot be parsed.
Picture read_pnm(const std::string& path);
// Runs a shell command; true when it exits 0.
bool run(const std::string& command);
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// The pixels of an image, 0xRRGGBB.
Picture pixels_of(IMAGE image);

// Sets the display class as start-up does from the screen's visual.
void set_display_class(long display_class);

}  // namespace zeb::test
