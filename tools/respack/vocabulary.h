// The names a description uses for kinds, units and flags, and the file values behind them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace respack {

struct Name {
    std::string_view name;
    std::uint16_t code;
};

// A flag the application knows by name and toolkit bit, with the bit that stands for it in
// the file.
struct Flag {
    std::string_view name;
    std::uint32_t toolkit;
    std::uint32_t file;
};

struct FlagTable {
    std::string_view what;  // for messages: "window flag"
    std::span<const Flag> flags;
};

extern const std::span<const Name> kWindowKinds;
extern const std::span<const Name> kDialogKinds;
extern const std::span<const Name> kControlKinds;
extern const std::span<const Name> kUnits;

extern const FlagTable kWindowFlags;
extern const FlagTable kDialogFlags;
extern const FlagTable kControlFlags;
extern const FlagTable kTextEditAttributes;
// Font styles are stored as the toolkit's bits; only the bits the reader keeps may be given.
extern const FlagTable kFontStyles;

// Kind codes that need fields of their own.
constexpr std::uint16_t kTextEditKind = 14;
constexpr std::uint16_t kIconKind = 15;

std::optional<std::uint16_t> find_name(std::span<const Name> names, std::string_view name);
const Flag* find_flag(const FlagTable& table, std::string_view name);
// The file bits for toolkit bits; nullopt when one of them has no file bit.
std::optional<std::uint32_t> file_bits(const FlagTable& table, std::uint32_t toolkit);

}  // namespace respack
