// The file open, file save and directory dialogs: file selection boxes of the application's
// UID file that fill in a FILE_SPEC and enter the chosen file's directory.
#include <climits>
#include <cstring>
#include <string_view>

#include <Xm/FileSB.h>
#include <Xm/List.h>
#include <Xm/TextF.h>
#include <unistd.h>

#include "core/error/frame.h"
#include "core/error/message_text.h"
#include "core/error/report.h"
#include "native/xt/arguments.h"
#include "xm/dialog/boxes.h"
#include "xm/dialog/compound_string.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/modal.h"
#include "zeb/dlg.h"
#include "zeb/dm.h"
#include "zeb/errmsg.h"
#include "zeb/fsys.h"
#include "zeb/win.h"

namespace {

constexpr MSG_ID kFilenameFormatIncorrect = 0x01240002;
constexpr MSG_ID kFailedToAccessDirectory = 0x01540002;
constexpr long kFileEvents = EVENT_MASK_BIT(E_CREATE) | EVENT_MASK_BIT(E_CLOSE) |
                             EVENT_MASK_BIT(E_CONTROL) | EVENT_MASK_BIT(E_HELP);
constexpr int kOk = 1;
constexpr int kCancel = 2;
// What the text field may hold to be taken, and what of the directory the mask starts from.
constexpr std::size_t kTypedLimit = 256;
// The directory mask: the directory, "/", "*." and the type.
constexpr std::size_t kMaskSize = FILE_SPEC_DIR_SIZE + FILE_SPEC_TYPE_SIZE + 3;

struct FileDialog {
    FILE_SPEC* spec;
    const char* prompt;  // the dialog's title
    short result;        // FILE_DLG_
    short save;          // 1 for a file to save; nothing depends on it
};

// Frees a text that Motif handed out.
struct MotifText {
    explicit MotifText(char* given) : text(given) {}
    ~MotifText() { XtFree(text); }
    MotifText(const MotifText&) = delete;
    MotifText& operator=(const MotifText&) = delete;
    std::string_view view() const { return zeb::text_of(text); }
    char* text;
};

Widget child(WINDOW dialog, unsigned char which)
{
    Widget box = zeb::record(dialog)->main_widget;
    return XmIsFileSelectionBox(box) ? XmFileSelectionBoxGetChild(box, which) : nullptr;
}

// The shown directory is the FILE_SPEC's; an empty one is the current directory.
void set_mask(Widget box, const FILE_SPEC& spec)
{
    char mask[kMaskSize];
    zeb::TextBuilder(mask)
        .add(spec.directory[0] != '\0' ? std::string_view(spec.directory) : ".")
        .add('/')
        .add(spec.type[0] != '\0' ? "*." : "*")
        .add(spec.type);
    zeb::zebxi_chg_cs_res(box, XmNdirMask, mask);
}

void show(WINDOW dialog, const FileDialog& request)
{
    Widget box = zeb::record(dialog)->main_widget;
    zeb::zebxi_chg_cs_res(box, zeb::xt::dialog_title.name, request.prompt);
    if (XmIsFileSelectionBox(box)) {
        set_mask(box, *request.spec);
        XtUnmanageChild(XmFileSelectionBoxGetChild(box, XmDIALOG_HELP_BUTTON));
        XmListDeselectAllItems(XmFileSelectionBoxGetChild(box, XmDIALOG_LIST));
        Widget directories = XmFileSelectionBoxGetChild(box, XmDIALOG_DIR_LIST);
        XmListDeselectAllItems(directories);
        XmListSelectPos(directories, 1, True);
    }
    zeb::zebxi_set_geometry(box);
    zebk_vobj_set_visible(dialog, TRUE);
    if (Widget text = child(dialog, XmDIALOG_TEXT); text != nullptr) {
        XmProcessTraversal(text, XmTRAVERSE_CURRENT);
        XmProcessTraversal(text, XmTRAVERSE_CURRENT);
    }
}

bool is_pattern(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

bool names_existing_file(const char* text)
{
    return text[0] != '\0' && zebk_fsys_file_exists(text) != FALSE &&
           zebk_fsys_file_isdir(text) == FALSE;
}

bool directories_only(WINDOW dialog)
{
    unsigned char mask = XmFILE_REGULAR;
    XtVaGetValues(zeb::record(dialog)->main_widget, XmNfileTypeMask, &mask, nullptr);
    return mask == XmFILE_DIRECTORY;
}

// The typed text into the FILE_SPEC: all of it as the directory in a directory dialog,
// else split into directory and name. The text has at most kTypedLimit bytes, so every part
// fits its field.
void store(FILE_SPEC& spec, const char* typed, bool whole_directory)
{
    if (whole_directory) {
        zeb::copy_text(spec.directory, typed);
        spec.name[0] = '\0';
        spec.type[0] = '\0';
        return;
    }
    char directory[FILE_SPEC_DIR_SIZE] = "";
    char name[FILE_SPEC_NAME_SIZE] = "";
    char type[FILE_SPEC_TYPE_SIZE] = "";
    zebk_fsys_parse_pathname(typed, nullptr, directory, name, type, nullptr);
    char joined[FILE_SPEC_NAME_SIZE + FILE_SPEC_TYPE_SIZE + 4] = "";
    zebk_fsys_build_pathname(joined, nullptr, nullptr, name, type, nullptr);
    zeb::copy_text(spec.directory, directory);
    zeb::copy_text(spec.name, joined);
    zeb::copy_text(spec.type, type);
}

// Enters the FILE_SPEC's directory. A relative one is then stored as the absolute path
// it named, so that entering it again after the dialog has closed changes nothing; when that
// path does not fit the field the previous directory comes back and the choice is refused.
MSG_ID enter_directory(FILE_SPEC& spec)
{
    const bool relative = spec.directory[0] != '/';
    char previous[PATH_MAX];
    if (relative && getcwd(previous, sizeof previous) == nullptr)
        return kFailedToAccessDirectory;
    if (zebk_fsys_set_dir(spec.directory) == FALSE)
        return kFailedToAccessDirectory;
    if (!relative)
        return 0;
    char absolute[FILE_SPEC_DIR_SIZE];
    if (zebk_fsys_get_dir(absolute) == FALSE) {
        if (chdir(previous) != 0)
            return kFailedToAccessDirectory;
        return kFilenameFormatIncorrect;
    }
    zeb::copy_text(spec.directory, absolute);
    return 0;
}

// The reason the typed text is refused, 0 when the dialog may close on it.
MSG_ID take_choice(WINDOW dialog, FILE_SPEC& spec)
{
    Widget field = child(dialog, XmDIALOG_TEXT);
    const MotifText typed(field != nullptr ? XmTextFieldGetString(field) : nullptr);
    if (typed.view().size() > kTypedLimit || is_pattern(typed.view()))
        return kFilenameFormatIncorrect;
    const char* text = typed.text != nullptr ? typed.text : "";
    const bool existing_file = names_existing_file(text);
    store(spec, text, directories_only(dialog));
    const std::string_view directory(spec.directory);
    if (!existing_file && (directory.empty() || is_pattern(directory) ||
                           zebk_fsys_file_isdir(spec.directory) == FALSE))
        return kFilenameFormatIncorrect;
    return enter_directory(spec);
}

// Shows what goes wrong while the user chooses in the box of its severity, text and all.
BOOLEAN zebxi_file_selection_errs(ZEB_ERRMSG* message, void*)
{
    const char* text = zebv_errmsg_get_msg_text(message);
    switch (zebv_errmsg_get_sev_id(message)) {
        case SEV_WARNING:
            zeb::zebxi_show_box_text(RES_ID_WARNING_BOX, text);
            break;
        case SEV_ERROR:
            zeb::zebxi_show_box_text(RES_ID_ERROR_BOX, text);
            break;
        default:
            zebv_dm_post_fatal_exit_va("%s", text);
            break;
    }
    return TRUE;
}

// The choice is made on a copy: a refused text leaves the caller's FILE_SPEC alone.
void on_ok(WINDOW dialog, FileDialog& request)
{
    const zeb::ScopedHandler shown(&zebxi_file_selection_errs, nullptr);
    FILE_SPEC chosen = *request.spec;
    if (const MSG_ID refused = take_choice(dialog, chosen); refused != 0) {
        ZEB_REPORT(dialog, SEV_ERROR, refused);
        return;
    }
    *request.spec = chosen;
    request.result = FILE_DLG_OK;
    zebk_vobj_destroy(dialog);
}

// The result starts again from nothing at each event; E_DESTROY is not asked for, so the
// result of the last button stays.
long file_dialog_handler(WINDOW dialog, EVENT* event)
{
    auto& request = *static_cast<FileDialog*>(zeb::record(dialog)->head.app_data);
    if (event->type != E_CLOSE)
        request.result = FILE_DLG_BAD;
    switch (event->type) {
        case E_CREATE:
            show(dialog, request);
            break;
        case E_CONTROL:
            if (event->v.ctl.id == kOk) {
                on_ok(dialog, request);
            } else if (event->v.ctl.id == kCancel) {
                request.result = FILE_DLG_CANCEL;
                zebk_vobj_destroy(dialog);
            }
            break;
        case E_CLOSE:
            request.result = FILE_DLG_CANCEL;
            zebk_vobj_destroy(dialog);
            break;
        default:
            break;
    }
    return 0;
}

short zebxi_file_selection_dlg(FILE_SPEC* spec, const char* prompt, long resource_id, short save)
{
    ZEB_REQUIRE(spec != nullptr, 0x0034A04B, FILE_DLG_BAD);
    spec->type[FILE_SPEC_TYPE_SIZE - 1] = '\0';
    spec->directory[kTypedLimit] = '\0';
    FileDialog request{spec, prompt, FILE_DLG_BAD, save};
    zebk_dlg_create_res(W_MODAL, resource_id, kFileEvents, &file_dialog_handler, &request);
    if (request.result == FILE_DLG_OK && zebk_fsys_set_dir(spec->directory) == FALSE) {
        request.result = FILE_DLG_BAD;
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAccessDirectory);
    }
    return request.result;
}

}  // namespace

extern "C" {

ZEB_API short zebk_dm_post_file_open(FILE_SPEC* spec, const char* prompt)
{
    return zebxi_file_selection_dlg(spec, prompt, RES_ID_FILE_DIALOG, 0);
}

ZEB_API short zebk_dm_post_file_save(FILE_SPEC* spec, const char* prompt)
{
    return zebxi_file_selection_dlg(spec, prompt, RES_ID_FILE_DIALOG, 1);
}

ZEB_API short zebk_dm_post_dir_sel(FILE_SPEC* spec, const char* prompt)
{
    return zebxi_file_selection_dlg(spec, prompt, RES_ID_DIR_DIALOG, 0);
}

}  // extern "C"
