// Opening and closing help files: the search for the file, the records of an open file, and
// the event hook that the first file installs.
#include <cstring>

#include <sys/stat.h>

#include "help/assoc/assoc_file.h"
#include "help/core/services.h"
#include "help/runtime/list.h"
#include "help/runtime/live.h"
#include "help/runtime/memory.h"
#include "help/runtime/multibyte.h"
#include "help/runtime/path.h"
#include "zeb/attr.h"
#include "zeb/fsys.h"

namespace {

using zeb::help::HelpHandle;
using zeb::help::HelpInfo;
using zeb::help::kPathSize;

// The places searched for a help file that is not in its specification's directory: the
// current directory, then the directory lists of these environment variables.
constexpr const char* kSearchPaths[] = {"", "HELP", "ZEBPATH", "PATH"};

constexpr const char* kAssocExtension = ".csa";

// The help menu tags that every open associates application-wide, in this order.
struct MenuAssoc {
    short tag;
    long topic;
};
constexpr MenuAssoc kDefaultMenuAssocs[] = {
    {32451, 32020}, {32455, 32001}, {32462, 32006}, {32453, 32022}, {32452, 32000},
    {32454, 32005}, {32457, 32021}, {32458, 32023}, {32459, 32007},
};

bool exists(const char* path)
{
    struct stat status {};
    return ::stat(path, &status) == 0;
}

// Copies the specification's name as whole characters. A name that does not fit, or whose
// bytes do not all make characters, is not cut short: it cannot be found.
bool copy_name(char (&out)[kPathSize], const char* name)
{
    hlp_fill_mb_buffer(out, name, sizeof out);
    return std::strcmp(out, name) == 0;
}

// The help file that the specification names, into found.
bool find_help_file(const FILE_SPEC& file, const char* extension, char (&found)[kPathSize])
{
    const char* name = file.name;
    if (std::memchr(name, '\0', sizeof file.name) == nullptr)
        return false;
    const bool named_by_path = name[0] == '.' || name[0] == '/';

    char candidate[kPathSize] = "";
    bool have_candidate = false;
    if (named_by_path) {
        have_candidate = copy_name(candidate, name);
    } else {
        char directory[kPathSize];
        if (std::memchr(file.directory, '\0', sizeof file.directory) == nullptr ||
            zebk_fsys_convert_dir_to_str(file.directory, directory, sizeof directory) == FALSE)
            return false;
        have_candidate = helpu_make_path(candidate, directory, name) != nullptr;
    }
    if (have_candidate && helpu_change_extension(candidate, nullptr, extension) != nullptr &&
        exists(candidate)) {
        std::strcpy(found, candidate);
        return true;
    }
    if (named_by_path)
        return false;

    char bare[kPathSize];
    if (!copy_name(bare, name) || helpu_change_extension(bare, nullptr, extension) == nullptr)
        return false;
    for (const char* variable : kSearchPaths) {
        if (const char* hit = helpu_envvar_to_file(variable, bare); hit != nullptr) {
            std::strcpy(found, hit);
            return true;
        }
    }
    return false;
}

// A missing or unreadable association file leaves the help file without associations.
void read_associations(HelpInfo& info)
{
    char path[kPathSize];
    if (helpu_change_extension(info.path, path, kAssocExtension) != nullptr)
        zebvi_help_read_assoc_file(&info, path);
}

// Frees what the records of an open file hold, and the handle. The close service is called
// only for a file that the open service was offered: before that there is nothing of its own.
void close_handle(HelpHandle* handle, bool opened_by_service)
{
    HelpInfo& info = handle->info;
    const HELP_HANDLE help = zeb::help::public_handle(handle);
    if ((info.state & zeb::help::HELP_STATE_OBJCLICK) != 0)
        zebv_help_end_objclick(help);
    if (info.assoc_list != nullptr)
        zebv_help_disassoc_all(help, nullptr);
    if (opened_by_service) {
        const zeb::help::HelpServices* table = zeb::help::services();
        if (table != nullptr && table->close != nullptr)
            table->close(&info);
    }
    if (zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK_DATA) == reinterpret_cast<long>(handle))
        zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK_DATA, 0);

    HELPU_FREE(info.path);
    if (info.assoc_list != nullptr) {
        for (auto* e = zeb::help::first_element(info.assoc_list);
             e != zeb::help::end_element(info.assoc_list); e = e->next)
            HELPU_FREE(reinterpret_cast<void*>(e->value));
        helpu_llist_dispose(info.assoc_list);
    }
    HELPU_FREE(info.assoc_hash);
    HELPU_FREE(info.assoc_rows);
    std::memset(&info, 0, sizeof info);
    handle->self = nullptr;
    zeb::help::live::remove(handle);
    HELPU_FREE(handle);
}

void hook_first_file(HelpHandle* handle)
{
    if (zebk_vobj_get_attr(nullptr, ATTR_EVENT_HOOK) != 0)
        return;
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK, reinterpret_cast<long>(&help_hook));
    zebk_vobj_set_attr(nullptr, ATTR_EVENT_HOOK_DATA, reinterpret_cast<long>(handle));
}

}  // namespace

extern "C" {

ZEB_API HELP_HANDLE zebv_help_open_helpfile(FILE_SPEC* file, unsigned long flags)
{
    if (file == nullptr)
        return nullptr;
    zebv_help_initialize();
    const zeb::help::HelpServices* table = zeb::help::services();
    if (table == nullptr)
        return nullptr;

    auto* handle = static_cast<HelpHandle*>(HELPU_ZALLOC(sizeof(HelpHandle)));
    if (handle == nullptr)
        return nullptr;
    if (!zeb::help::live::add(handle, zeb::help::live::Kind::kHelpHandle)) {
        HELPU_FREE(handle);
        return nullptr;
    }
    handle->self = handle;
    HelpInfo& info = handle->info;
    info.handle = handle;
    info.open_flags = flags;

    char found[kPathSize];
    if (!find_help_file(*file, table->extension, found) ||
        (info.path = zebv_help_strdup(found)) == nullptr ||
        (info.assoc_list = helpu_llist_new()) == nullptr) {
        close_handle(handle, false);
        return nullptr;
    }
    read_associations(info);
    if (table->open != nullptr && table->open(&info) == 0) {
        close_handle(handle, true);
        return nullptr;
    }

    const HELP_HANDLE help = zeb::help::public_handle(handle);
    const short opens = zeb::help::count_open();
    if ((flags & zeb::help::HELP_OPEN_NO_MENU_ASSOC) == 0) {
        for (const MenuAssoc& assoc : kDefaultMenuAssocs)
            zebv_help_set_menu_assoc(help, nullptr, assoc.tag, assoc.topic, 0);
    }
    if (opens == 1)
        hook_first_file(handle);
    return help;
}

ZEB_API void zebv_help_close_helpfile(HELP_HANDLE help)
{
    if (zebv_help_is_valid_info(help) == FALSE)
        return;
    close_handle(zeb::help::handle_record(help), true);
}

}  // extern "C"
