// Splitting a path name into its directory and its name.
#pragma once

#include <span>
#include <string_view>

namespace zeb::fsys {

// Views into the path that was split.
struct PathParts {
    std::string_view directory;  // up to and including the last "/"; empty without one
    std::string_view name;
};

// Splits at the last "/" byte. No encoding places that byte inside another character, so a
// path that is not valid in the locale splits the same way. "/" alone is a name.
PathParts split_pathname(std::string_view path);

// Copies as much of the text as the field holds with its terminator.
void copy_cut(std::span<char> field, std::string_view text);

}  // namespace zeb::fsys
