/*
 * Ties the Dialogs menu to the boxes it opens. dialogs_command looks a tag up in kEntries and
 * calls the function beside it, which posts one box and in most cases reports the answer in a
 * further note. The last three entries go straight to the drawing section, which keeps their
 * results.
 */
#include "dialogs.h"

#include <cstdio>

#include "drawing.h"
#include "zeb/dm.h"
#include "zeb/fsys.h"

namespace {

// The spec is zeroed first, so the file dialogs start with an empty name in the default directory.
FILE_SPEC current_directory()
{
    FILE_SPEC spec{};
    zebk_fsys_get_default_dir(spec.directory);
    return spec;
}

// The spec comes by reference, so it is read after the dialog has filled it in. Any result but
// FILE_DLG_OK passes silently.
void show_file(short result, const FILE_SPEC& spec)
{
    if (result == FILE_DLG_OK)
        zebv_dm_post_note_va("You chose %s in %s.", spec.name, spec.directory);
}

void note()
{
    zebv_dm_post_note_va("A note: %d boxes in this menu.", 11);
}

void warning()
{
    zebv_dm_post_warning_va("A warning: the disk is %d%% full.", 97);
}

void error()
{
    zebv_dm_post_error_va("An error: %s could not be read.", "notes.txt");
}

void message()
{
    zebv_dm_post_message_va("A message box may hold a long text.\nThis one has two lines.");
}

void question()
{
    const int answer =
        zebv_dm_post_ask_va("Save", "Discard", "Cancel", "Save the changes to %s?", "notes.txt");
    // Same order as the buttons, since the answer is used as the index; a value outside 0 to 2
    // counts as "Cancel".
    static const char* const answers[] = {"Save", "Discard", "Cancel"};
    zebv_dm_post_note_va("You answered %s.", answers[answer >= 0 && answer <= 2 ? answer : 2]);
}

void prompt()
{
    char name[64] = "zeb";
    // The buffer holds both the suggested name and the reply.
    if (zebv_dm_post_string_prompt("Your name:", name, sizeof name) != nullptr)
        zebv_dm_post_note_va("Hello, %s.", name);
}

void open_file()
{
    FILE_SPEC spec = current_directory();
    show_file(zebv_dm_post_file_open(&spec, "Open a file"), spec);
}

void save_file()
{
    FILE_SPEC spec = current_directory();
    show_file(zebv_dm_post_file_save(&spec, "Save as"), spec);
}

void directory()
{
    FILE_SPEC spec = current_directory();
    if (zebv_dm_post_dir_sel(&spec, "Choose a directory") == FILE_DLG_OK)
        zebv_dm_post_note_va("You chose %s.", spec.directory);
}

void about()
{
    zebv_dm_post_about_box();
}

void fatal()
{
    if (zebv_dm_post_ask_va("End", "Go on", nullptr, "The fatal box ends the gallery.") == 0)
        zebv_dm_post_fatal_exit_va("The gallery ends here, as you asked.");
}

struct Entry {
    short tag;
    void (*open)();
};

constexpr Entry kEntries[] = {
    {301, note},
    {302, warning},
    {303, error},
    {304, message},
    {305, question},
    {306, prompt},
    {307, open_file},
    {308, save_file},
    {309, directory},
    {310, about},
    {311, fatal},
    {312, choose_drawing_tools},
    {313, choose_drawing_background},
    {320, choose_drawing_font},
};

}  // namespace

bool dialogs_command(short tag)
{
    // True means the tag was known, even if the user then cancelled the box.
    for (const Entry& entry : kEntries) {
        if (entry.tag == tag) {
            entry.open();
            return true;
        }
    }
    return false;
}
