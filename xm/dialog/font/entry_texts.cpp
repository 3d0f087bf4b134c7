// What the entries of the font lists show: texts made from the fields of X font names and
// from the lines of the printer's font directory.
#include <cstdio>
#include <cstdlib>

#include "core/error/message_text.h"
#include "native/font/xlfd.h"
#include "xm/dialog/font/font_lists.h"

namespace zeb::fontsel {
namespace {

// Turns font names into the short texts that list rows show. The X formatters pick fields out of
// an X font name by index; the printer ones split a name after its family and take the style from
// what follows a "-". Those that take a name share one signature, so a list can hold whichever
// suits its fonts, and none keeps state between calls.
constexpr int kFoundry = 0;
constexpr int kFamily = 1;
constexpr int kWeight = 2;
constexpr int kSlant = 3;
constexpr int kSetWidth = 4;
constexpr int kAddStyle = 5;
constexpr int kRegistry = 12;
constexpr int kEncoding = 13;

struct SlantWord {
    std::string_view slant;
    std::string_view word;
};

constexpr SlantWord kSlantWords[] = {
    {"i", "italic"},
    {"o", "oblique"},
    {"m", "mono"},
    {"r", ""},
};

// A slant missing from the table, such as "ri", comes back unchanged; "r" becomes empty, and Words
// then leaves it out.
std::string_view slant_word(std::string_view slant)
{
    for (const SlantWord& s : kSlantWords) {
        if (s.slant == slant)
            return s.word;
    }
    return slant;
}

// Joins the parts that are not empty with single spaces.
class Words {
public:
    explicit Words(std::span<char> text) : out_(text) {}
    void add(std::string_view word)
    {
        if (word.empty())
            return;
        if (!out_.view().empty())
            out_.add(' ');
        out_.add(word);
    }

private:
    TextBuilder out_;
};

// A printer font's name ends its family at the first "-" or blank.
std::size_t family_end(std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The cast keeps bytes above 127 from counting as blanks where char is signed.
        if (name[i] == '-' || static_cast<unsigned char>(name[i]) < '!')
            return i;
    }
    return name.size();
}

}  // namespace

void format_family_x(std::string_view name, std::span<char> text)
{
    TextBuilder(text)
        .add(xlfd::field(name, kFamily))
        .add('(')
        .add(xlfd::field(name, kFoundry))
        .add(", ")
        .add(xlfd::field(name, kRegistry))
        .add(", ")
        .add(xlfd::field(name, kEncoding))
        .add(')');
}

// Weight "bold", slant "i", no added style and width "normal" give "bold italic". An empty weight
// shows as "-".
void format_style_x(std::string_view name, std::span<char> text)
{
    Words words(text);
    const std::string_view weight = xlfd::field(name, kWeight);
    words.add(weight.empty() ? "-" : weight);
    words.add(slant_word(xlfd::field(name, kSlant)));
    words.add(xlfd::field(name, kAddStyle));
    if (const std::string_view width = xlfd::field(name, kSetWidth); width != "normal")
        words.add(width);
}

void format_size_x(std::string_view name, std::span<char> text)
{
    format_size_value(xlfd::number(xlfd::field(name, xlfd::kPointSizeField)), text);
}

// The value is in tenths of a point: 120 shows as "12.0".
void format_size_value(long value, std::span<char> text)
{
    std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(value) / 10.0);
}

void format_family_ps(std::string_view name, std::span<char> text)
{
    copy_text(text, name.substr(0, family_end(name)));
}

// "Times-BoldItalic 12" has its family end at 5, which leaves "BoldItalic 12" and so the text
// "BoldItalic".
void format_style_ps(std::string_view name, std::span<char> text)
{
    const std::size_t end = family_end(name);
    if (end >= name.size() || name[end] != '-') {
        copy_text(text, "-");
        return;
    }
    const std::string_view rest = name.substr(end + 1);
    copy_text(text, rest.substr(0, rest.find_first_of(" \t")));
}

}  // namespace zeb::fontsel
