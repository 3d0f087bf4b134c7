// The shell command that hands a finished document to the printer.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zeb {

constexpr std::size_t kCommandSize = 512;

// The template with its first "%s" replaced by the file name, quoted for the shell so that
// it arrives as one unchanged argument wherever the template puts it: bare, or inside the
// template's own single or double quotes. False when the command does not fit 511 bytes.
bool build_print_command(std::string_view command_template, std::string_view file_name,
                         std::span<char, kCommandSize> command);

}  // namespace zeb
