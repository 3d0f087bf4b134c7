/*
 * Turns a TOML description into a HelpFile, checking every value it takes over. The file is read
 * and split into lines, then parsed; the root keys come next, then the fonts and the topics, whose
 * markup goes through compile_body. Reader's methods record what is wrong in the shared
 * diagnostics and carry on, so one run can report many errors; only an unreadable file or a syntax
 * error stops it early. At the end the topics are sorted by id and compared for duplicates, and a
 * result is returned only if the diagnostics are in order.
 */
#include "tools/helppack/description.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

#include <toml++/toml.h>

#include "tools/helppack/markup.h"
#include "tools/helppack/source_file.h"

namespace helppack {
namespace {

// Every string of a help file holds at most this many bytes before its NUL.
constexpr std::size_t kMaxString = 255;
// The messages in topic() spell out 255 for this limit and for the length of a keyword, so they
// must change along with the constants.
constexpr std::size_t kMaxKeywords = 255;
constexpr long kMaxId = 99999999;

// Carries what each check needs to report an error at its place. The methods can be const and
// still record errors because diagnostics is a reference; it must outlive the reader.
struct Reader {
    std::string file;
    std::vector<std::string> lines;  // of the description, to place multi-line strings
    Diagnostics& diagnostics;

    Origin at(const toml::node& node) const
    {
        return {file, static_cast<long>(node.source().begin.line)};
    }

    void error(const toml::node& node, std::string reason) const
    {
        diagnostics.error(at(node), std::move(reason));
    }

    // The line of a string's first character: a multi-line string drops the line break right
    // after its opening quotes.
    Origin text_start(const toml::node& node) const
    {
        Origin origin = at(node);
        const auto line = static_cast<std::size_t>(origin.line);
        const auto column = static_cast<std::size_t>(node.source().begin.column);
        if (line >= 1 && line <= lines.size() && column >= 1) {
            const std::string& text = lines[line - 1];
            const std::string opening = text.substr(std::min(column - 1, text.size()), 3);
            // Exactly three characters left on the line means nothing follows the opening quotes.
            // For a line of 10 characters, body = and three quotes starting at column 8, 10 - 7 =
            // 3, so the text begins one line further down.
            if ((opening == "\"\"\"" || opening == "'''") && text.size() - (column - 1) == 3)
                ++origin.line;
        }
        return origin;
    }

    // An empty optional means that an error has been recorded, while an optional key that is
    // absent gives an empty string. The owner is the node to blame when a required key is missing,
    // as there is no node of its own to point at.
    std::optional<std::string> string(const toml::table& table, std::string_view key,
                                      const toml::node& owner, bool required,
                                      std::size_t limit = kMaxString) const
    {
        const toml::node* node = table.get(key);
        if (node == nullptr) {
            if (required)
                error(owner, "'" + std::string(key) + "' is missing");
            return required ? std::nullopt : std::optional<std::string>(std::string());
        }
        const auto* text = node->as_string();
        if (text == nullptr) {
            error(*node, "'" + std::string(key) + "' must be a string");
            return std::nullopt;
        }
        const std::string& value = text->get();
        if (value.find('\0') != std::string::npos) {
            error(*node, "'" + std::string(key) + "' holds a NUL byte");
            return std::nullopt;
        }
        // The limit counts bytes, so a text with multi-byte UTF-8 characters reaches it with fewer
        // than 255 characters.
        if (value.size() > limit) {
            error(*node,
                  "'" + std::string(key) + "' is longer than " + std::to_string(limit) + " bytes");
            return std::nullopt;
        }
        return value;
    }

    // The bounds are inclusive and apply only to a value that is present. The fallback is returned
    // unchecked, so a caller can pick one outside the range to recognise an absent key.
    std::optional<long> integer(const toml::table& table, std::string_view key, long low, long high,
                                long fallback) const
    {
        const toml::node* node = table.get(key);
        if (node == nullptr)
            return fallback;
        const auto* value = node->as_integer();
        if (value == nullptr || value->get() < low || value->get() > high) {
            error(node == nullptr ? table : *node,
                  "'" + std::string(key) + "' must be a whole number from " + std::to_string(low) +
                      " to " + std::to_string(high));
            return std::nullopt;
        }
        return static_cast<long>(value->get());
    }

    void font(const toml::table& table, HelpFile& out) const
    {
        // Both strings are read before either is tested, so that errors in both are reported
        // together. A missing 'spec' is fine and becomes an empty string.
        auto code = string(table, "code", table, true);
        auto spec = string(table, "spec", table, false);
        if (code && code->empty())
            error(table, "a font's 'code' must not be empty");
        else if (code && spec)
            out.fonts.push_back({*code, *spec});
    }

