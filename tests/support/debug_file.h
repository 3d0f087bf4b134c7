// Reading what the code under test writes to the debug file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeb::test {

// A scratch directory holding an empty file "debug", the current directory while this lives,
// so that debug lines are written there.
class DebugFile {
public:
    DebugFile();
    ~DebugFile();
    DebugFile(const DebugFile&) = delete;
    DebugFile& operator=(const DebugFile&) = delete;

    // The lines written so far, without their newlines.
    std::vector<std::string> lines() const;

private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
};

}  // namespace zeb::test
