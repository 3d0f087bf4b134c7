// The fuzzer's input as a file, for the readers that open a path or read a FILE. The file
// lives in memory and vanishes with the object, so nothing outlives one input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace zeb::fuzz {

class MemoryFile {
public:
    explicit MemoryFile(std::span<const std::uint8_t> bytes);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // A path that opens the bytes; empty when the file could not be made.
    const std::string& path() const { return path_; }
    // The bytes open for reading from the start; NULL when the file could not be made. The
    // object closes it.
    std::FILE* file();

private:
    int descriptor_ = -1;
    std::string path_;
    std::FILE* file_ = nullptr;
};

}  // namespace zeb::fuzz
