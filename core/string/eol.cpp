// Splitting data into lines that end in a line feed, a carriage return or a pair of them.
#include <algorithm>
#include <cstring>

#include "core/error/report.h"
#include "core/string/decode.h"
#include "core/string/messages.h"
#include "core/string/strinfo.h"
#include "zeb/str.h"

namespace {

constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;

// How a line ended, as zebv_str_find_eol tells its caller.
constexpr int kOwnEnd = 0;
constexpr int kOtherEnd = 1;
constexpr int kDataEnd = 2;

bool is_line_end(char byte)
{
    return byte == kLineFeed || byte == kCarriageReturn;
}

char partner_of(char end)
{
    return end == kLineFeed ? kCarriageReturn : kLineFeed;
}

bool next_is(const zeb::str::EolScan& scan, long at, char byte)
{
    return at < scan.size && scan.data[at] == byte;
}

// Steps over the end of line at the scan's position and tells which kind it was. The first
// end of line of the data, with its partner when one follows, is the data's own.
int step_over_line_end(zeb::str::EolScan& scan)
{
    const char end = scan.data[scan.position];
    const char partner = partner_of(end);
    if (scan.sequence_length == 0) {
        scan.sequence[0] = end;
        scan.sequence_length = 1;
        if (next_is(scan, scan.position + 1, partner)) {
            scan.sequence[1] = partner;
            scan.sequence_length = 2;
        }
        scan.position += scan.sequence_length;
        return kOwnEnd;
    }
    const long length = scan.sequence_length;
    if (length <= scan.size - scan.position && std::memcmp(scan.data + scan.position, scan.sequence,
                                                           static_cast<std::size_t>(length)) == 0) {
        scan.position += length;
        return kOwnEnd;
    }
    ++scan.position;
    if (next_is(scan, scan.position, partner))
        ++scan.position;
    return kOtherEnd;
}

}  // namespace

using zeb::str::Char;
using zeb::str::EolScan;
using zeb::str::kBadArgument;
using zeb::str::kMaxCharBytes;
using zeb::str::kValueTooLow;
using zeb::str::next;
using zeb::str::strinfo;

extern "C" {

ZEB_API char* zebv_str_find_eol(const char* data, long size, long* length, int* code)
{
    EolScan& scan = strinfo().eol;
    if (data != nullptr) {
        if (size < 0) {
            ZEB_REPORT(nullptr, SEV_WARNING, kValueTooLow);
            return nullptr;
        }
        scan = EolScan{data, size, 0, 0, {}};
    } else if (scan.data == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadArgument);
        return nullptr;
    }
    const long start = scan.position;
    if (start >= scan.size || scan.data[start] == '\0')
        return nullptr;

    while (scan.position < scan.size && scan.data[scan.position] != '\0') {
        const char* here = scan.data + scan.position;
        const auto available = static_cast<std::size_t>(scan.size - scan.position);
        const Char c = next(here, std::min(available, kMaxCharBytes));
        if (c.length == 1 && is_line_end(*here)) {
            const long line = scan.position - start;
            const int how = step_over_line_end(scan);
            if (length != nullptr)
                *length = line;
            if (code != nullptr)
                *code = how;
            return const_cast<char*>(scan.data + start);
        }
        scan.position += c.length;
    }
    if (length != nullptr)
        *length = scan.position - start;
    if (code != nullptr)
        *code = kDataEnd;
    return const_cast<char*>(scan.data + start);
}

}  // extern "C"
