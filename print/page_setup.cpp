// The page setup dialog: paper, orientation, scale and image mode of a print record.
#include "print/page_setup.h"

#include <cstdio>
#include <initializer_list>

#include "core/error/frame.h"
#include "core/memory/module_context.h"
#include "print/driver.h"
#include "print/error_box.h"
#include "print/page.h"
#include "zeb/ctl.h"
#include "zeb/dlg.h"
#include "zeb/dm.h"
#include "zeb/event.h"
#include "zeb/str.h"
#include "zeb/win.h"

namespace {

// Runs the modal page setup dialog and carries its choices back into the print record. The record
// travels as the dialog's application data, while the OK or Cancel answer goes through a shared
// outcome that the caller reads after the dialog has gone. Creation fills the controls from the
// record; only OK writes to it, through apply_page_choices, so Cancel or closing leaves it as it
// was. The control numbers must stay consecutive within a group, since a button's offset from the
// first is the value stored.
constexpr long kPageSetupDialog = 32550;
constexpr int kScaleField = 32552;
constexpr int kFirstPaper = 32555;
constexpr int kSideways = 32559;
constexpr int kPortrait = 32560;
constexpr int kOk = 32561;
constexpr int kCancel = 32562;
constexpr int kFirstImageMode = 32566;
constexpr int kImageModes = 3;
constexpr int kScaleText = 200;
// With all bits set, no kind of event is masked out.
constexpr long kAllEvents = -1L;

struct Outcome {
    BOOLEAN confirmed;
};

// Carries the answer from the handler to zebvi_pr_page_setup_dlg, since the handler's own return
// value is 0 for every event.
constinit zeb::ModuleContext<Outcome> outcome;

// A run of consecutive control numbers, of which one button is checked at a time.
struct Group {
    int first;
    int count;
};

constexpr Group kPaperGroup{kFirstPaper, 4};
// Sideways comes first, so index 0 means sideways and 1 portrait, the reverse of the record's
// flag.
constexpr Group kOrientationGroup{kSideways, 2};
constexpr Group kImageGroup{kFirstImageMode, kImageModes};

PRINT_REC* record_of(WINDOW dialog)
{
    return static_cast<PRINT_REC*>(reinterpret_cast<WINDOW_HEAD*>(dialog)->app_data);
}

// Number 32557 falls in the paper group, 32555 to 32558. Controls outside the three groups, such
// as the scale field, give NULL.
const Group* group_of(int id)
{
    for (const Group* g : {&kPaperGroup, &kOrientationGroup, &kImageGroup}) {
        if (id >= g->first && id < g->first + g->count)
            return g;
    }
    return nullptr;
}

void check_in_group(WINDOW dialog, int id)
{
    const Group* g = group_of(id);
    if (g == nullptr)
        return;
    // Four slots, enough for the papers, the largest group. A longer group needs a larger array.
    WINDOW buttons[kImageModes + 1] = {};
    for (int i = 0; i < g->count; ++i)
        buttons[i] = zebk_win_get_ctl(dialog, g->first + i);
    WINDOW chosen = zebk_win_get_ctl(dialog, id);
    if (chosen != nullptr)
        zebk_ctl_check_radio_button(chosen, buttons, g->count);
}

// The index of the group's first checked button, -1 when none is.
int checked_in_group(WINDOW dialog, const Group& g)
{
    for (int i = 0; i < g.count; ++i) {
        WINDOW button = zebk_win_get_ctl(dialog, g.first + i);
        if (button != nullptr && zebk_ctl_is_checked(button) != FALSE)
            return i;
    }
    return -1;
}

// A paper or image mode outside its range checks no button; confirm then reads -1 for that group
// and the record's value is kept.
void show_record(WINDOW dialog, const PRINT_REC& r)
{
    check_in_group(dialog, r.sideways != 0 ? kSideways : kPortrait);
    if (r.paper >= 0 && r.paper < zeb::paper_count())
        check_in_group(dialog, kFirstPaper + r.paper);
    if (r.image_mode >= 0 && r.image_mode < kImageModes)
        check_in_group(dialog, kFirstImageMode + r.image_mode);
    // Room for the longest 64-bit number, 20 characters with its sign, and the terminator.
    char scale[24];
    std::snprintf(scale, sizeof scale, "%ld", r.scale);
    if (WINDOW field = zebk_win_get_ctl(dialog, kScaleField))
        zebk_vobj_set_title(field, scale);
}

void confirm(WINDOW dialog, PRINT_REC& r)
{
    char scale[kScaleText + 1] = "";
    if (WINDOW field = zebk_win_get_ctl(dialog, kScaleField))
        zebk_vobj_get_title(field, scale, sizeof scale);
    const int orientation = checked_in_group(dialog, kOrientationGroup);
    // The choices only point at the local scale text, which is good for the length of this call.
    // Orientation index 0 turns into flag 1 and index 1 into 0, while -1 still means unchanged.
    zeb::apply_page_choices(
        r, {checked_in_group(dialog, kImageGroup), checked_in_group(dialog, kPaperGroup),
            orientation < 0 ? -1 : (orientation == 0 ? 1 : 0), scale});
}

long page_setup_handler(WINDOW dialog, EVENT* event)
{
    PRINT_REC* r = record_of(dialog);
    switch (event->type) {
        case E_CREATE:
            if (r != nullptr)
                show_record(dialog, *r);
            break;
        case E_CLOSE:
            outcome->confirmed = FALSE;
            zebk_vobj_destroy(dialog);
            break;
        case E_CONTROL: {
            const int id = event->v.ctl.id;
            if (id == kOk) {
                if (r != nullptr)
                    confirm(dialog, *r);
                // Set before the dialog is destroyed, so the answer is in place when control
                // returns to the opener.
                outcome->confirmed = TRUE;
                zebk_vobj_destroy(dialog);
            } else if (id == kCancel) {
                outcome->confirmed = FALSE;
                zebk_vobj_destroy(dialog);
            } else {
                // Other controls may be passed on unsorted, as check_in_group ignores a number
                // that belongs to no group.
                check_in_group(dialog, id);
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

}  // namespace

namespace zeb {

void apply_page_choices(PRINT_REC& r, const PageChoices& choices)
{
    if (choices.image_mode >= 0)
        r.image_mode = choices.image_mode;
    // Stored without swapping the page sides, because set_paper below works both out afresh from
    // this flag. The order matters: set_paper must come after it.
    if (choices.sideways >= 0)
        r.sideways = static_cast<short>(choices.sideways);
    // With no paper chosen the record's own index is used, which must then be within the table.
    // Either way the page returns to the table's size, replacing one given through
    // zebvi_pr_set_size.
    set_paper(r, choices.paper >= 0 && choices.paper < paper_count() ? choices.paper : r.paper);
    const double typed =
        choices.scale != nullptr ? zebv_str_parse_double(choices.scale, nullptr) : 0.0;
    // Written as a negation so that a value that is not a number also becomes 1. Within 1 to 1000
    // the fraction is dropped: 87.9 gives 87, 0.5 gives 1 and 5000 gives 1000.
    if (!(typed >= 1.0))
        r.scale = 1;
    else if (typed > 1000.0)
        r.scale = 1000;
    else
        r.scale = static_cast<long>(typed);
}

BOOLEAN zebvi_pr_page_setup_dlg(PRINT_REC* r)
{
    // Cleared first, so an earlier OK cannot be mistaken for this dialog's answer.
    outcome->confirmed = FALSE;
    WINDOW dialog = nullptr;
    {
        // The frame covers only the dialog and has ended before a failure is announced. Reading
        // the outcome afterwards relies on the modal call returning once the dialog is finished.
        ErrorFrame frame;
        dialog = zebk_dlg_create_res(W_MODAL, kPageSetupDialog, kAllEvents, &page_setup_handler, r);
    }
    if (dialog == nullptr) {
        post_print_error("Cannot put up page setup dialog.");
        return FALSE;
    }
    return outcome->confirmed;
}

}  // namespace zeb
