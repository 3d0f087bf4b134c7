/* The standard message boxes and dialogs. Each returns when the box has been closed. */
#ifndef ZEB_DM_H
#define ZEB_DM_H

#include <stdarg.h>

#include "zeb/filespec.h"
#include "zeb/print.h"
#include "zeb/printf.h"
#include "zeb/tools.h"
#include "zeb/types.h"

ZEB_BEGIN_DECLS

/* Help topics of the standard dialogs: a Help button or key inside one leads to its topic. */
typedef enum HELP_TOPIC {
    HELP_TOPIC_DEFAULT = 32006,
    HELP_TOPIC_ABOUT = 32007,
    HELP_TOPIC_FILE_OPEN = 32030,
    HELP_TOPIC_FILE_SAVE = 32040,
    HELP_TOPIC_ASK = 32050,
    HELP_TOPIC_NOTE = 32060,
    HELP_TOPIC_ERROR = 32070,
    HELP_TOPIC_WARNING = 32080,
    HELP_TOPIC_STRING_PROMPT = 32090,
    HELP_TOPIC_FONT = 32100,
    HELP_TOPIC_PAGE_SETUP = 32110,
    HELP_TOPIC_MESSAGE = 32120,
    HELP_TOPIC_FATAL = 32130,
    HELP_TOPIC_COLOR = 32140,
    HELP_TOPIC_CTOOLS = 32150,
    HELP_TOPIC_DIR = 32160
} HELP_TOPIC;

/* The standard dialogs that the application's UID file brings, as "ZEB_DLG_n", full
   application modal. The message boxes must be Motif message boxes whose OK button reports 1
   through "zeb_motif_dlg_button_cb". */
#define RES_ID_ABOUT_BOX 9050
#define RES_ID_ERROR_BOX 9052
#define RES_ID_NOTE_BOX 9053
#define RES_ID_FILE_DIALOG 9054
#define RES_ID_STRING_PROMPT 9059
#define RES_ID_WARNING_BOX 9060
#define RES_ID_DIR_DIALOG 9063
#define RES_ID_CTOOLS_DIALOG 9064
/* The title of the ask box when the UID file gives it none, "ZEB_STR_n". */
#define RES_ID_STR_ASK_TITLE 31409

/* The portable entries. Each gives the box its help topic while it is up and restores the
   previous topic afterwards. The _va forms take the arguments of the format themselves.

   Note, warning and error boxes show the formatted text, cut to its first 256 bytes at a
   whole character; with attribute 13008 set the format is shown as it stands. */
