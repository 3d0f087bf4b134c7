// String resources of the viewer.
#pragma once

namespace zeb::help {

// String resource `id` (at most 255 characters) in a buffer of the viewer that the next call
// overwrites, or the default, cut between whole characters, when the resource is missing.
// Always terminated; never NULL. A missing resource is not reported.
const char* helpg_fetch_string(long id, const char* default_text);

}  // namespace zeb::help
