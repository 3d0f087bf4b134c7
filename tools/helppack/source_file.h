// Reading the files that a description names, whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace helppack {

// The bytes of the file, or nothing when it cannot be read or is larger than the limit.
inline std::optional<std::string> read_bytes(const std::filesystem::path& path, std::size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > limit)
            return std::nullopt;
    }
    return bytes;
}

}  // namespace helppack
