// X resources looked up under the application's name.
#pragma once

#include <span>

#include "zeb/types.h"

namespace zeb {

// Room for a looked-up value; longer values are cut at a character boundary.
inline constexpr int kXrmValueSize = 256;

// Looks up name.resource (class Name.Resource, each word's first character upper-cased) in
// the display's resource database and copies a "String" value into out, terminated. A NULL
// name means the application's name; words longer than 79 bytes are cut. FALSE without a
// database, or when the resource is missing or is no string.
BOOLEAN zebx_xrm_get_res(const char* name, const char* resource, std::span<char> out);
// The same, parsed as a number: TRUE with the value when it reads as one ("0" included).
BOOLEAN zebx_xrm_get_int_res(const char* name, const char* resource, int* out);

}  // namespace zeb
