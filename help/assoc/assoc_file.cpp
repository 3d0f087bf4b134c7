// The association file beside a help file, and the look-up of its rows.
//
// Each line that does not begin with '#', an apostrophe or white space holds a kind letter
// (W window, D dialog, C control, M menu item, either case), the resource id of the parent
// window or dialog (0: any), the resource id, control id or menu tag, and the topic.
#include "help/assoc/assoc_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>
#include <tuple>

#include "core/error/report.h"
#include "help/assoc/assoc.h"
#include "zeb/memory.h"

namespace zeb::help {

namespace {

constexpr MSG_ID kNoTableMemory = 0x00510000;
constexpr MSG_ID kBadFields = 0x00597171;
constexpr MSG_ID kBadKind = 0x00597172;

// A line holds at most this many characters before its newline; the rest is not read.
constexpr int kLineBuffer = 100;

struct KindLetter {
    char letter;
    long kind;
};
constexpr KindLetter kKindLetters[] = {
    {'W', kClassWindow},
    {'D', kClassDialog},
    {'C', kClassControl},
    {'M', kMenuItemRow},
};

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The next line's head, without its newline; false at the end of the file. The tail of an
// overlong line is skipped, so that it never passes for a line of its own.
bool read_line(std::FILE* file, char (&buffer)[kLineBuffer], std::string_view& line)
{
    if (std::fgets(buffer, kLineBuffer, file) == nullptr)
        return false;
    std::string_view text(buffer);
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    } else {
        int c = 0;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
        }
    }
    line = text;
    return true;
}

bool is_skipped(std::string_view line)
{
    return line.empty() || line.front() == '#' || line.front() == '\'' || is_blank(line.front());
}

// A decimal long after optional white space, as "%ld" reads it; false when there is none or
// it does not fit.
bool read_long(std::string_view& text, long& value)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end == text.data())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    constexpr unsigned long kLargest = static_cast<unsigned long>(LONG_MAX);
    if (magnitude > kLargest + (negative ? 1 : 0))
        return false;
    value = negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
    return true;
}

// Parses a row; the message id of what is wrong, or 0.
MSG_ID parse_row(std::string_view line, AssocRow& row)
{
    const char letter = line.front();
    std::string_view rest = line.substr(1);
    if (!read_long(rest, row.parent) || !read_long(rest, row.id) || !read_long(rest, row.topic))
        return kBadFields;
    const char upper =
        letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    for (const KindLetter& k : kKindLetters) {
        if (k.letter == upper) {
            row.kind = k.kind;
            return 0;
        }
    }
    return kBadKind;
}

auto row_key(const AssocRow& row)
{
    return std::tie(row.parent, row.kind, row.id);
}

bool row_before(const AssocRow& a, const AssocRow& b)
{
    return row_key(a) < row_key(b);
}

const AssocRow* find_row(const AssocRow* first, const AssocRow* last, const AssocRow& key)
{
    const AssocRow* found = std::lower_bound(first, last, key, row_before);
    return found != last && row_key(*found) == row_key(key) ? found : nullptr;
}

// Any row of the parent and kind.
const AssocRow* find_any_row(const AssocRow* first, const AssocRow* last, long parent, long kind)
{
    const AssocRow* found = std::lower_bound(
        first, last, std::pair{parent, kind},
        [](const AssocRow& row, const std::pair<long, long>& key) {
            return std::tie(row.parent, row.kind) < std::tie(key.first, key.second);
        });
    return found != last && found->parent == parent && found->kind == kind ? found : nullptr;
}

void drop_table(HelpInfo& info)
{
    zebv_mem_free(info.assoc_rows);
    info.assoc_rows = nullptr;
    info.assoc_row_count = 0;
}

// Closes the file when it goes out of scope.
class FileCloser {
public:
    explicit FileCloser(std::FILE* file) : file_(file) {}
    ~FileCloser() { std::fclose(file_); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    std::FILE* file_;
};

}  // namespace

long lookup_res_assoc(const HelpInfo& info, long parent, long kind, long id)
{
    if (info.assoc_rows == nullptr || info.assoc_row_count <= 0)
        return 0;
    const AssocRow* first = info.assoc_rows;
    const AssocRow* last = first + info.assoc_row_count;
    const AssocRow* row = find_row(first, last, AssocRow{kind, parent, id, 0});
    if (row == nullptr && parent != 0)
        row = find_row(first, last, AssocRow{kind, 0, id, 0});
    else if (row == nullptr)
        row = find_any_row(first, last, 0, kind);
    return row != nullptr ? row->topic : 0;
}

}  // namespace zeb::help

extern "C" {

int zebvi_help_read_assoc_file(zeb::help::HelpInfo* info, const char* path)
{
    using namespace zeb::help;
    if (info == nullptr)
        return 0;
    drop_table(*info);
    if (path == nullptr)
        return 0;
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return 0;
    const FileCloser closer{file};

    char buffer[kLineBuffer];
    std::string_view line;
    long count = 0;
    while (read_line(file, buffer, line)) {
        if (!is_skipped(line))
            ++count;
    }
    if (count == 0)
        return 1;
    auto* rows = static_cast<AssocRow*>(
        zebv_mem_alloc(static_cast<unsigned long>(count) * sizeof(AssocRow)));
    if (rows == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoTableMemory);
        return 0;
    }
    std::rewind(file);

    long parsed = 0;
    while (parsed < count && read_line(file, buffer, line)) {
        if (is_skipped(line))
            continue;
        if (const MSG_ID problem = parse_row(line, rows[parsed])) {
            ZEB_REPORT(nullptr, SEV_ERROR, problem);
            zebv_mem_free(rows);
            return 0;
        }
        ++parsed;
    }
    std::sort(rows, rows + parsed, row_before);
    info->assoc_rows = rows;
    info->assoc_row_count = parsed;
    return 1;
}

}  // extern "C"
