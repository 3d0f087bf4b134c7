// The layout: a 24-byte header of the word ZEBFILE and the version, padded with blanks; the
// index offset and the topic count as 8-digit fields; 40 unused bytes; from byte 80 the title,
// the font count and the fonts; the topic lines; and last the index, one 8-digit line offset
// per topic in ascending order of id.
#include "tools/helppack/writer.h"

#include <cstdio>

namespace helppack {
namespace {

constexpr std::size_t kHeaderSize = 24;
constexpr std::size_t kTitleOffset = 80;
constexpr long kMaxField = 99999999;

void field(std::string& out, long value)
{
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08ld", value);
    out.append(digits, 8);
}

void text(std::string& out, const std::string& value)
{
    out += value;
    out += '\0';
}

}  // namespace

std::optional<std::string> write_help_file(const HelpFile& help, std::string& reason)
{
    std::string out = "ZEBFILE " + std::to_string(help.version);
    out.resize(kHeaderSize, ' ');
    const std::size_t index_field = out.size();
    field(out, 0);
    field(out, static_cast<long>(help.topics.size()));
    out.resize(kTitleOffset, ' ');
    text(out, help.title);
    field(out, static_cast<long>(help.fonts.size()));
    for (const Font& font : help.fonts) {
        text(out, font.code);
        text(out, font.spec);
    }

    std::string index;
    for (const Topic& topic : help.topics) {
        field(index, static_cast<long>(out.size()));
        text(out, std::to_string(topic.id));
        if (help.version >= 200)
            out += static_cast<char>(topic.kind);
        text(out, topic.title);
        if (help.version >= 200) {
            text(out, std::to_string(topic.next));
            text(out, std::to_string(topic.previous));
        }
        text(out, std::to_string(topic.keywords.size()));
        for (const std::string& keyword : topic.keywords)
            text(out, keyword);
        if (static_cast<long>(topic.body.size()) > kMaxField) {
            reason = "the body of topic " + std::to_string(topic.id) + " is too long";
            return std::nullopt;
        }
        field(out, static_cast<long>(topic.body.size()));
        out += topic.body;
        if (static_cast<long>(out.size()) > kMaxField) {
            reason = "the help file would be larger than its offsets can say";
            return std::nullopt;
        }
    }
    std::string offset;
    field(offset, static_cast<long>(out.size()));
    out.replace(index_field, 8, offset);
    out += index;
    return out;
}

}  // namespace helppack
