/*
 * Starts the resource compiler and uil as child processes, and turns the module text that respack
 * writes back into bytes. The run functions wait for the child and return its exit status with its
 * error output. For reading back, read_text loads the module, uil_values collects its exported
 * literals by name, and block_stream joins the hex blocks among them into one run of resource
 * data. Bad input to the last two shows as a missing name or nullopt.
 */
#include "tests/tools/respack/respack_run.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zeb::test {

// argv[0] must be the program's path, since posix_spawn does not search PATH. Standard error goes
// to a file instead of a pipe, so a child that writes a lot cannot block while the parent waits
// for it.
Outcome run_program(const std::vector<std::string>& argv)
{
    // A writable array, because mkstemp replaces the Xs in place with the name it chose.
    char errors_name[] = "/tmp/zeb-run-XXXXXX";
    const int errors_fd = mkstemp(errors_name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors_fd, 2);
    std::vector<char*> args;
    args.reserve(argv.size());
    // The pointers refer to argv's own strings, which outlive the call; the list must end with a
    // null pointer.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    Outcome result;
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal gives -1, the same as one that never started.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(errors_fd);
    // Read after the child has ended, so its output is complete, and before unlink removes the
    // name.
    result.errors = read_text(errors_name);
    unlink(errors_name);
    return result;
}

Outcome run_respack(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{RESPACK_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_program(argv);
}

Outcome run_uil(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{UIL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_program(argv);
}

// A file that cannot be opened gives an empty string, not an error.
std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

// Reads one quoted piece starting at the quote; appends its bytes. False on a malformed piece.
bool read_piece(const std::string& m, std::size_t& i, std::string& out)
{
    ++i;
    while (i < m.size() && m[i] != '\'') {
        if (m[i] != '\\') {
            out += m[i++];
            continue;
        }
        ++i;
        if (i < m.size() && (m[i] == '\'' || m[i] == '\\')) {
            out += m[i++];
            continue;
        }
        int value = 0;
        while (i < m.size() && m[i] >= '0' && m[i] <= '9')
            value = value * 10 + (m[i++] - '0');
        if (i >= m.size() || m[i] != '\\')
            return false;
        ++i;
        out += static_cast<char>(value);
    }
    if (i >= m.size())
        return false;
    // Leaves i just past the closing quote, where uil_values looks for the next piece or the
    // semicolon.
    ++i;
    return true;
}

}  // namespace

std::map<std::string, std::string> uil_values(const std::string& module)
{
    std::map<std::string, std::string> values;
    const std::string marker = " : exported '";
    for (std::size_t at = module.find(marker); at != std::string::npos;
         at = module.find(marker, at + 1)) {
        // The name is the word before the marker, back to the nearest space.
        std::size_t start = module.rfind(' ', at - 1) + 1;
        const std::string name = module.substr(start, at - start);
        std::size_t i = at + marker.size() - 1;
        std::string bytes;
        bool good = read_piece(module, i, bytes);
        while (good) {
            while (i < module.size() && (module[i] == ' ' || module[i] == '\n'))
                ++i;
            if (i < module.size() && module[i] == ';')
                break;
            if (module.compare(i, 3, "& '") != 0) {
                good = false;
                break;
            }
            // Steps over the ampersand and the space, as read_piece expects i on the quote.
            i += 2;
            good = read_piece(module, i, bytes);
        }
        // A value with a malformed piece is left out whole, so callers never see half of it.
        if (good)
            values[name] = bytes;
    }
    return values;
}

std::string from_hex(const std::string& hex)
{
    std::string bytes;
    // Writing the test as i + 1 keeps an empty string from wrapping the size. A pair that is not
    // hex makes stoi throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::optional<BlockStream> block_stream(const std::map<std::string, std::string>& values)
{
    const auto header = values.find("BOK_10000");
    if (header == values.end())
        return std::nullopt;
    BlockStream s;
    // The header is itself hex: decoded, it is text with the three numbers in decimal. A size of 0
    // is refused because empty blocks would never bring the loop closer to the total.
    if (std::sscanf(from_hex(header->second).c_str(), "%ld %d %d", &s.total, &s.first, &s.size) !=
            3 ||
        s.size <= 0)
        return std::nullopt;
    for (long k = 0; static_cast<long>(s.data.size()) < s.total; ++k) {
        const auto block = values.find("BOK_" + std::to_string(s.first + k));
        if (block == values.end())
            return std::nullopt;
        const std::string bytes = from_hex(block->second);
        // Every block but the last must be full: a total of 80 with size 37 needs blocks of 37, 37
        // and 6 bytes.
        const long wanted = std::min<long>(s.size, s.total - static_cast<long>(s.data.size()));
        if (static_cast<long>(bytes.size()) != wanted)
            return std::nullopt;
        s.data.insert(s.data.end(), bytes.begin(), bytes.end());
    }
    return s;
}

}  // namespace zeb::test
