/*
 * Keeps one directory for the whole process and hands it out empty to each StartupDir. The first
 * object creates it, registers its removal and declares it the start-up directory; later ones only
 * clear it and change back into it. Objects therefore share their files, and two must not be alive
 * at once.
 */
#include "tests/support/startup_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "zeb/errtxt.h"
#include "zeb/fsys.h"

namespace zeb::test {

namespace {

std::string& startup_path()
{
    static std::string path;
    return path;
}

void remove_startup()
{
    std::error_code ignored;
    std::filesystem::remove_all(startup_path(), ignored);
}

const std::string& make_startup()
{
    std::string& path = startup_path();
    if (path.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zeb-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
        // Registered after the static string was constructed, so the handler runs before that
        // string is destroyed and can still read it.
        std::atexit(remove_startup);
        if (::chdir(path.c_str()) != 0)
            std::abort();
        zebk_fsys_set_dir_startup();
    }
    return path;
}

}  // namespace

StartupDir::StartupDir() : path_(make_startup())
{
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        std::filesystem::remove_all(entry.path());
    // Repeated for each object, since an earlier test may have changed the current directory.
    if (::chdir(path_.c_str()) != 0)
        std::abort();
    zebv_errtxt_set_filename(nullptr);
}

StartupDir::~StartupDir()
{
    zebv_errtxt_set_filename(nullptr);
}

void StartupDir::write(const std::string& name, const std::string& contents) const
{
    std::ofstream(path_ + "/" + name, std::ios::binary | std::ios::trunc) << contents;
}

std::string StartupDir::read(const std::string& name) const
{
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

bool StartupDir::exists(const std::string& name) const
{
    return std::filesystem::exists(path_ + "/" + name);
}

}  // namespace zeb::test
