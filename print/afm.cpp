// Reading "afm.dir" and the AFM files of printer fonts.
#include "print/afm.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr short kNoMetrics = 500;

std::string_view first_word(std::string_view line)
{
    return line.substr(0, line.find_first_of(kBlanks));
}

std::string_view after_key(std::string_view line, std::string_view key)
{
    if (line.substr(0, key.size()) != key)
        return {};
    return line.substr(key.size());
}

// The number at the start of the text, leading blanks skipped; false when there is none.
bool number(std::string_view text, long& value)
{
    char digits[32];
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos)
        return false;
    text = text.substr(start, sizeof digits - 1);
    std::memcpy(digits, text.data(), text.size());
    digits[text.size()] = '\0';
    char* end = nullptr;
    const double parsed = std::strtod(digits, &end);
    // Written so that "nan" fails too: it compares false with everything.
    if (end == digits || !(parsed >= -32768.0 && parsed <= 32767.0))
        return false;
    value = static_cast<long>(parsed);
    return true;
}

// A character line: "C code ; WX width ; ...".
void read_char_line(std::string_view line, zeb::FontMetrics& metrics)
{
    if (line.empty() || line[0] != 'C' || line.size() < 2 ||
        kBlanks.find(line[1]) == std::string_view::npos)
        return;
    long code = 0;
    long width = 0;
    const std::size_t wx = line.find("WX");
    if (!number(line.substr(1), code) || wx == std::string_view::npos ||
        !number(line.substr(wx + 2), width) || code < 0 || code > 255)
        return;
    metrics.widths[code] = static_cast<short>(width);
}

}  // namespace

namespace zeb {

bool read_font_line(FILE* file, std::span<char, kFontLineSize> line)
{
    if (std::fgets(line.data(), static_cast<int>(line.size()), file) == nullptr)
        return false;
    const std::size_t length = std::strlen(line.data());
    if (length > 0 && line[length - 1] == '\n') {
        line[length - 1] = '\0';
        return true;
    }
    for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) {
    }
    return true;
}

bool afm_file_of(std::string_view font_name, std::span<char> file)
{
    bool found = false;
    each_afm_dir_line([&](std::string_view line) {
        if (first_word(line) != font_name)
            return true;
        std::string_view rest = line.substr(font_name.size());
        const std::size_t start = rest.find_first_not_of(kBlanks);
        if (start == std::string_view::npos)
            return true;
        rest = rest.substr(start);
        rest = rest.substr(0, rest.find_last_not_of(kBlanks) + 1);
        if (rest.size() >= file.size())
            return false;
        std::memcpy(file.data(), rest.data(), rest.size());
        file[rest.size()] = '\0';
        found = true;
        return false;
    });
    return found;
}

bool afm_dir_lists(std::string_view prefix)
{
    bool listed = false;
    each_afm_dir_line([&](std::string_view line) {
        listed = line.substr(0, prefix.size()) == prefix;
        return !listed;
    });
    return listed;
}

void read_afm(FILE* file, FontMetrics& metrics)
{
    char line[kFontLineSize];
    bool in_chars = false;
    while (read_font_line(file, line)) {
        const std::string_view text = line;
        long value = 0;
        if (!in_chars) {
            if (text.substr(0, 16) == "StartCharMetrics")
                in_chars = true;
            else if (number(after_key(text, "Ascender"), value))
                metrics.ascender = static_cast<short>(value);
            else if (number(after_key(text, "Descender"), value))
                metrics.descender = static_cast<short>(-value);
            continue;
        }
        if (text.substr(0, 14) == "EndCharMetrics")
            break;
        read_char_line(text, metrics);
    }
    // Without either, lines would print over each other.
    if (metrics.ascender == 0 && metrics.descender == 0) {
        metrics.ascender = kNoMetrics;
        metrics.descender = kNoMetrics;
    }
}

}  // namespace zeb
