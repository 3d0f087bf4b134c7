// Typed, checked access to the fields of one TOML table of a description.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "tools/respack/diagnostics.h"
#include "tools/respack/model.h"
#include "tools/respack/vocabulary.h"

namespace respack {

constexpr std::int64_t kMaxId = 32767;

// Where a node stands.
Origin origin_of(const std::string& file, const toml::node& node);

// A resource id or tag written as a key: decimal, without leading zeros, 1 to kMaxId
// (0 too when zero_allowed).
std::optional<std::uint16_t> key_id(const toml::key& key, const std::string& file,
                                    Diagnostics& diagnostics, bool zero_allowed = false);

// Text stored in the file: a 16-bit length and no zero byte, since the toolkit hands it out as
// a C string.
bool check_text(const std::string& text, const Origin& where, std::string_view what,
                Diagnostics& diagnostics);

// Reads the fields of one table. Every read marks its key as known; finish() reports the keys
// that no read asked for, so that a misspelt field is an error rather than silently ignored.
// A field of the wrong type or range is reported and reads as absent.
class Fields {
public:
    Fields(const toml::table& table, std::string what, const std::string& file,
           Diagnostics& diagnostics);

    const toml::node* node(std::string_view key);
    bool has(std::string_view key) const { return table_.contains(key); }

    std::optional<std::int64_t> integer(std::string_view key, std::int64_t min, std::int64_t max);
    std::optional<bool> boolean(std::string_view key);
    std::optional<std::string> text(std::string_view key);
    // A list of flag names, or toolkit bits as integers, turned into file bits.
    std::uint32_t flags(std::string_view key, const FlagTable& table);
    // A table of tag = "text".
    UserData data(std::string_view key);

    void error(const toml::node& node, std::string reason);
    void error(std::string reason);  // at the table itself
    Origin origin() const { return origin_of(file_, table_); }
    Origin origin(const toml::node& node) const { return origin_of(file_, node); }
    const std::string& file() const { return file_; }
    Diagnostics& diagnostics() { return diagnostics_; }

    void finish();

private:
    const toml::table& table_;
    std::string what_;
    const std::string& file_;
    Diagnostics& diagnostics_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace respack
