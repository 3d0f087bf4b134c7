// Opening and closing the resource data, and the plain ways into it.
#include <cstring>
#include <iterator>

#include "core/memory/module_context.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/furl.h"
#include "zeb/memory.h"
#include "zeb/res.h"
#include "zeb/str.h"

namespace {

// A configuration text that the resources name: the string id's attribute, the field it
// replaces.
struct Replacement {
    // The attribute's value is a string id, where 0 means that the field keeps its own text.
    long attribute;
    const char* APP_CONFIG::*field;
};

constexpr Replacement kReplacements[] = {
    {ATTR_TITLE_STRING_ID, &APP_CONFIG::base_name},
    {ATTR_TEXT2_STRING_ID, &APP_CONFIG::task_title},
};

constexpr int kTitleLimit = 512;

// What zebv_res_open put into the configuration, and what stood there before.
struct Placed {
    // Null marks an unused slot. Otherwise the slot owns this copy until take_back_texts frees it.
    char* text;
    const char* previous;
};

// Slot i of placed belongs to entry i of kReplacements. The configuration pointer stays null until
// a text is to be placed.
struct ResInfo {
    APP_CONFIG* config;
    Placed placed[std::size(kReplacements)];
};

constinit zeb::ModuleContext<ResInfo> res_info;

// Gives the configuration its own texts back and frees those of the resources.
void take_back_texts()
{
    ResInfo& info = res_info.get();
    for (std::size_t i = 0; i < std::size(kReplacements); ++i) {
        Placed& placed = info.placed[i];
        if (placed.text == nullptr)
            continue;
        // The pointer can be used here because place_texts sets it before it fills any slot.
        const char*& field = info.config->*kReplacements[i].field;
        // The old text returns only if the field still points to the placed copy. A value that
        // someone else has set since then is left alone.
        if (field == placed.text)
            field = placed.previous;
        // Freed after the field was restored, so the configuration never points to freed memory.
        // Clearing the slot lets the function be called again without harm.
        zebv_mem_free(placed.text);
        placed = {};
    }
    info.config = nullptr;
}

// On false, texts placed by earlier rounds are still in the configuration, so the caller must undo
// them with take_back_texts.
bool place_texts()
{
    ResInfo& info = res_info.get();
    for (std::size_t i = 0; i < std::size(kReplacements); ++i) {
        const long id = zebk_vobj_get_attr(nullptr, kReplacements[i].attribute);
        if (id == 0)
            continue;
        char text[kTitleLimit + 1];
        if (zebv_res_get_str(static_cast<int>(id), text, kTitleLimit) == nullptr)
            return false;
        // The buffer has 513 bytes and the getter is told 512, so index 512 is spare. The zero
        // there ends the text even if all 512 bytes were filled.
        text[kTitleLimit] = '\0';
        char* copy = zebv_str_duplicate(text);
        if (copy == nullptr)
            return false;
        // Looked up only when a text is ready, so opening works without a configuration when both
        // ids are 0.
        if (info.config == nullptr)
            info.config =
                reinterpret_cast<APP_CONFIG*>(zebk_vobj_get_attr(nullptr, ATTR_APP_CONFIG));
        if (info.config == nullptr) {
            zebv_mem_free(copy);
            return false;
        }
        const char*& field = info.config->*kReplacements[i].field;
        // The old pointer has to be saved before the field is overwritten.
        info.placed[i] = {copy, field};
        field = copy;
    }
    return true;
}

}  // namespace

extern "C" {

ZEB_API BOOLEAN zebv_res_open(const char* unused)
{
    // Undoes an earlier open that was not closed. Otherwise the slots would be overwritten, losing
    // their copies and recording a placed text as the previous one.
    take_back_texts();
    if (furl_begin(unused) == FALSE)
        return FALSE;
    // The strings come from the resource data, so this can only follow furl_begin. If it fails,
    // both steps are undone.
    if (!place_texts()) {
        take_back_texts();
        furl_end();
        return FALSE;
    }
    return TRUE;
}

ZEB_API void zebv_res_close(void)
{
    zebk_res_remove_all_res();
    furl_end();
    // The placed texts are copies of their own, so they remain valid after furl_end and can be
    // taken back last.
    take_back_texts();
}

ZEB_API char* zebv_res_get_win_data(int win_id, int ctl_id, int tag)
{
    return furl_get_window_userdata(win_id, ctl_id, tag);
}

ZEB_API char* zebv_res_get_dlg_data(int dlg_id, int ctl_id, int tag)
{
    return furl_get_dialog_userdata(dlg_id, ctl_id, tag);
}

ZEB_API char* zebv_res_get_menu_data(int menu_id, int item_tag, int tag)
{
    return furl_get_menu_userdata(menu_id, item_tag, tag);
}

ZEB_API char* zebv_res_get_image_data(int image_id, int tag)
{
    return furl_get_image_userdata(image_id, tag);
}

ZEB_API char* zebv_res_get_str(int id, char* buffer, int size)
{
    return zebk_res_get_str(id, buffer, size);
}

ZEB_API SLIST zebv_res_get_str_list(int first, int last)
{
    return zebk_res_get_str_list(first, last);
}

ZEB_API BOOLEAN zebv_res_get_info(int index, long* size, int* type, int* id)
{
    return furl_get_res_idx_info(index, size, type, id);
}

ZEB_API int zebv_res_get_num(void)
{
    return furl_get_nbr_res();
}

ZEB_API R_FILE* zebv_res_get_fp(void)
{
    return furl_get_fp();
}

ZEB_API BOOLEAN zebv_res_seek(int type, int id)
{
    return furl_find_res(type, id);
}

ZEB_API void zebv_res_set_cache_size(long budget)
{
    furl_set_cache_size(budget);
}

}  // extern "C"
