/*
 * Turns a topic's markup into the bytes of its body in one pass from left to right. run copies
 * plain text and hands what stands between braces to tag, which checks the argument by the form
 * listed in kTags and appends a code with its operands; a picture goes on to picture, which embeds
 * the whole file. An error is recorded with its line and clears good, yet the pass goes on, except
 * after an unclosed brace, so one run can report several mistakes. compile_body looks at good at
 * the end and drops the partial output if it is false.
 */
#include "tools/helppack/markup.h"

#include <array>
#include <charconv>

#include "tools/helppack/bitmap.h"
#include "tools/helppack/source_file.h"

namespace helppack {
namespace {

constexpr char kEnd = 4;
constexpr char kPicture = 5;
constexpr char kTab = 9;
constexpr char kParagraph = 12;
constexpr char kJump = 16;
constexpr char kPopup = 17;
constexpr char kFont = 18;
constexpr char kRule = 19;
constexpr char kMargin = 20;
constexpr char kWrapOn = 22;
constexpr char kWrapOff = 23;
constexpr char kTabStop = 24;
// What ends a number or separates a link's topic from its text: never a digit, nor a byte
// that a reader of the body could take for its end or a picture.
constexpr char kSeparator = ' ';
constexpr int kPictureType = 1;
constexpr std::size_t kMaxPicture = 64u << 20;

// The shape of a tag's argument, which decides both how it is checked and which bytes it gives.
// kBare is the one form without an argument.
enum class Form { kBare, kNumber, kLetter, kLink, kImage, kByte };

struct Tag {
    std::string_view name;
    Form form;
    char code;
};

// Names must be unique, as the search in tag would take the last match. The 0 for "byte" is a
// filler that is not written: that form appends the number itself.
constexpr std::array kTags{
    Tag{"jump", Form::kLink, kJump},        Tag{"popup", Form::kLink, kPopup},
    Tag{"font", Form::kLetter, kFont},      Tag{"rule", Form::kNumber, kRule},
    Tag{"margin", Form::kNumber, kMargin},  Tag{"tabstop", Form::kNumber, kTabStop},
    Tag{"tab", Form::kBare, kTab},          Tag{"break", Form::kBare, kParagraph},
    Tag{"wrap", Form::kBare, kWrapOn},      Tag{"nowrap", Form::kBare, kWrapOff},
    Tag{"picture", Form::kImage, kPicture}, Tag{"byte", Form::kByte, 0},
};

// Holds a view and two references, so it must not outlive the arguments of compile_body. It is an
// aggregate filled by position there, so reordering the members means reordering that initializer.
struct Compiler {
    std::string_view markup;
    Origin origin;
    const std::filesystem::path& directory;
    Diagnostics& diagnostics;
    std::string out;
    bool good = true;

    void error(std::size_t at, const std::string& reason)
    {
        Origin where = origin;
        for (std::size_t k = 0; k < at && k < markup.size(); ++k)
            where.line += markup[k] == '\n' ? 1 : 0;
        diagnostics.error(where, reason);
        good = false;
    }

    // The whole text must be one decimal number: "12x", an empty text, a leading blank or a value
    // too big for long give nothing. A minus sign is accepted, so callers check the range
    // themselves.
    static std::optional<long> number(std::string_view text)
    {
        long value = 0;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (problem != std::errc() || end != text.data() + text.size() || text.empty())
            return std::nullopt;
        return value;
    }

    void picture(std::size_t at, std::string_view name)
    {
        const std::filesystem::path path = directory / std::string(name);
        const std::optional<std::string> read = read_bytes(path, kMaxPicture);
        if (!read)
            return error(
                at, "cannot read the picture '" + path.string() + "', or it is larger than 64 MiB");
        const std::string& bytes = *read;
        std::string reason;
        const std::optional<Bitmap> bitmap = read_bitmap(bytes, reason);
        if (!bitmap)
            return error(at, "the picture '" + path.string() + "' " + reason);
        // Nothing is appended before the file has been read and recognised. A 16 by 8 picture in a
        // file of 94 bytes gives code 5, then "1", "16", "8" and "94", each ended by a zero byte,
        // then the 94 bytes. The length is needed because picture data may itself contain the end
        // code.
        out += kPicture;
        for (const long field : {static_cast<long>(kPictureType), bitmap->width, bitmap->height,
                                 static_cast<long>(bytes.size())}) {
            out += std::to_string(field);
            out += '\0';
        }
        out += bytes;
    }

