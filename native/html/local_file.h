// Local documents of the HTML view: addresses split into path and anchor, and files read and
// classified for the widget.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/memory/allocator.h"

namespace zeb {

// The longest path, and the longest directory and name part, that the view goes to.
constexpr std::size_t kHtmlPathMax = 1023;
constexpr std::size_t kHtmlPartMax = 255;

struct UrlParts {
    std::string_view path;    // after the first "//" (the whole address without one), up to "#"
    std::string_view anchor;  // from the first "#" on, "#" included; empty for none
};

// Splits the address; false when the path or the anchor is longer than kHtmlPathMax.
bool split_url(std::string_view address, UrlParts& parts);

// What a local file is to the widget, and how it is given to it.
enum class MimeClass { html, html_perfect, image, plain_text, unsupported_image, unreadable };

// The widget's MIME type for a class that is shown; NULL for the others.
const char* mime_type_of(MimeClass mime);

// Classifies by the name's extension, then by the widget's image detection, then by the
// first line of the file.
MimeClass classify_file(const char* path);

struct LoadedFile {
    MimeClass mime = MimeClass::unreadable;
    String content;  // the text, or for an image the path
};

// Reads a regular file for the widget; false for anything else (a directory, a pipe or a
// device would hang or end the reading), an unreadable file, a type the widget cannot show
// and exhausted memory.
bool load_file(const char* path, LoadedFile& file);

}  // namespace zeb
