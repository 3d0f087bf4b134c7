// Opening and closing a help file. Every number and string of the file is held to its limits
// and to the file's size before it is used: a damaged file fails to open rather than making
// the viewer read or allocate beyond it.
#include <cctype>
#include <cstring>
#include <string_view>

#include <zeb/errmsg.h>
#include <zeb/font.h>

#include "core/error/report.h"
#include "help/runtime/list.h"
#include "help/runtime/memory.h"
#include "help/runtime/number.h"
#include "help/viewer/file/helpfile.h"
#include "help/viewer/file/topic_line.h"
#include "help/viewer/records.h"
#include "help/viewer/window/topic_window.h"

namespace zeb::help {
namespace {

constexpr MSG_ID kNotAHelpFile = 0x005971B7;
constexpr std::string_view kMagicWord = "ZEBFILE";

// Header words come from the first 24 bytes; the 8-digit fields follow.
constexpr long kHeaderSize = 24;
constexpr long kIndexOffsetField = 24;
constexpr long kTopicCountField = 32;
// The 8-digit fields at 24 and 32 end at byte 40; an index offset below that would point into the
// header and is refused.
constexpr long kUnusedBytes = 40;
constexpr long kTitleOffset = 80;
constexpr long kIndexEntrySize = 8;
constexpr int kStartTabWidth = 48;
constexpr char kDefaultFontCode = '0';
constexpr const char* kDefaultFontSpec = "default";

// The copy belongs to the caller, and close_helpfile releases it with helpu_free. NULL means that
// the allocation failed.
char* copy_string(const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(helpu_malloc(size, __FILE__, __LINE__));
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

bool is_blank(char c)
{
    // The cast is needed because isspace is undefined for negative values, which a plain char
    // above 127 can have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The next white-space separated word of the header, or an empty one.
std::string_view next_word(std::string_view& header)
{
    while (!header.empty() && is_blank(header.front()))
        header.remove_prefix(1);
    std::size_t n = 0;
    // A NUL ends a word but is not skipped as a blank, so asking for a word at a NUL gives an
    // empty one. read_header treats that as a missing version.
    while (n < header.size() && !is_blank(header[n]) && header[n] != '\0')
        ++n;
    const std::string_view word = header.substr(0, n);
    header.remove_prefix(n);
    return word;
}

// The two failures are kept apart because open_helpfile reports kNotHelp and gives up silently on
// kBroken.
enum class Header { kGood, kNotHelp, kBroken };

Header read_header(HelpInfo* info)
{
    char bytes[kHeaderSize];
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, info->stream);
    // The view covers only the bytes actually read, so a file shorter than the header never has
    // unset bytes of the array compared.
    std::string_view header(bytes, got);
    if (next_word(header) != kMagicWord)
        return Header::kNotHelp;
    const std::string_view version = next_word(header);
    if (version.empty())
        return Header::kBroken;
    long value = 0;
    for (const char c : version) {
        // The limit is tested before the multiplication: a value of 100000 may take one more digit
        // and reach at most 1000009, which fits an int.
        if (c < '0' || c > '9' || value > 100000)
            return Header::kBroken;
        value = value * 10 + (c - '0');
    }
    info->version = static_cast<int>(value);
    return Header::kGood;
}

// Loads the font table, keeping the first entry for each code letter, and appends the default font
// as the last entry. The table is attached to info before it is filled, so that close_helpfile can
// release a partly read one.
bool read_fonts(HelpInfo* info, long size)
{
    const long count = helpu_read_longword_num(info->stream, -1);
    const long here = std::ftell(info->stream);
    // Each entry takes two strings of at least their NUL.
    if (count < 0 || here < 0 || count > (size - here) / 2) {
        info->font_count = 0;
        return false;
    }
    // The extra slot is for the default font, so there is room for it even when the file has no
    // duplicates or no fonts at all.
    auto* table = static_cast<FontEntry*>(helpu_zalloc(
        static_cast<unsigned long>(count + 1) * sizeof(FontEntry), __FILE__, __LINE__));
    if (table == nullptr) {
        info->font_count = 0;
        return false;
    }
    info->fonts = table;
    int kept = 0;
    char code[kMaxFileString + 1];
    char spec[kMaxFileString + 1];
    for (long k = 0; k < count; ++k) {
        if (!helpi_scan(info->stream, code) || !helpi_scan(info->stream, spec))
            return false;
        // Case is ignored: after an entry for 'a', one for 'A' is read past and dropped.
        const int letter = std::toupper(static_cast<unsigned char>(code[0]));
        bool known = false;
        for (int j = 0; j < kept; ++j)
            known = known || table[j].code == letter;
        if (known)
            continue;
        table[kept].code = letter;
        if ((table[kept].spec = copy_string(spec)) == nullptr)
            return false;
        // The count grows only once the entry has its spec, so it never covers a half-filled entry
        // when a later read fails.
        info->font_count = ++kept;
    }
    // Duplicates leave slots unused: five entries with one duplicate took six slots and need five.
    // Until this succeeds, info->fonts still holds the old block.
    auto* shrunk = static_cast<FontEntry*>(helpu_realloc(
        table, static_cast<unsigned long>(kept + 1) * sizeof(FontEntry), __FILE__, __LINE__));
    if (shrunk == nullptr)
        return false;
    info->fonts = shrunk;
    shrunk[kept] = FontEntry{};
    shrunk[kept].code = kDefaultFontCode;
    if ((shrunk[kept].spec = copy_string(kDefaultFontSpec)) == nullptr)
        return false;
    info->font_count = kept + 1;
    return true;
}

bool read_topic_table(HelpInfo* info)
{
    // The extra row keeps the size above zero for a file without topics.
    const unsigned long bytes =
        static_cast<unsigned long>(info->topic_count + 1) * sizeof(TopicRow);
    info->topic_memory = helpu_hugealloc(bytes);
    if (info->topic_memory == nullptr)
        return false;
    auto* rows = static_cast<TopicRow*>(helpu_hugelock(info->topic_memory));
    if (rows == nullptr)
        return false;
    // The rows are zeroed before info->topics is set and before a read can fail. close_helpfile
    // walks topic_count rows whether or not they were reached, and must find NULL titles and
    // keywords in the rest.
    std::memset(rows, 0, bytes);
    info->topics = rows;
    for (long k = 0; k < info->topic_count; ++k) {
        TopicRow& row = rows[k];
        // Index entries are 8 bytes wide: with the index at 1000, the entry for row 3 is read at
        // 1024.
        row.line_offset =
            helpi_get_topic_loc(info->stream, info->index_offset + kIndexEntrySize * k);
        if (helpi_read_topicline(info, row.line_offset, &row.topic_id, &row.title, &row.kind,
                                 nullptr, nullptr, &row.keyword_count, &row.keywords) != 0)
            return false;
    }
    return true;
}

}  // namespace

// Each step stores what it builds in info straight away, so a failure can return 0 without undoing
// anything. Nothing is released here, not even the stream.
long open_helpfile(HelpInfo* info)
{
    info->stream = std::fopen(info->path, "rb");
    if (info->stream == nullptr)
        return 0;
    info->open_flags |= HELP_OPEN_ONE_WINDOW;
    info->tab_width = kStartTabWidth;
    info->link_top = -1;
    info->link_left = -1;
    if ((info->topic_windows = helpu_llist_new()) == nullptr)
        return 0;

    switch (read_header(info)) {
        case Header::kNotHelp:
            ZEB_REPORT(nullptr, SEV_ERROR, kNotAHelpFile);
            return 0;
        case Header::kBroken:
            return 0;
        case Header::kGood:
            break;
    }

    const long size = helpi_file_size(info->stream);
    info->index_offset = helpu_read_longword_num(info->stream, kIndexOffsetField);
    info->topic_count = helpu_read_longword_num(info->stream, kTopicCountField);
    // The offset is checked against the size before the subtraction is used, and the division
    // cannot overflow as a product could. With a size of 1000 and the index at 920, at most 10
    // topics are accepted.
    if (info->index_offset < kUnusedBytes || info->topic_count < 0 || info->index_offset > size ||
        info->topic_count > (size - info->index_offset) / kIndexEntrySize) {
        info->topic_count = 0;
        return 0;
    }

    char title[kMaxFileString + 1];
    if (std::fseek(info->stream, kTitleOffset, SEEK_SET) != 0 || !helpi_scan(info->stream, title) ||
        (info->title = copy_string(title)) == nullptr)
        return 0;
    info->fonts_mapped = 0;
    if (!read_fonts(info, size))
        return 0;

    // The open succeeds here with info->topics still unset, so code that uses the table must allow
    // for NULL.
    if ((info->open_flags & HELP_OPEN_INDEX_ON_DISK) != 0)
        return 1;
    return read_topic_table(info) ? 1 : 0;
}

// Windows are closed first, while the fonts and topics of the file still exist. Pointers are
// cleared and counts zeroed after each release, which lets this run after a failed open or a
// second time.
void close_helpfile(HelpInfo* info)
{
    if (info->topic_windows != nullptr)
        help_close_all_windows(info);
    info->topic_windows = nullptr;
    info->topic_window = nullptr;
    info->popup_window = nullptr;

    helpu_free(info->title, __FILE__, __LINE__);
    info->title = nullptr;
    for (int k = 0; info->fonts != nullptr && k < info->font_count; ++k) {
        helpu_free(info->fonts[k].spec, __FILE__, __LINE__);
        // An entry has its spec from the open on, but its font may still be NULL.
        if (info->fonts[k].font != nullptr)
            zebv_font_destroy(info->fonts[k].font);
    }
    helpu_free(info->fonts, __FILE__, __LINE__);
    info->fonts = nullptr;
    info->font_count = 0;
    info->fonts_mapped = 0;

    // Rows are set only once the block is locked, so this branch also pairs the unlock with the
    // lock. Titles and keywords must go before it, as they are reached through the locked rows.
    if (info->topics != nullptr) {
        for (long k = 0; k < info->topic_count; ++k) {
            const TopicRow& row = info->topics[k];
            helpu_free(row.title, __FILE__, __LINE__);
            helpi_free_keywords(row.keywords, row.keyword_count);
        }
        helpu_hugeunlock(info->topic_memory);
    }
    // Tested apart from the rows, because a failed lock leaves memory allocated with no rows set.
    if (info->topic_memory != nullptr)
        helpu_hugefree(info->topic_memory);
    info->topics = nullptr;
    info->topic_memory = nullptr;
    info->topic_count = 0;

    if (info->stream != nullptr)
        std::fclose(info->stream);
    info->stream = nullptr;
}

}  // namespace zeb::help
