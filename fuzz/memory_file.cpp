/*
 * Writes the bytes to an anonymous memory file whose /proc/self/fd path works only while the
 * object keeps the descriptor open.
 */
#include "fuzz/memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

namespace zeb::fuzz {

MemoryFile::MemoryFile(std::span<const std::uint8_t> bytes)
{
    descriptor_ = memfd_create("fuzz-input", 0);
    if (descriptor_ < 0)
        return;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(descriptor_, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
    // Set only after the last byte is written, so a partial file leaves the path empty and file()
    // returns NULL.
    path_ = "/proc/self/fd/" + std::to_string(descriptor_);
}

MemoryFile::~MemoryFile()
{
    if (file_ != nullptr)
        std::fclose(file_);
    if (descriptor_ >= 0)
        close(descriptor_);
}

std::FILE* MemoryFile::file()
{
    if (file_ == nullptr && !path_.empty())
        file_ = std::fopen(path_.c_str(), "rb");
    if (file_ != nullptr)
        std::rewind(file_);
    return file_;
}

}  // namespace zeb::fuzz
