// Resource names built from resource ids.
#include <cstdio>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "xm/resource/uid.h"

namespace {

// Builds a resource's name from its kind and id in one buffer that the next call overwrites; kind
// 3 with id 17 gives ZEB_STR_17.
struct NameInfo {
    char name[32];
};

constinit zeb::ModuleContext<NameInfo> name_info;

// In the order of the kinds, which count from 1; hence the index kind - 1 below.
constexpr const char* kNamePrefixes[] = {"ZEB_MB_", "ZEB_DLG_", "ZEB_STR_", "icon_"};

}  // namespace

namespace zeb {

char* zebxi_res_rid_str(int id, int kind)
{
    char* name = name_info->name;
    name[0] = '\0';
    ZEB_REQUIRE(kind >= kMenuBarName && kind <= kIconName, 0x003487BE, name);
    std::snprintf(name, sizeof name_info->name, "%s%d", kNamePrefixes[kind - 1], id);
    return name;
}

}  // namespace zeb