    void topic(const toml::table& table, const std::filesystem::path& directory,
               HelpFile& out) const
    {
        Topic topic;
        topic.origin = at(table);
        // Remembered so that the end of the method can tell this topic's errors from those of
        // earlier ones: with 2 before and 3 after, this topic is dropped, while 2 and 2 let it
        // through.
        const std::size_t before = diagnostics.errors.size();
        // Zero lies outside 1 to kMaxId, so it can only be the fallback and stands for a missing
        // id.
        const auto id = integer(table, "id", 1, kMaxId, 0);
        if (id && *id == 0)
            error(table, "a topic's 'id' is missing");
        const auto kind = integer(table, "kind", 0, 255, 0);
        const auto next = integer(table, "next", 0, kMaxId, 0);
        const auto previous = integer(table, "previous", 0, kMaxId, 0);
        const auto title = string(table, "title", table, true);
        if (const toml::node* words = table.get("keywords")) {
            const toml::array* list = words->as_array();
            if (list == nullptr)
                error(*words, "'keywords' must be a list of strings");
            else if (list->size() > kMaxKeywords)
                error(*words, "a topic has at most 255 keywords");
            // Runs on after the list was found too long, so that bad entries are reported as well;
            // after a wrong type, list is null and the loop does nothing.
            for (std::size_t k = 0; list != nullptr && k < list->size(); ++k) {
                const auto* word = (*list)[k].as_string();
                if (word == nullptr || word->get().empty() || word->get().size() > kMaxString ||
                    word->get().find('\0') != std::string::npos)
                    error((*list)[k], "a keyword is a text of 1 to 255 bytes without NUL");
                else
                    topic.keywords.push_back(word->get());
            }
        }
        const toml::node* body = table.get("body");
        std::optional<std::string> bytes;
        if (body == nullptr || body->as_string() == nullptr)
            error(body == nullptr ? table : *body, "'body' must be a string of markup");
        else
            bytes =
                compile_body(body->as_string()->get(), text_start(*body), directory, diagnostics);
        // The dereferences below depend on this check: each integer or string that came back empty
        // has added an error, so with an unchanged count they all hold values.
        if (diagnostics.errors.size() != before || !bytes)
            return;
        topic.id = *id;
        topic.kind = static_cast<int>(*kind);
        topic.next = *next;
        topic.previous = *previous;
        topic.title = *title;
        topic.body = std::move(*bytes);
        out.topics.push_back(std::move(topic));
    }

    template <typename Each>
    void tables(const toml::table& root, std::string_view key, Each&& each) const
    {
        // An absent key is no error, so a description may have no fonts or topics. The type check
        // further down is what lets each item be dereferenced as a table.
        const toml::node* node = root.get(key);
        if (node == nullptr)
            return;
        const toml::array* list = node->as_array();
        if (list == nullptr || !list->is_array_of_tables()) {
            error(*node, "'" + std::string(key) + "' must be written [[" + std::string(key) + "]]");
            return;
        }
        for (const toml::node& item : *list)
            each(*item.as_table());
    }
};

}  // namespace

std::optional<HelpFile> read_description(const std::string& path, Diagnostics& diagnostics)
{
    // 256 shifted left by 20 is 268435456 bytes; the message below states the same limit in words.
    constexpr std::size_t kMaxDescription = 256u << 20;
    const std::optional<std::string> read = read_bytes(path, kMaxDescription);
    if (!read) {
        diagnostics.error({path, 0}, "cannot read the description, or it is larger than 256 MiB");
        return std::nullopt;
    }
    const std::string& text = *read;
    Reader reader{path, {}, diagnostics};
    std::istringstream split(text);
    // getline drops the line break, which text_start needs when it counts the characters left
    // after the quotes.
    for (std::string line; std::getline(split, line);)
        reader.lines.push_back(line);

    toml::parse_result parsed = toml::parse(text, path);
    // After a syntax error there is no table to check, so this one error is all that is reported.
    if (!parsed) {
        const toml::parse_error& problem = parsed.error();
        diagnostics.error({path, static_cast<long>(problem.source().begin.line)},
                          std::string(problem.description()));
        return std::nullopt;
    }
    const toml::table& root = parsed.table();
    static constexpr std::array<std::string_view, 4> kKeys{"title", "version", "font", "topic"};
    for (const auto& [key, node] : root) {
        // Without this check a misspelt key would go unnoticed, since 'title', 'version' and both
        // lists may be absent.
        if (std::find(kKeys.begin(), kKeys.end(), key.str()) == kKeys.end())
            reader.error(node, "unknown key '" + std::string(key.str()) + "'");
    }

    HelpFile out;
    if (auto title = reader.string(root, "title", root, false))
        out.title = *title;
    if (auto version = reader.integer(root, "version", 100, 200, 200)) {
        // The range lets 150 through, so the two valid values are tested here. The key must be
        // present at this point, as the fallback of 200 passes the test.
        if (*version != 100 && *version != 200)
            reader.error(*root.get("version"), "'version' is 100 or 200");
        out.version = static_cast<int>(*version);
    }
    // For help/guide.toml this is help, the directory that compile_body is given with each topic's
    // markup.
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    reader.tables(root, "font", [&](const toml::table& t) { reader.font(t, out); });
    reader.tables(root, "topic", [&](const toml::table& t) { reader.topic(t, directory, out); });

    // Sorting brings equal ids side by side, so comparing neighbours finds them. It has to be
    // stable: of two topics with the same id, the one described earlier stays in front and is
    // named as the first. Topics dropped for other errors are not in the list and so are not
    // compared.
    std::stable_sort(out.topics.begin(), out.topics.end(),
                     [](const Topic& a, const Topic& b) { return a.id < b.id; });
    for (std::size_t k = 1; k < out.topics.size(); ++k) {
        if (out.topics[k].id == out.topics[k - 1].id)
            diagnostics.error(out.topics[k].origin,
                              "topic " + std::to_string(out.topics[k].id) +
                                  " is described twice, first on line " +
                                  std::to_string(out.topics[k - 1].origin.line));
    }
    // Errors in fonts, topics and keys were only recorded on the way; here they withhold the whole
    // result, so the caller does not get a partly filled HelpFile.
    if (!diagnostics.ok())
        return std::nullopt;
    return out;
}

}  // namespace helppack
