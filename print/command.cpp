// The print command: the file name goes into the template as text, never as a format, and
// the shell sees it as one word.
#include "print/command.h"

#include <algorithm>
#include <cstring>

#include "core/memory/allocator.h"

namespace {

enum class Quote { none, single, twice };

// The quoting in force where the template's text ends.
Quote quoting_at_end(std::string_view text)
{
    Quote q = Quote::none;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (q) {
            case Quote::none:
                if (c == '\\')
                    ++i;
                else if (c == '\'')
                    q = Quote::single;
                else if (c == '"')
                    q = Quote::twice;
                break;
            case Quote::single:
                if (c == '\'')
                    q = Quote::none;
                break;
            case Quote::twice:
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    q = Quote::none;
                break;
        }
    }
    return q;
}

bool plain(std::string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::strchr("_./+-", c) != nullptr;
    });
}

// The name as the shell must see it at a place with the given quoting.
bool append_quoted(zeb::String& out, std::string_view name, Quote q)
{
    return zeb::try_grow([&] {
        if (!name.empty() && name.front() == '-')
            out += "./";
        if (q == Quote::none && plain(name)) {
            out += name;
            return;
        }
        if (q == Quote::none)
            out += '\'';
        for (const char c : name) {
            if (q == Quote::twice) {
                if (c == '"' || c == '\\' || c == '$' || c == '`')
                    out += '\\';
                out += c;
            } else if (c == '\'') {
                out += "'\\''";
            } else {
                out += c;
            }
        }
        if (q == Quote::none)
            out += '\'';
    });
}

}  // namespace

namespace zeb {

bool build_print_command(std::string_view command_template, std::string_view file_name,
                         std::span<char, kCommandSize> command)
{
    command[0] = '\0';
    String out;
    const std::size_t at = command_template.find("%s");
    if (at == std::string_view::npos) {
        if (!try_grow([&] { out = command_template; }))
            return false;
    } else {
        const std::string_view before = command_template.substr(0, at);
        if (!try_grow([&] { out = before; }) ||
            !append_quoted(out, file_name, quoting_at_end(before)) ||
            !try_grow([&] { out += command_template.substr(at + 2); }))
            return false;
    }
    if (out.size() >= command.size() || out.find('\0') != String::npos)
        return false;
    std::memcpy(command.data(), out.data(), out.size());
    command[out.size()] = '\0';
    return true;
}

}  // namespace zeb
