// The table of UID files that make up the open Mrm hierarchy, and their handles.
#include <algorithm>
#include <cstring>
#include <utility>

#include <Mrm/MrmPublic.h>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/module_context.h"
#include "xm/app/startup.h"
#include "xm/resource/quiet_mrm.h"
#include "zeb/attr.h"
#include "zeb/res.h"

namespace {

constexpr MSG_ID kNoMemory = 0x01510001;
constexpr MSG_ID kBadHandle = 0x01220001;
constexpr MSG_ID kFileNotFound = 0x01530006;
constexpr MSG_ID kHierarchyFailed = 0x0051EE5F;
constexpr long kFree = -1;

// Handle h is entry h - 1 of positions. positions and entries are inverse maps between handle
// entries and places in the search order; a freed entry holds kFree until it is given again.
struct UidInfo {
    zeb::Vector<zeb::MemPtr<char>> files;  // the names in search order
    zeb::Vector<long> positions;           // by handle entry: the place in files, or kFree
    zeb::Vector<long> entries;             // by place in files: the handle entry
    zeb::Vector<long> freed;               // freed handle entries, the most recent last
};

void clear_table(UidInfo& info)
{
    info = UidInfo{};
}

constinit zeb::ModuleContext<UidInfo, nullptr, clear_table> uid_info;

// A copy of the name in toolkit memory; NULL, without a message, when memory fails.
zeb::MemPtr<char> copy_name(const char* name)
{
    const std::size_t size = std::strlen(name) + 1;
    zeb::MemPtr<char> copy(static_cast<char*>(zebv_mem_alloc(size)));
    if (copy != nullptr)
        std::memcpy(copy.get(), name, size);
    return copy;
}

// The position of the handle's file, or kFree when the handle names none.
long position_of(const UidInfo& info, int handle)
{
    if (handle < 1 || static_cast<std::size_t>(handle) > info.positions.size())
        return kFree;
    const long position = info.positions[static_cast<std::size_t>(handle - 1)];
    if (position == kFree || info.files[static_cast<std::size_t>(position)] == nullptr)
        return kFree;
    return position;
}

// The most recently freed entry that is still free; the ones above it were given again since.
long reuse_freed(UidInfo& info)
{
    while (!info.freed.empty()) {
        const long entry = info.freed.back();
        info.freed.pop_back();
        if (info.positions[static_cast<std::size_t>(entry)] == kFree)
            return entry;
    }
    return kFree;
}

// Opens the files on the toolkit's display, which needs no shell to exist yet.
Cardinal open_hierarchy(char** names, std::size_t count, MrmHierarchy* hierarchy)
{
    const zeb::MutedWarnings muted(zeb_display);
    const auto files = static_cast<MrmCount>(count);
    if (zeb_display != nullptr)
        return MrmOpenHierarchyPerDisplay(zeb_display, files, names, nullptr, hierarchy);
    return MrmOpenHierarchy(files, names, nullptr, hierarchy);
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebk_res_init(const char* name)
{
    UidInfo& info = uid_info.get();
    clear_table(info);
    if (name == nullptr)
        return TRUE;
    zeb::MemPtr<char> copy = copy_name(name);
    if (copy == nullptr || !zeb::try_grow([&] {
            info.files.push_back(std::move(copy));
            info.positions.push_back(0);
            info.entries.push_back(0);
        })) {
        clear_table(info);
        return FALSE;
    }
    return TRUE;
}

ZEB_API int zebk_res_add_res(const char* name)
{
    if (name == nullptr)
        return 0;
    MrmHierarchy hierarchy = nullptr;
    char* alone[] = {const_cast<char*>(name)};
    if (open_hierarchy(alone, 1, &hierarchy) != MrmSUCCESS)
        return 0;
    MrmCloseHierarchy(hierarchy);

    UidInfo& info = uid_info.get();
    zeb::MemPtr<char> copy = copy_name(name);
    // Room first, so that nothing below can fail half way.
    if (copy == nullptr || !zeb::try_grow([&] {
            info.files.reserve(info.files.size() + 1);
            info.entries.reserve(info.entries.size() + 1);
            info.positions.reserve(info.positions.size() + 1);
        })) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return 0;
    }
    long entry = reuse_freed(info);
    if (entry == kFree) {
        entry = static_cast<long>(info.positions.size());
        info.positions.push_back(kFree);
    }
    info.positions[static_cast<std::size_t>(entry)] = static_cast<long>(info.files.size());
    info.files.push_back(std::move(copy));
    info.entries.push_back(entry);
    return static_cast<int>(entry + 1);
}

ZEB_API int zebk_res_use_res(int handle)
{
    UidInfo& info = uid_info.get();
    const long position = position_of(info, handle);
    if (position == kFree) {
        ZEB_REPORT(nullptr, SEV_ERROR, kBadHandle);
        return 0;
    }
    if (position != 0) {
        const auto p = static_cast<std::size_t>(position);
        std::swap(info.files[0], info.files[p]);
        std::swap(info.entries[0], info.entries[p]);
        info.positions[static_cast<std::size_t>(info.entries[0])] = 0;
        info.positions[static_cast<std::size_t>(info.entries[p])] = position;
    }

    zeb::Vector<char*> names;
    if (!zeb::try_grow([&] {
            for (const zeb::MemPtr<char>& file : info.files)
                names.push_back(file.get());
        })) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return 0;
    }
    MrmHierarchy hierarchy = nullptr;
    const Cardinal status = open_hierarchy(names.data(), names.size(), &hierarchy);
    if (status == MrmNOT_FOUND) {
        ZEB_REPORT(nullptr, SEV_FATAL, kFileNotFound);
        return 0;
    }
    if (status != MrmSUCCESS) {
        ZEB_REPORT(nullptr, SEV_FATAL, kHierarchyFailed);
        return 0;
    }
    if (zeb_hier != nullptr)
        MrmCloseHierarchy(zeb_hier);
    zeb_hier = hierarchy;
    return handle;
}

ZEB_API BOOLEAN zebk_res_remove_res(int handle)
{
    UidInfo& info = uid_info.get();
    const long position = position_of(info, handle);
    if (position == kFree)
        return FALSE;
    const auto p = static_cast<std::size_t>(position);
    const long entry = info.entries[p];
    info.files.erase(info.files.begin() + position);
    info.entries.erase(info.entries.begin() + position);
    for (std::size_t later = p; later < info.entries.size(); ++later)
        info.positions[static_cast<std::size_t>(info.entries[later])] -= 1;
    info.positions[static_cast<std::size_t>(entry)] = kFree;
    // A full stack only means that the handle is not given again.
    zeb::try_grow([&] { info.freed.push_back(entry); });
    return TRUE;
}

ZEB_API void zebk_res_remove_all_res(void)
{
    UidInfo& info = uid_info.get();
    clear_table(info);
    zeb::String name;
    const auto* configured =
        reinterpret_cast<const char*>(zebk_vobj_get_attr(nullptr, ATTR_UID_FILENAME));
    if (!zeb::try_grow([&] {
            if (configured != nullptr) {
                name = configured;
            } else {
                name = _GS.app_name != nullptr ? _GS.app_name : "";
                name += ".uid";
            }
        })) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return;
    }
    zebk_res_use_res(zebk_res_add_res(name.c_str()));
}

}  // extern "C"
