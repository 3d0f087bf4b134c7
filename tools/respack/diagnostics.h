// Errors found in descriptions, each tied to a file and line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/respack/model.h"

namespace respack {

struct Diagnostic {
    Origin origin;
    std::string reason;
};

struct Diagnostics {
    std::vector<Diagnostic> errors;

    void error(const Origin& origin, std::string reason)
    {
        errors.push_back({origin, std::move(reason)});
    }
    bool ok() const { return errors.empty(); }
};

// Writes each error as "file:line: reason", one a line.
inline void print(std::ostream& out, const Diagnostics& diagnostics)
{
    for (const Diagnostic& d : diagnostics.errors)
        out << d.origin.file << ':' << d.origin.line << ": " << d.reason << '\n';
}

}  // namespace respack
