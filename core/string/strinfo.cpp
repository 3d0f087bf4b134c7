// Binding the string module's context; the mode is read once and kept for the process.
#include "core/string/strinfo.h"

#include "core/memory/module_context.h"
#include "zeb/attr.h"

namespace zeb::str {
namespace {

void init_strinfo(StrInfo& info)
{
    info = StrInfo{};
    info.multibyte = zebk_vobj_get_attr(nullptr, ATTR_MULTIBYTE) != 0;
}

constinit ModuleContext<StrInfo, init_strinfo> info;

}  // namespace

StrInfo& strinfo()
{
    return info.get();
}

bool multibyte_mode()
{
    return info->multibyte;
}

}  // namespace zeb::str
