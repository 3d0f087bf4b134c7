// The debug file: lines appended to a file of the start-up directory that the user created.
// The toolkit never creates it, so an application writes debug lines at no cost until someone
// wants to read them.
#include <cstdarg>
#include <cstdio>

#include "core/error/message_text.h"
#include "core/error/report.h"
#include "core/errtxt/current_dir.h"
#include "core/memory/module_context.h"
#include "zeb/attr.h"
#include "zeb/errtxt.h"
#include "zeb/fsys.h"

namespace {

constexpr char kDefaultFileName[] = "debug";
constexpr MSG_ID kFailedToAccessFile = 0x01540001;

struct DebugInfo {
    char mode;  // 'w' until the first line of the run is written, then 'a'
    char file_name[256];
};

void init_debug_info(DebugInfo& info)
{
    info.mode = 'w';
    zeb::copy_text(info.file_name, kDefaultFileName);
}

constinit zeb::ModuleContext<DebugInfo, init_debug_info> debug_info;

// A debug file is only written when it is there, is no directory and may be written.
bool may_write(const FILE_SPEC& spec)
{
    return zebv_fsys_get_file_attr(&spec, FSYS_ATTR_EXISTS) == TRUE &&
           zebv_fsys_get_file_attr(&spec, FSYS_ATTR_DIRECTORY) == FALSE &&
           zebv_fsys_get_file_attr(&spec, FSYS_ATTR_WRITABLE) == TRUE;
}

// Closes the file when the scope ends.
class FileCloser {
public:
    explicit FileCloser(std::FILE* file) : file_(file) {}
    ~FileCloser() { std::fclose(file_); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    std::FILE* file_;
};

}  // namespace

extern "C" {

ZEB_API void zebv_debug_printf(const char* format, va_list args)
{
    DebugInfo& info = debug_info.get();
    const char* name =
        reinterpret_cast<const char*>(zebk_vobj_get_attr(nullptr, ATTR_DEBUG_FILENAME));
    if (format == nullptr)
        return;

    const zeb::ReturnToDirectory back;
    if (!back.remembered() || zebk_fsys_set_dir_startup() == FALSE)
        return;
    FILE_SPEC spec{};
    zeb::copy_text(spec.name, name != nullptr ? name : info.file_name);
    if (zebk_fsys_get_dir(spec.directory) == FALSE || !may_write(spec))
        return;

    const char mode[2] = {info.mode, '\0'};
    std::FILE* file = std::fopen(spec.name, mode);
    if (file == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessFile);
        return;
    }
    const FileCloser closer{file};
    std::setvbuf(file, nullptr, _IONBF, 0);
    if (std::fseek(file, 0, SEEK_END) != 0)
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessFile);
    std::vfprintf(file, format, args);
    std::fputc('\n', file);
    info.mode = 'a';
}

ZEB_API void zebv_debug_printf_va(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    zebv_debug_printf(format, args);
    va_end(args);
}

ZEB_API void zebv_debug_set_filename(const char* name)
{
    zeb::copy_text(debug_info->file_name, name != nullptr ? name : kDefaultFileName);
}

ZEB_API const char* zebv_debug_get_filename(void)
{
    return debug_info->file_name;
}

}  // extern "C"
