/*
 * Moves the process into a fresh temporary directory while the object lives, and reads back what
 * was written to "debug" there. The current directory belongs to the whole process, so nested
 * objects must end in reverse order.
 */
#include "tests/support/debug_file.h"

#include <cstdlib>
#include <fstream>

namespace zeb::test {

DebugFile::DebugFile() : previous_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zeb-debug-XXXXXX").string();
    directory_ = ::mkdtemp(pattern.data());
    std::ofstream(directory_ / "debug").close();
    std::filesystem::current_path(directory_);
}

DebugFile::~DebugFile()
{
    // Step out before the directory is removed; the error code keeps a failed removal from
    // throwing in a destructor.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

std::vector<std::string> DebugFile::lines() const
{
    std::vector<std::string> result;
    std::ifstream file(directory_ / "debug");
    for (std::string line; std::getline(file, line);)
        result.push_back(line);
    return result;
}

}  // namespace zeb::test
