/*
 * Reads the fields of one TOML table with checks of type and range, reporting faults with the line
 * they stand on. The getters of Fields look a key up through node, which also notes it as used;
 * finish then reports the keys nobody asked for, so it has to come after all the getters. integer,
 * boolean and text return nothing both for an absent key and for a faulty one, and only the
 * diagnostics tell the two apart.
 */
#include "tools/respack/toml_fields.h"

#include <algorithm>
#include <charconv>

namespace respack {
namespace {

constexpr std::size_t kMaxText = 0xFFFF;

// A 64-bit value has at most 16 hex digits, so the buffer suffices. to_chars writes no terminator,
// hence the string is built from the two pointers; 255 gives "0xff".
std::string hex(std::uint64_t v)
{
    char buffer[24];
    auto* const end = std::to_chars(buffer, buffer + sizeof buffer, v, 16).ptr;
    return "0x" + std::string(buffer, end);
}

// Worded with its article to end messages such as "must be an integer, not a string".
const char* type_name(const toml::node& node)
{
    switch (node.type()) {
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "an array";
        case toml::node_type::string:
            return "a string";
        case toml::node_type::integer:
            return "an integer";
        case toml::node_type::floating_point:
            return "a number";
        case toml::node_type::boolean:
            return "a boolean";
        default:
            return "a date or time";
    }
}

}  // namespace

Origin origin_of(const std::string& file, const toml::node& node)
{
    return {file, static_cast<long>(node.source().begin.line)};
}

// Turns a table key such as "120" into a number. Zero passes only with zero_allowed, the case of
// tags; "70000" is out of range, and a number too large for an int already fails in from_chars.
std::optional<std::uint16_t> key_id(const toml::key& key, const std::string& file,
                                    Diagnostics& diagnostics, bool zero_allowed)
{
    const std::string_view text = key.str();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool digits = ec == std::errc{} && end == text.data() + text.size();
    // Leading zeros are refused, since TOML takes "7" and "07" for two different keys and both
    // would name the id 7.
    const bool canonical = digits && (text.size() == 1 || text[0] != '0');
    const int low = zero_allowed ? 0 : 1;
    if (!canonical || value < low || value > kMaxId) {
        diagnostics.error({file, static_cast<long>(key.source().begin.line)},
                          "'" + std::string(text) + "' is not " +
                              (zero_allowed ? "a tag (0" : "an id (1") + " to 32767)");
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// A text of exactly 65535 bytes still passes. The length is counted in bytes, not characters, and
// a zero character can get in through a TOML escape.
bool check_text(const std::string& text, const Origin& where, std::string_view what,
                Diagnostics& diagnostics)
{
    if (text.size() > kMaxText) {
        diagnostics.error(where, std::string(what) + " is longer than 65535 bytes");
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        diagnostics.error(where, std::string(what) + " holds a zero character");
        return false;
    }
    return true;
}

Fields::Fields(const toml::table& table, std::string what, const std::string& file,
               Diagnostics& diagnostics)
    : table_(table), what_(std::move(what)), file_(file), diagnostics_(diagnostics)
{
}

const toml::node* Fields::node(std::string_view key)
{
    // Noted before the lookup and whatever comes of it, so a field whose value is refused is not
    // reported a second time as unknown.
    used_.emplace(key);
    return table_.get(key);
}

void Fields::error(const toml::node& node, std::string reason)
{
    diagnostics_.error(origin(node), std::move(reason));
}

void Fields::error(std::string reason)
{
    diagnostics_.error(origin(), std::move(reason));
}

// Both bounds are allowed values. The node must be a TOML integer: 3.0 is a floating-point node
// and is refused, not converted.
std::optional<std::int64_t> Fields::integer(std::string_view key, std::int64_t min,
                                            std::int64_t max)
{
    const toml::node* n = node(key);
    if (n == nullptr)
        return std::nullopt;
    const toml::value<std::int64_t>* v = n->as_integer();
    if (v == nullptr) {
        error(*n, "'" + std::string(key) + "' must be an integer, not " + type_name(*n));
        return std::nullopt;
    }
    if (v->get() < min || v->get() > max) {
        error(*n, "'" + std::string(key) + "' must lie in " + std::to_string(min) + " to " +
                      std::to_string(max));
        return std::nullopt;
    }
    return v->get();
}

std::optional<bool> Fields::boolean(std::string_view key)
{
    const toml::node* n = node(key);
    if (n == nullptr)
        return std::nullopt;
    if (const toml::value<bool>* v = n->as_boolean())
        return v->get();
    error(*n, "'" + std::string(key) + "' must be true or false, not " + type_name(*n));
    return std::nullopt;
}

std::optional<std::string> Fields::text(std::string_view key)
{
    const toml::node* n = node(key);
    if (n == nullptr)
        return std::nullopt;
    const toml::value<std::string>* v = n->as_string();
    if (v == nullptr) {
        error(*n, "'" + std::string(key) + "' must be a string, not " + type_name(*n));
        return std::nullopt;
    }
    // An empty string passes and is returned as a value, which differs from the nothing returned
    // for an absent key.
    if (!check_text(v->get(), origin(*n), "'" + std::string(key) + "'", diagnostics_))
        return std::nullopt;
    return v->get();
}

// Combines the bits of all elements with OR, so their order and repeats do not matter. An absent
// key gives 0. A faulty element is reported and adds no bits, while the rest of the list is still
// read.
std::uint32_t Fields::flags(std::string_view key, const FlagTable& table)
{
    const toml::node* n = node(key);
    if (n == nullptr)
        return 0;
    const toml::array* list = n->as_array();
    if (list == nullptr) {
        error(*n,
              "'" + std::string(key) + "' must be a list of " + std::string(table.what) + " names");
        return 0;
    }
    std::uint32_t file = 0;
    for (const toml::node& element : *list) {
        if (const toml::value<std::string>* name = element.as_string()) {
            // The stored bits come from the table's entry for the name, so a description can do
            // without numbers.
            if (const Flag* flag = find_flag(table, name->get())) {
                file |= flag->file;
                continue;
            }
            // Lists the names the table offers, for the message; entries without a name are left
            // out.
            std::string known;
            for (const Flag& f : table.flags) {
                if (!f.name.empty())
                    known += (known.empty() ? "" : ", ") + std::string(f.name);
            }
            error(element, "unknown " + std::string(table.what) + " '" + name->get() +
                               "' (known: " + known + ")");
        } else if (const toml::value<std::int64_t>* bits = element.as_integer()) {
            const std::int64_t v = bits->get();
            // The range is tested before the value is narrowed to 32 bits, else 0x100000001 would
            // pass as 1. Zero and negative numbers are refused here without asking file_bits.
            const auto stored = v > 0 && v <= 0xFFFFFFFF
                                    ? file_bits(table, static_cast<std::uint32_t>(v))
                                    : std::nullopt;
            // In the message a negative number appears as its 64-bit pattern: -1 is shown as
            // 0xffffffffffffffff.
            if (stored)
                file |= *stored;
            else
                error(element, std::string(table.what) + " bits " +
                                   hex(static_cast<std::uint64_t>(v)) + " cannot be stored");
        } else {
            error(element, "a " + std::string(table.what) + " is a name or an integer, not " +
                               type_name(element));
        }
    }
    return file;
}

// Returns the entries that are sound, in the order of their tags. An absent key and a value that
// is not a table both give an empty list, the latter with an error.
UserData Fields::data(std::string_view key)
{
    UserData data;
    const toml::node* n = node(key);
    if (n == nullptr)
        return data;
    const toml::table* entries = n->as_table();
    if (entries == nullptr) {
        error(*n, "'" + std::string(key) + "' must be a table of tag = \"text\"");
        return data;
    }
    for (auto&& [tag_key, value] : *entries) {
        // The tag is checked before the value but does not end the step when it is bad, so a wrong
        // tag and a wrong value in one entry are both reported.
        const std::optional<std::uint16_t> tag = key_id(tag_key, file_, diagnostics_, true);
        const toml::value<std::string>* text = value.as_string();
        if (text == nullptr) {
            error(value, "user data must be a string, not " + std::string(type_name(value)));
            continue;
        }
        if (tag && check_text(text->get(), origin(value), "user data", diagnostics_))
            data.push_back({*tag, text->get()});
    }
    // The table yields its keys in text order, where "10" comes before "9"; sorting by number puts
    // tag 9 first.
    std::sort(data.begin(), data.end(),
              [](const TaggedText& a, const TaggedText& b) { return a.tag < b.tag; });
    return data;
}

// Call it once all the fields have been asked for, optional ones included: a key not yet looked up
// is reported as unknown, which is how a misspelt field comes to light.
void Fields::finish()
{
    for (auto&& [key, value] : table_) {
        if (used_.find(key.str()) == used_.end())
            diagnostics_.error({file_, static_cast<long>(key.source().begin.line)},
                               "unknown field '" + std::string(key.str()) + "' in " + what_);
    }
}

}  // namespace respack
