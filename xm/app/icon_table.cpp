#include "xm/app/icon_table.h"

#include <cstring>

#include "core/memory/module_context.h"

namespace {

struct IconTable {
    XRES_ENTRY* entries;
    bool installed;
};

constinit zeb::ModuleContext<IconTable> icon_table;

bool ends(const XRES_ENTRY& entry)
{
    return entry.name == nullptr || entry.name[0] == '\0';
}

}  // namespace

extern "C" {

// Weak, so that an application's definition takes its place and the compiler cannot fold
// the answer into its callers.
ZEB_API __attribute__((weak)) XRES_ENTRY* zeb_xres_create_table(void)
{
    return nullptr;
}

ZEB_API void zeb_xres_build_icon(XRES_ICON* icon, int height, int width, const unsigned char* bits)
{
    if (icon != nullptr)
        *icon = XRES_ICON{height, width, bits};
}

ZEB_API void zeb_xres_build_cursor(XRES_CURSOR* cursor, int height, int width, int hot_x, int hot_y,
                                   const unsigned char* bits)
{
    if (cursor != nullptr)
        *cursor = XRES_CURSOR{height, width, hot_x, hot_y, bits};
}

}  // extern "C"

namespace zeb {

void zebxi_xres_init(XRES_ENTRY* table)
{
    IconTable& state = icon_table.get();
    if (state.installed)
        return;
    state.entries = table;
    state.installed = true;
}

void* zebxi_xres_load(const char* name, int id)
{
    if (name == nullptr)
        return nullptr;
    for (XRES_ENTRY* entry = icon_table->entries; entry != nullptr && !ends(*entry); ++entry) {
        if (entry->id == id && std::strcmp(entry->name, name) == 0)
            return entry->value;
    }
    return nullptr;
}

}  // namespace zeb
