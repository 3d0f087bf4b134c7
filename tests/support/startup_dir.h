// A scratch directory that is the process's current and start-up directory, for tests of
// code that reads or writes files there.
#pragma once

#include <string>

namespace zeb::test {

// Creates the directory once per process (it is removed at exit), empties it, changes into it
// and makes it the start-up directory. The message text file is closed, so that the next
// lookup reads what the test writes.
class StartupDir {
public:
    StartupDir();
    ~StartupDir();
    StartupDir(const StartupDir&) = delete;
    StartupDir& operator=(const StartupDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file of the directory, replacing the contents of one that exists.
    void write(const std::string& name, const std::string& contents) const;
    // The contents of a file of the directory; empty when there is none.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace zeb::test
