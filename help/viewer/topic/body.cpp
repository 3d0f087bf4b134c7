/*
 * Builds a window's body buffer by walking topic markup one character at a time, copying text and
 * turning each picture in file form into code 5 followed by a fixed-size record. The pixmap of
 * such a record goes on the window's image list, which outlives the call. The body length leaves
 * out the closing end code and NUL, so each growth keeps two bytes spare and a later append writes
 * over the old ending. A failed picture or allocation empties the body instead of leaving half a
 * topic. A second walk works in place on raw text and closes it with the same two bytes.
 */
#include "help/viewer/topic/body.h"

#include <cstring>
#include <cwchar>

#include <zeb/errmsg.h>
#include <zeb/image.h>
#include <zeb/memory.h>
#include <zeb/str.h>
#include <zeb/win.h>

#include "core/error/report.h"
#include "help/runtime/list.h"
#include "help/runtime/problems.h"
#include "help/viewer/draw/picture.h"

namespace zeb::help {
namespace {

constexpr MSG_ID kFailedToCreateImage = 0x01520003;
constexpr MSG_ID kFailedToCreatePixmap = 0x01520009;
constexpr int kProblemMemory = 103;
constexpr int kProblemConfusedBody = 29190;

constexpr char kEndCode = 4;
constexpr char kPictureCode = 5;
constexpr long kGrowth = 8192;
// The end code and a NUL always follow the body.
constexpr long kTail = 2;

// The record follows a one-byte code and so may be unaligned, hence the copy instead of a cast.
// The caller checks that enough bytes are there.
int type_of(std::string_view record)
{
    int type = 0;
    std::memcpy(&type, record.data(), sizeof type);
    return type;
}

// Bytes of the character at the start of the text: an invalid sequence counts as one byte, so
// that every byte is copied and the walk always advances.
std::size_t character_size(std::string_view text)
{
    wchar_t wide = 0;
    const int n = linux_mbtowc_patch(&wide, text.data(), text.size());
    return n > 0 ? static_cast<std::size_t>(n) : 1;
}

bool make_room(PerWindow* pw, std::size_t piece)
{
    const long needed = pw->body_length + static_cast<long>(piece) + kTail;
    if (pw->body != nullptr && needed <= pw->body_capacity)
        return true;
    // Rounds up to the next multiple of 8192 strictly above the need: 2 bytes give 8192, and
    // exactly 8192 give 16384.
    const long capacity = needed / kGrowth * kGrowth + kGrowth;
    void* grown = zebv_mem_realloc(pw->body, static_cast<unsigned long>(capacity));
    if (grown == nullptr) {
        helpu_problems(kProblemMemory, "Out of memory; no room for topic");
        return false;
    }
    pw->body = static_cast<char*>(grown);
    pw->body_capacity = capacity;
    return true;
}

// Growing may move the buffer, so the write position is taken from the body pointer only after
// room is made.
bool append(PerWindow* pw, const void* bytes, std::size_t size)
{
    if (!make_room(pw, size))
        return false;
    std::memcpy(pw->body + pw->body_length, bytes, size);
    pw->body_length += static_cast<long>(size);
    return true;
}

// Needs the two tail bytes that make_room reserves. The length stays as it is, so the next append
// overwrites the end code.
void end_body(PerWindow* pw)
{
    pw->body[pw->body_length] = kEndCode;
    pw->body[pw->body_length + 1] = '\0';
}

// Reads the picture in file form after a code 5 and appends the code and its record with a
// pixmap. The position after the picture, or NULL after a report.
const char* append_picture(PerWindow* pw, std::string_view rest)
{
    PictureRecord record{};
    const char* after = helpi_scan_picture(rest, &record);
    if (after == nullptr || record.image == nullptr) {
        if (record.image != nullptr)
            zebv_image_destroy(record.image);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreateImage);
        return nullptr;
    }
    if (helpi_convert_bitmap(pw, &record) == 0) {
        if (record.image != nullptr)
            zebv_image_destroy(record.image);
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreatePixmap);
        return nullptr;
    }
    // The list is made with the first picture, so a body without pictures has none.
    if (pw->images == nullptr)
        pw->images = helpu_llist_new();
    if (pw->images == nullptr ||
        helpu_llist_add(pw->images, pw->images->prev->prev, "",
                        reinterpret_cast<long>(record.pixmap)) == nullptr) {
        // The pixmap is not on the list yet, so it must be destroyed here. Once listed, it is left
        // to the list even if the append below fails.
        zebk_vobj_destroy(record.pixmap);
        return nullptr;
    }
    if (!append(pw, &kPictureCode, 1) || !append(pw, &record, sizeof record))
        return nullptr;
    return after;
}

}  // namespace

char* helpi_realloc_body(PerWindow* pw, std::string_view body, BodySource source)
{
    // Asking for no bytes still allocates a missing buffer, so an empty body can be given its end
    // code.
    bool good = make_room(pw, 0);
    std::size_t at = 0;
    while (good && at < body.size()) {
        const char c = body[at];
        if (c == kEndCode)
            break;
        // A NUL ends the copy with a report but is no failure: the text before it is kept and
        // returned.
        if (c == '\0') {
            helpu_problems(
                kProblemConfusedBody, "Assertion failed, file %s line %d\nCode %d; reason: %s\n",
                base_name(__FILE__), __LINE__, kProblemConfusedBody, "Confused reallocation");
            break;
        }
        if (c != kPictureCode) {
            // Whole characters are copied, so a later byte of a multibyte character is not
            // mistaken for a code.
            const std::size_t n = character_size(body.substr(at));
            good = append(pw, body.data() + at, n);
            at += n;
            continue;
        }
        const std::string_view rest = body.substr(at + 1);
        if (source == BodySource::kWindow && rest.size() >= sizeof(PictureRecord) &&
            (type_of(rest) == kPictureReadable || type_of(rest) == kPictureConverted)) {
            // Code and record go over together, 1 + 32 = 33 bytes; the copy refers to the same
            // pixmap and adds nothing to the image list.
            good = append(pw, body.data() + at, 1 + sizeof(PictureRecord));
            at += 1 + sizeof(PictureRecord);
            continue;
        }
        const char* after = append_picture(pw, rest);
        good = after != nullptr;
        if (good)
            at = static_cast<std::size_t>(after - body.data());
    }
    if (!good) {
        // Without a buffer there is nowhere to write the end code.
        if (pw->body == nullptr)
            return nullptr;
        // This also drops what the buffer held before the call, not just the bytes appended by it.
        pw->body_length = 0;
        end_body(pw);
        return nullptr;
    }
    end_body(pw);
    return pw->body;
}

bool helpi_terminate_body(std::span<char> body)
{
    const std::string_view text(body.data(), body.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\0')
            break;
        if (c != kPictureCode) {
            at += character_size(text.substr(at));
            continue;
        }
        const std::string_view rest = text.substr(at + 1);
        if (rest.size() >= sizeof(PictureRecord) && type_of(rest) == kPictureReadable) {
            at += 1 + sizeof(PictureRecord);
            continue;
        }
        const char* after = helpi_scan_picture(rest, nullptr);
        // An unreadable picture ends the text at its code 5, which the end code then replaces.
        if (after == nullptr)
            break;
        at = static_cast<std::size_t>(after - text.data());
    }
    // Two bytes are written, so with 10 bytes a stop at 8 fits and one at 9 does not. Text without
    // a NUL stops at its size and fails too.
    if (at + 1 >= text.size())
        return false;
    body[at] = kEndCode;
    body[at + 1] = '\0';
    return true;
}

}  // namespace zeb::help
