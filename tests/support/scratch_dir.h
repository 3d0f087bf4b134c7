// A directory of the test's own, to build file system fixtures in.
#pragma once

#include <string>
#include <string_view>

namespace zeb::test {

// Made fresh under the temporary folder and entered; removed with all it holds at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The canonical absolute path, without a trailing "/".
    const std::string& path() const { return path_; }
    // path() + "/" + name.
    std::string at(std::string_view name) const;

    // Each fails the test when the file system refuses; names are relative to path().
    void file(std::string_view name, std::string_view contents = {}) const;
    void dir(std::string_view name) const;
    void link(std::string_view target, std::string_view name) const;
    // Makes nested directories under path() whose absolute path has exactly that many
    // characters, and returns it.
    std::string dir_of_length(std::size_t length) const;

private:
    std::string path_;
};

}  // namespace zeb::test
