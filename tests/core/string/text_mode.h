// Putting a test process into a locale and a text mode. Both belong to the process, and the
// mode is fixed at the first text function, so each test chooses them before anything else.
#pragma once

namespace zeb::test {

inline constexpr const char* kUtf8 = "C.UTF-8";
// Built into the build directory, since a plain system has no such locale.
inline constexpr const char* kEucJp = "ja_JP.eucJP";

// Sets the locale (false when it cannot be loaded) and the mode for this process.
bool use_text_mode(const char* locale, bool multibyte);

}  // namespace zeb::test
