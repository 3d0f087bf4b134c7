// The TOML parser, compiled once for the whole tool.
#define TOML_IMPLEMENTATION
#include <toml++/toml.h>