    void tag(std::size_t at, std::string_view inside)
    {
        // Only the first blank splits, so "jump 42 See this" gives the name "jump" and the
        // argument "42 See this". Without a blank the name is the whole text.
        const std::size_t blank = inside.find(' ');
        const std::string_view name = inside.substr(0, blank);
        const std::string_view argument =
            blank == std::string_view::npos ? std::string_view() : inside.substr(blank + 1);
        const Tag* found = nullptr;
        for (const Tag& t : kTags)
            found = t.name == name ? &t : found;
        if (found == nullptr)
            return error(at, "unknown markup '{" + std::string(name) + "}'");
        // True in two cases: a bare tag with an argument, or another tag without one. The forms
        // below can thus rely on a non-empty argument.
        if ((found->form == Form::kBare) != argument.empty())
            return error(at, "'{" + std::string(name) + "}' " +
                                 (argument.empty() ? "needs an argument" : "takes no argument"));
        switch (found->form) {
            case Form::kBare:
                out += found->code;
                if (found->code == kParagraph)
                    out += kSeparator;  // the reader consumes the byte after this code
                return;
            case Form::kLetter:
                if (argument.size() != 1 || argument[0] == '\0')
                    return error(at,
                                 "'{font}' takes one letter, not '" + std::string(argument) + "'");
                out += found->code;
                out += argument;
                return;
            case Form::kNumber: {
                const std::optional<long> value = number(argument);
                if (!value || *value < 0 || *value > 32767)
                    return error(at,
                                 "'{" + std::string(name) + "}' takes a number from 0 to 32767");
                // The number is written afresh, so "007" becomes "7". The separator keeps
                // following text out of it: "{margin 20}5" gives "20 5", not "205".
                out += found->code;
                out += std::to_string(*value);
                out += kSeparator;
                return;
            }
            case Form::kLink: {
                const std::size_t space = argument.find(' ');
                const std::optional<long> topic = number(argument.substr(0, space));
                if (!topic || *topic <= 0)
                    return error(at, "a link needs a topic id above 0 before its text");
                // The same code opens and closes the link: "{jump 42 See}" gives 16, "42", a
                // blank, "See", 16. Without a text the two codes enclose just the number and the
                // separator.
                out += found->code;
                out += std::to_string(*topic);
                out += kSeparator;
                if (space != std::string_view::npos)
                    out += argument.substr(space + 1);
                out += found->code;
                return;
            }
            case Form::kImage:
                return picture(at, argument);
            case Form::kByte: {
                const std::optional<long> value = number(argument);
                if (!value || *value < 1 || *value > 255 || *value == kEnd || *value == kPicture)
                    return error(at, "'{byte}' takes a number from 1 to 255 other than 4 and 5");
                out += static_cast<char>(*value);
                return;
            }
        }
    }

    void run()
    {
        for (std::size_t at = 0; at < markup.size();) {
            const char c = markup[at];
            if (c == '\0' || c == kEnd || c == kPicture) {
                error(at, "the text holds the control byte " + std::to_string(int(c)) +
                              ", which would end the body or start a picture");
                ++at;
            } else if (c == '{' && markup.substr(at, 2) == "{{") {
                out += '{';
                at += 2;
            } else if (c == '{') {
                // Searching for either brace catches a '{' inside a tag as well, so an unclosed
                // tag cannot swallow the next one.
                const std::size_t close = markup.find_first_of("{}", at + 1);
                if (close == std::string_view::npos || markup[close] != '}') {
                    error(at, "markup '{' without its '}'");
                    // There is no telling where the text resumes, so the pass stops. The missing
                    // end code does no harm, as error has cleared good.
                    return;
                }
                tag(at, markup.substr(at + 1, close - at - 1));
                at = close + 1;
            } else {
                out += c;
                ++at;
            }
        }
        out += kEnd;
    }
};

}  // namespace

std::optional<std::string> compile_body(std::string_view markup, const Origin& origin,
                                        const std::filesystem::path& directory,
                                        Diagnostics& diagnostics)
{
    Compiler compiler{markup, origin, directory, diagnostics, {}, true};
    compiler.run();
    if (!compiler.good)
        return std::nullopt;
    // The move is spelled out because a member of a local object is not moved implicitly on
    // return.
    return std::move(compiler.out);
}

}  // namespace helppack
