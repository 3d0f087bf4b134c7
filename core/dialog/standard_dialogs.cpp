// The portable entries of the standard dialogs that choose something: the about box, the
// prompt, files, directories, fonts, colours, drawing tools and the page setup. Each gives its
// dialog the help topic that a Help button or key inside it leads to while it is up.
#include "core/dialog/ctools_dialog.h"
#include "core/dialog/dialog_topic.h"
#include "core/error/frame.h"
#include "core/window/resource_window.h"
#include "zeb/attr.h"
#include "zeb/dm.h"
#include "zeb/event.h"
#include "zeb/win.h"

using zeb::DialogTopic;

namespace {

// The application's font dialog, in place of the native one; its result counts in its low 16
// bits.
using FontSelectionHook = long (*)(WINDOW win, FONT font, long options, long extra);

constexpr long kEveryEvent = -1;

}  // namespace

extern "C" {

ZEB_API void zebv_dm_post_about_box(void)
{
    const DialogTopic topic(HELP_TOPIC_ABOUT);
    zebk_dm_post_about_box();
}

ZEB_API char* zebv_dm_post_string_prompt(const char* prompt, char* buffer, long size)
{
    const DialogTopic topic(HELP_TOPIC_STRING_PROMPT);
    return zebk_dm_post_string_prompt(prompt, buffer, size);
}

ZEB_API short zebv_dm_post_file_open(FILE_SPEC* spec, const char* prompt)
{
    const DialogTopic topic(HELP_TOPIC_FILE_OPEN);
    return zebk_dm_post_file_open(spec, prompt);
}

ZEB_API short zebv_dm_post_file_save(FILE_SPEC* spec, const char* prompt)
{
    const DialogTopic topic(HELP_TOPIC_FILE_SAVE);
    return zebk_dm_post_file_save(spec, prompt);
}

ZEB_API short zebv_dm_post_dir_sel(FILE_SPEC* spec, const char* prompt)
{
    const DialogTopic topic(HELP_TOPIC_DIR);
    return zebk_dm_post_dir_sel(spec, prompt);
}

ZEB_API BOOLEAN zebv_dm_post_page_setup(PRINT_REC* print_record)
{
    const DialogTopic topic(HELP_TOPIC_PAGE_SETUP);
    return zebk_dm_post_page_setup(print_record);
}

ZEB_API BOOLEAN zebv_dm_post_font_sel(WINDOW win, FONT font, long options, long)
{
    const DialogTopic topic(HELP_TOPIC_FONT);
    const auto hook =
        reinterpret_cast<FontSelectionHook>(zebk_vobj_get_attr(nullptr, ATTR_FONT_SEL_HOOK));
    if (hook == nullptr)
        return zebk_dm_post_font_sel(win, font, options);
    const zeb::ErrorFrame frame(win, ERRFRM_KIND_ORDINARY);
    return static_cast<BOOLEAN>(hook(win, font, options, 0));
}

ZEB_API BOOLEAN zebv_dm_post_color_sel(COLOR* color, long options)
{
    const DialogTopic topic(HELP_TOPIC_COLOR);
    return zebk_dm_post_color_sel(color, options);
}

ZEB_API BOOLEAN zebv_dm_post_ctools_sel(CTOOLS* tools, long pages)
{
    const DialogTopic topic(HELP_TOPIC_CTOOLS);
    zeb::CtoolsDialog record{};
    record.tools = tools;
    record.pages = pages;
    auto* task = reinterpret_cast<WINDOW>(zebk_vobj_get_attr(nullptr, ATTR_TASK_WINDOW));
    WINDOW dialog = zeb::create_resource_window(RES_ID_CTOOLS_DIALOG, task, kEveryEvent,
                                                &zeb::zebvi_ctools_dlg_event_handler, &record);
    if (dialog == nullptr)
        zebv_dm_post_error_va("%s", "Can't open window");
    return record.result;
}

}  // extern "C"
