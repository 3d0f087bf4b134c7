// Xt and Mrm initialisation: the display, the fallback resources and the UID file.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <Mrm/MrmPublic.h>
#include <X11/Intrinsic.h>

#include "xm/app/interface_library.h"
#include "xm/app/startup.h"
#include "zeb/attr.h"
#include "zeb/errmsg.h"
#include "zeb/res.h"

namespace {

constexpr MSG_ID kNoApplicationShell = 0x0052EE5C;
constexpr MSG_ID kUidFileNotFound = 0x01530006;
constexpr MSG_ID kUidFileNotOpened = 0x0051EE5E;

// Longer names cannot be file names on this system; they are refused before allocating.
constexpr std::size_t kMaxUidName = 4096;

#define ZEB_OUTSIDE_FATAL(id) zeb::interface_library::dispatch(SEV_FATAL, (id), __FILE__, __LINE__)

const char* const kDefaultFallbacks[] = {"*multiClickTime: 500", "*fontList: fixed", nullptr};

// One font list entry of a font set: the continuation blanks belong to the value.
const char* const kJapaneseFallbacks[] = {
    "*multiClickTime: 500",
    "*fontList: fixed;"
    "                 -sun-gothic-medium-r-normal--16-140-75-75-c-70-jisx0201.1976-0;"
    "                 -sun-gothic-medium-r-normal--16-140-75-75-c-140-jisx0208.1983-0;"
    "                 -*-gothic-medium-r-normal--*-140-*-*-*-*-*-*:",
    nullptr};

// The name of the UID file in memory of the outside library, or NULL when it is too long or
// memory fails.
class UidName {
public:
    explicit UidName(const char* app_name)
    {
        const char* chosen =
            reinterpret_cast<const char*>(zebk_vobj_get_attr(nullptr, ATTR_UID_FILENAME));
        const char* suffix = chosen != nullptr ? "" : ".uid";
        const char* stem = chosen != nullptr ? chosen : app_name;
        const std::size_t stem_length = strnlen(stem, kMaxUidName + 1);
        const std::size_t size = stem_length + std::strlen(suffix) + 1;
        if (size > kMaxUidName)
            return;
        name_ = static_cast<char*>(zeb::interface_library::alloc(size));
        if (name_ == nullptr)
            return;
        std::memcpy(name_, stem, stem_length);
        std::memcpy(name_ + stem_length, suffix, std::strlen(suffix) + 1);
    }
    ~UidName() { zeb::interface_library::free(name_); }
    UidName(const UidName&) = delete;
    UidName& operator=(const UidName&) = delete;

    char* get() const { return name_; }

private:
    char* name_ = nullptr;
};

}  // namespace

namespace zeb {

const char* const* fallback_resources()
{
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr)
            return std::strncmp(value, "ja", 2) == 0 ? kJapaneseFallbacks : kDefaultFallbacks;
    }
    return kDefaultFallbacks;
}

BOOLEAN zebxm_app_init(const char* app_name, int* argc, char** argv, XtAppContext* context,
                       Widget* top, MrmHierarchy* hierarchy)
{
    *context = nullptr;
    *top = nullptr;
    *hierarchy = nullptr;

    // Xt keeps neither the class nor the fallbacks writable; it only reads them.
    *top = XtAppInitialize(context, app_name, nullptr, 0, argc, argv,
                           const_cast<String*>(fallback_resources()), nullptr, 0);
    if (*top == nullptr) {
        ZEB_OUTSIDE_FATAL(kNoApplicationShell);
        return FALSE;
    }
    MrmInitialize();

    const UidName name(app_name);
    if (name.get() == nullptr || zebk_res_init(name.get()) == FALSE) {
        ZEB_OUTSIDE_FATAL(kUidFileNotOpened);
        return FALSE;
    }
    char* files[] = {name.get()};
    const Cardinal opened =
        MrmOpenHierarchyPerDisplay(XtDisplay(*top), 1, files, nullptr, hierarchy);
    if (opened == MrmSUCCESS)
        return TRUE;
    ZEB_OUTSIDE_FATAL(opened == MrmNOT_FOUND ? kUidFileNotFound : kUidFileNotOpened);
    return FALSE;
}

}  // namespace zeb
