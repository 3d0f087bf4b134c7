// Comparing and printing rectangles in test expectations.
#pragma once

#include <ostream>

#include "zeb/types.h"

// Global like RECT, so that the test macros find both operators by argument-dependent lookup.
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Prints in the member order that the tests' braces use.
inline std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << "{top " << r.top << ", left " << r.left << ", bottom " << r.bottom << ", right "
               << r.right << "}";
}
