/*
 * Writes trace lines to a debug file whose name and stream are kept together in one module
 * context. The first trace opens the file under the name held at that moment, so
 * helpu_set_debug_file has to come earlier to have an effect on it.
 */
#include "help/runtime/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/memory/module_context.h"
#include "help/runtime/problems.h"

namespace {

struct DebugFile {
    char name[128];
    std::FILE* stream;
};

void init_debug_file(DebugFile& file)
{
    std::strcpy(file.name, "hpdbg");
}

void term_debug_file(DebugFile& file)
{
    if (file.stream != nullptr)
        std::fclose(file.stream);
    // Cleared so that a later trace would open the file again instead of writing to a closed
    // stream.
    file.stream = nullptr;
}

constinit zeb::ModuleContext<DebugFile, init_debug_file, term_debug_file> debug_file;

}  // namespace

extern "C" {

int tr__help_dbg_flag = 1;
const char* tr__file = "";
int tr__line = 0;

char* helpu_set_debug_file(const char* name)
{
    DebugFile& file = debug_file.get();
    if (name != nullptr)
        std::snprintf(file.name, sizeof file.name, "%s", name);
    return file.name;
}

int helpu_trace(const char* format, ...)
{
    DebugFile& file = debug_file.get();
    // Opening comes before the flag test, so a first call with tracing off still creates the file,
    // or empties an existing one.
    if (file.stream == nullptr) {
        file.stream = std::fopen(file.name, "w");
        if (file.stream == nullptr)
            helpu_problems(zeb::help::kProblemDebugFile, "Can't open debug file");
    }
    if (tr__help_dbg_flag == 0 || file.stream == nullptr || format == nullptr)
        return 0;
    std::fprintf(file.stream, "%s:%d ", tr__file != nullptr ? tr__file : "", tr__line);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file.stream, format, arguments);
    va_end(arguments);
    std::fputc('\n', file.stream);
    // Flushed after each line so that the trace up to that point survives if the program then
    // crashes.
    std::fflush(file.stream);
    return 1;
}

}  // extern "C"
