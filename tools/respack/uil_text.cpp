#include "tools/respack/uil_text.h"

#include <algorithm>
#include <vector>

namespace respack {
namespace {

// The escaped form of one byte.
std::string escape(unsigned char ch)
{
    if (ch == '\'' || ch == '\\')
        return std::string{'\\', static_cast<char>(ch)};
    if (ch >= ' ' && ch < 0x7F)
        return std::string(1, static_cast<char>(ch));
    return '\\' + std::to_string(ch) + '\\';
}

}  // namespace

std::size_t uil_literal_length(std::string_view bytes)
{
    std::size_t length = 0;
    for (const char ch : bytes)
        length += escape(static_cast<unsigned char>(ch)).size();
    return length;
}

void write_literal(std::ostream& out, std::string_view bytes, std::size_t column,
                   std::string_view indent)
{
    // Two quotes and two closing characters besides the piece.
    constexpr std::size_t kFrame = 4;
    std::size_t width = std::min(kPieceWidth, kMaxLine - std::min(kMaxLine, column + kFrame));
    std::vector<std::string> pieces(1);
    for (const char ch : bytes) {
        const std::string e = escape(static_cast<unsigned char>(ch));
        if (pieces.back().size() + e.size() > width) {
            pieces.emplace_back();
            width = kPieceWidth;
        }
        pieces.back() += e;
    }
    out << '\'' << pieces[0] << '\'';
    for (std::size_t i = 1; i < pieces.size(); ++i)
        out << '\n' << indent << "& '" << pieces[i] << '\'';
}

std::string to_hex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

}  // namespace respack
