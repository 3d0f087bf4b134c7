// Running the resource compiler and uil, and reading back what they wrote.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeb::test {

struct Outcome {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string errors;
};

// Runs the program with the arguments in the current directory; standard output is dropped
// and standard error captured.
Outcome run_program(const std::vector<std::string>& argv);
Outcome run_respack(const std::vector<std::string>& args);
Outcome run_uil(const std::vector<std::string>& args);

std::string read_text(const std::string& path);

// The exported literal values of a module respack wrote: name to bytes, escapes undone.
std::map<std::string, std::string> uil_values(const std::string& module);

// The resource data that the module's blocks hold, put together as the toolkit's stream does:
// the header block says how much data there is, where it starts and how big a block is.
struct BlockStream {
    long total = 0;
    int first = 0;
    int size = 0;
    std::vector<std::uint8_t> data;
};
std::optional<BlockStream> block_stream(const std::map<std::string, std::string>& values);

// "0A1B" to its bytes.
std::string from_hex(const std::string& hex);

}  // namespace zeb::test
