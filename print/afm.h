// The printer's font files: the directory "afm.dir" and the AFM files it names.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

#include "print/document.h"
#include "zeb/filespec.h"

namespace zeb {

// Lines of "afm.dir" and AFM files longer than this are cut; the rest of such a line is
// skipped.
constexpr std::size_t kFontLineSize = 300;

// Reads the next line without its line end; false at the end of the file.
bool read_font_line(FILE* file, std::span<char, kFontLineSize> line);

// Calls visit with each line of "afm.dir" that is not a comment, leading blanks skipped,
// until it answers false. False when there is no "afm.dir".
template <typename Visit>
bool each_afm_dir_line(Visit&& visit)
{
    FILE* dir = zebvi_fpath_open("afm.dir");
    if (dir == nullptr)
        return false;
    char line[kFontLineSize];
    while (read_font_line(dir, line)) {
        std::string_view text = line;
        const std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos || text[start] == '%')
            continue;
        if (!visit(text.substr(start)))
            break;
    }
    std::fclose(dir);
    return true;
}

// The AFM file that "afm.dir" names for the font, copied into the buffer; false when it names
// none or the name does not fit.
bool afm_file_of(std::string_view font_name, std::span<char> file);
// Whether a line of "afm.dir" begins with the text.
bool afm_dir_lists(std::string_view prefix);
// Fills the metrics from an AFM file; a font that gives neither ascender nor descender gets
// half its size for each.
void read_afm(FILE* file, FontMetrics& metrics);

}  // namespace zeb
