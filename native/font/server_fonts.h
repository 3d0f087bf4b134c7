// The names of the fonts that the server lists for a pattern.
#pragma once

#include <span>

namespace zeb {

// The server's answer to the last pattern asked; no names without a display. The names are
// the server's and go with the object or the next question.
class ServerFonts {
public:
    ServerFonts() = default;
    ServerFonts(const char* pattern, int max) { list(pattern, max); }
    ~ServerFonts() { forget(); }
    ServerFonts(const ServerFonts&) = delete;
    ServerFonts& operator=(const ServerFonts&) = delete;

    // Asks for at most max names that match the pattern; false when none does.
    bool list(const char* pattern, int max);

    std::span<char* const> names() const { return {names_, static_cast<std::size_t>(count_)}; }
    bool empty() const { return count_ == 0; }

private:
    void forget();

    char** names_ = nullptr;
    int count_ = 0;
};

}  // namespace zeb
