/*
 * Appends each step to the log as one line, opening and closing the file on every call so that the
 * line is written out before the caller goes on.
 */
#include "tools/docshow/trace.h"

#include <cstdio>
#include <cstdlib>

namespace docshow {

void trace(std::string_view what, std::string_view detail)
{
    const char* path = std::getenv("DOCSHOW_LOG");
    if (path == nullptr || *path == '\0')
        return;
    std::FILE* log = std::fopen(path, "a");
    if (log == nullptr)
        return;
    // A string_view need not end in NUL, hence the explicit lengths.
    std::fprintf(log, "%.*s", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(log, " %.*s", static_cast<int>(detail.size()), detail.data());
    std::fputc('\n', log);
    std::fclose(log);
}

}  // namespace docshow