ZEB_API void zebv_dm_post_note(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebv_dm_post_note_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
ZEB_API void zebv_dm_post_warning(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebv_dm_post_warning_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
ZEB_API void zebv_dm_post_error(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebv_dm_post_error_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
/* Shows the formatted text (up to 8191 bytes) in the information box that start-up built.
   Before start-up, and while this box or the fatal box is up, the process ends with status
   1. */
ZEB_API void zebv_dm_post_message(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebv_dm_post_message_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
/* Calls the hook of attribute 705, writes the formatted text to standard output, shows it in
   the fatal box until the box is dismissed and destroys the application. Does not return:
   the process ends with status 1, at once when there is no fatal box yet. */
ZEB_API void zebv_dm_post_fatal_exit(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebv_dm_post_fatal_exit_va(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
/* Asks a question with up to three buttons, labelled first ("OK" when NULL), second and third
   (not shown when NULL or empty). 0, 1 or 2: the button chosen; the cancel key answers 2, the
   help key shows the help of the box and leaves it up. The text is formatted as a note's. */
ZEB_API int zebv_dm_post_ask(const char* first, const char* second, const char* third,
                             const char* format, va_list arguments) ZEB_PRINTF_FORMAT(4, 0);
ZEB_API int zebv_dm_post_ask_va(const char* first, const char* second, const char* third,
                                const char* format, ...) ZEB_PRINTF_FORMAT(4, 5);
/* Sends the task window an E_HELP for the topic, without object, at once; the handler's
   result, or -1 when there is no task window. */
ZEB_API long zebv_dm_send_help(long topic);

/* The native boxes behind them, without help topics. */
ZEB_API void zebk_dm_post_note(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebk_dm_post_warning(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebk_dm_post_error(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebk_dm_post_message(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API void zebk_dm_post_fatal_exit(const char* format, va_list arguments) ZEB_PRINTF_FORMAT(1, 0);
ZEB_API int zebk_dm_post_ask(const char* first, const char* second, const char* third,
                             const char* format, va_list arguments) ZEB_PRINTF_FORMAT(4, 0);

/* Results of the file and directory dialogs. */
#define FILE_DLG_BAD 0    /* nothing chosen, or the directory could not be entered */
#define FILE_DLG_CANCEL 1 /* cancelled or closed */
#define FILE_DLG_OK 2     /* chosen; the current directory is the chosen one */

/* Shows the application's about box (its configuration's about box, 9050 by default) until it
   is dismissed. Its help button asks the task window for help topic 32006 afterwards. */
ZEB_API void zebv_dm_post_about_box(void);
ZEB_API void zebk_dm_post_about_box(void);

/* Asks for a text, shown with the prompt and edited in place in the caller's buffer of size
   bytes (more than 0, else fatal), which holds the initial text. The buffer when confirmed,
   with the text cut to size - 1 bytes and terminated; NULL after Cancel or close. */
ZEB_API char* zebv_dm_post_string_prompt(const char* prompt, char* buffer, long size);
ZEB_API char* zebk_dm_post_string_prompt(const char* prompt, char* buffer, long size);

/* Lets the user choose a file, starting in the FILE_SPEC's directory with its type as the
   filter; the prompt is the title. On FILE_DLG_OK the FILE_SPEC holds the chosen
   directory (absolute when a relative one was typed), name and an empty type, and that
   directory is the current one. A typed text of more than 256 bytes, a pattern, or a new name
   without a directory is refused in an error box and the dialog stays up. File open takes a
   name that does not exist as well. A NULL FILE_SPEC is fatal. */
ZEB_API short zebv_dm_post_file_open(FILE_SPEC* spec, const char* prompt);
ZEB_API short zebv_dm_post_file_save(FILE_SPEC* spec, const char* prompt);
ZEB_API short zebk_dm_post_file_open(FILE_SPEC* spec, const char* prompt);
ZEB_API short zebk_dm_post_file_save(FILE_SPEC* spec, const char* prompt);
/* The same for a directory, which becomes the FILE_SPEC's directory with an empty name
   and type. */
ZEB_API short zebv_dm_post_dir_sel(FILE_SPEC* spec, const char* prompt);
ZEB_API short zebk_dm_post_dir_sel(FILE_SPEC* spec, const char* prompt);

/* Runs the page setup dialog of the print record; TRUE when the user confirmed it. */
ZEB_API BOOLEAN zebv_dm_post_page_setup(PRINT_REC* print_record);
ZEB_API BOOLEAN zebk_dm_post_page_setup(PRINT_REC* print_record);

/* Lets the user choose a font, preset from and written into font; with a window the choice is
   also sent to it as E_FONT. The application's font dialog hook (attribute 801), when set,
   runs in place of the native dialog with the window, the font, the options and 0; the extra
   argument is not passed on. TRUE when a font was chosen. */
ZEB_API BOOLEAN zebv_dm_post_font_sel(WINDOW win, FONT font, long options, long extra);
/* The native font dialog; printer fonts are offered when printer_allowed is nonzero. 0
   nothing chosen, 1 a screen font, 2 a printer font. */
ZEB_API BOOLEAN zebk_dm_post_font_sel(WINDOW win, FONT font, long printer_allowed);

/* Lets the user choose a colour, preset from and written into color; the options are not
   used. TRUE when the colour changed. */
ZEB_API BOOLEAN zebv_dm_post_color_sel(COLOR* color, long options);
ZEB_API BOOLEAN zebk_dm_post_color_sel(COLOR* color, long options);

/* Lets the user edit the drawing tools on the pages that the flags choose; the tools are
   written back only when the user confirms. TRUE when confirmed. When the dialog cannot be
   made an error box says so and the result is FALSE. */
ZEB_API BOOLEAN zebv_dm_post_ctools_sel(CTOOLS* tools, long pages);

ZEB_END_DECLS

#endif
