// Topic bodies: the description's markup turned into the help file's body bytes.
//
//   text          as it is; a new line is a line break, a tab character a tab
//   {{            a literal '{'
//   {jump 42 t}   a link to topic 42 showing t      {popup 42 t}  the same as a pop-up
//   {font B}      the font of code B                {rule 2}      a rule 2 pixels high
//   {margin 20}   left margin 20 pixels             {tabstop 40}  the next tab ends at 40
//   {tab}         a tab                             {break}       a paragraph break
//   {wrap}        word wrap on                      {nowrap}      word wrap off
//   {picture a.bmp}  an uncompressed BMP file, beside the description
//   {byte 233}    one byte as it is, for text in another code set than UTF-8
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/helppack/model.h"

namespace helppack {

// The body bytes of the markup, ended by the end code; errors go to the diagnostics with the
// line of the markup where they are, counted from `origin`.
std::optional<std::string> compile_body(std::string_view markup, const Origin& origin,
                                        const std::filesystem::path& directory,
                                        Diagnostics& diagnostics);

}  // namespace helppack
