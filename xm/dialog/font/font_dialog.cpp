// The font selection dialog: three lists of families, styles and sizes of the server's fonts
// or the printer's, a sample of the chosen font, and the choice written into a FONT.
//
// The dialog is built at the first call and hidden after each; it lives until its parent goes,
// and the next call then builds it anew.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <X11/Xlib.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/LabelG.h>
#include <Xm/Protocols.h>
#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/Separator.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

#include "core/error/message_text.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "native/event/queue.h"
#include "native/font/server_fonts.h"
#include "native/font/xlfd.h"
#include "native/xt/arguments.h"
#include "print/fonts.h"
#include "xm/app/startup.h"
#include "xm/dialog/compound_string.h"
#include "xm/dialog/dialog_resources.h"
#include "xm/dialog/font/font_lists.h"
#include "zeb/dm.h"
#include "zeb/font.h"

namespace {

using zeb::fontsel::Entry;
using zeb::fontsel::EntryList;
using zeb::fontsel::FontFields;
using zeb::fontsel::kFamilies;
using zeb::fontsel::kSizes;
using zeb::fontsel::kStyles;
using zeb::fontsel::ResultMode;
namespace fs = zeb::fontsel;
namespace xt = zeb::xt;

// Lets the user pick a font from three linked lists and writes the pick into the caller's FONT.
// One FontFields, reached through the module context, holds the widgets, the lists, the pattern
// and the switches; callbacks find it there because their client data is at most an index. A call
// builds the dialog if there is none, presets the screen-font lists, then runs its own event loop
// until a button, the window manager or the dialog's destruction marks its Running as done. After
// the loop a screen font is written from the pattern and a printer font from the selected entries.
constexpr char kTitle[] = "Font Selection";
constexpr char kSampleText[] =
    "abcdefghijklmnopqrstuvwxyz\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n1234567890!@#$%^&*()";
constexpr char kSampleTag[] = "charset";
constexpr char kNoAfmDir[] = "Could not open 'afm.dir' for read";
constexpr int kInnerOffset = 15;
constexpr int kButtonOffset = 20;
constexpr Dimension kButtonSpacing = 20;
constexpr Dimension kListHeight = 150;
// fit_list holds the scrolled windows to these bounds; rows beyond them are reached with the
// scroll bars.
constexpr int kLargestListHeight = 300;
constexpr int kLargestListWidth = 400;
// Room for the clip window's border and highlight around a list.
constexpr int kListSlack = 6;
constexpr Dimension kSampleHeight = 110;
constexpr Dimension kToggleSpacing = 1;

// The bit is the one the box controls in FontFields::switches. A box's index in the table is also
// its client data and its place in widgets.checks, so the order of the table matters.
struct CheckBox {
    const char* label;
    unsigned bit;
};

// Box 0 switches between screen and printer fonts; the others allow font properties.
constexpr CheckBox kCheckBoxes[] = {
    {"Printer Fonts", fs::kPrinterFont},
    {"Proportional Fonts", fs::kProportional},
    {"75 DPI Fonts", fs::kDpi75},
    {"100 DPI Fonts", fs::kDpi100},
};
constexpr int kPrinterBox = 0;

// Indexed by list number, so the order has to follow kFamilies, kStyles and kSizes.
constexpr const char* kListLabels[] = {"Font:", "Style:", "Size:"};

// A call waiting in the dialog's loop.
struct Running {
    // Set by finish or destroyed_cb; the loop in run_dialog tests it after each dispatched event.
    bool done = false;
    ResultMode result = ResultMode::none;
};

// The fields pointer is null before the first build and again after the dialog's destruction. The
// Running is a local of run_dialog, so its pointer is good only while that call is on the stack.
struct DialogInfo {
    FontFields* fields;
    Running* running;
};

constinit zeb::ModuleContext<DialogInfo> dialog_info;

// Null once the dialog has been destroyed, so callbacks have to test the result before they use
// it.
FontFields* fields()
{
    return dialog_info->fields;
}

// The index travels in the pointer's own bits, so there is nothing to allocate or free per toggle;
// from_client_data turns it back.
XtPointer as_client_data(int value)
{
    return reinterpret_cast<XtPointer>(static_cast<std::intptr_t>(value));
}

int from_client_data(XtPointer data)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(data));
}

bool toggle_set(XtPointer call_data)
{
    return static_cast<XmToggleButtonCallbackStruct*>(call_data)->set != 0;
}

// The cast only satisfies Motif's prototype, which lacks const; the text field keeps a copy of its
// own.
void show_name(FontFields& f, const char* name)
{
    if (f.widgets.name_field != nullptr)
        XmTextFieldSetString(f.widgets.name_field, const_cast<char*>(name));
}

// The mode is read from the check box. Code that sets the box without notifying, as
// zebk_dm_post_font_sel does, therefore has to call switch_printer_fonts itself to bring the lists
// along. A box not yet made counts as screen fonts.
bool printer_mode(const FontFields& f)
{
    return f.widgets.checks[kPrinterBox] != nullptr &&
           XmToggleButtonGetState(f.widgets.checks[kPrinterBox]) != False;
}

// The printer's size list gets no formatter, so whoever calls a list's format has to be in screen
// mode. preset_from_desc is, because preset runs only outside printer mode.
void install_formatters(FontFields& f, bool printer)
{
    f.lists[kFamilies].format = printer ? &fs::format_family_ps : &fs::format_family_x;
    f.lists[kStyles].format = printer ? &fs::format_style_ps : &fs::format_style_x;
    f.lists[kSizes].format = printer ? nullptr : &fs::format_size_x;
}

// Keeps the busy cursor up for a scope.
class Busy {
public:
    explicit Busy(FontFields& f) : f_(f) { fs::wait_cursor(f_, true); }
    ~Busy() { fs::wait_cursor(f_, false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    FontFields& f_;
};

// Fitting and scrolling the lists

// The scrolled window grows until it shows the whole row column beside its scroll bar, within
// bounds. The row column's preferred size is asked for: a list just rebuilt in a realized
// dialog has not been given its size yet.
void fit_list(EntryList& list)
{
    // There is nothing to fit before build_list has run or after destroy_list has cleared the
    // pointers.
    if (list.scrolled == nullptr || list.rows == nullptr)
        return;
    XtWidgetGeometry preferred{};
    XtQueryGeometry(list.rows, nullptr, &preferred);
    Widget bar = xt::get(list.scrolled, xt::vertical_scroll_bar);
    // The shadow lies on both sides, hence twice its thickness: a thickness of 2 gives 2 * 2 + 6 =
    // 10 pixels.
    const int frame = 2 * xt::get(list.scrolled, xt::shadow_thickness) + kListSlack;
    const int bar_width =
        bar != nullptr ? xt::get(bar, xt::width) + xt::get(list.scrolled, xt::spacing) : 0;
    const int height = preferred.height + frame;
    const int width = preferred.width + frame + bar_width;
    xt::Args<2> args;
    // The clamp has to come before the cast, since Dimension is an unsigned 16-bit type and a
    // negative or oversized int would wrap. The lower bound of 1 keeps out a zero size, which Xt
    // does not accept for a window. A preferred height of 900 with a frame of 10 ends at 300.
    args.set(xt::height, static_cast<Dimension>(std::clamp(height, 1, kLargestListHeight)))
        .set(xt::width, static_cast<Dimension>(std::clamp(width, 1, kLargestListWidth)));
    XtSetValues(list.scrolled, args.list(), args.count());
}

void fit_lists(FontFields& f)
{
    for (EntryList& list : f.lists)
        fit_list(list);
}

// Places the bar in proportion to the entry's index. With minimum 0, maximum 500, slider 100 and
// 20 entries, index 10 gives 0 + 10 * 400 / 20 = 200, and the last index gives 380, still inside
// the bar's range.
void scroll_to(EntryList& list, int index)
{
    Widget bar =
        list.scrolled != nullptr ? xt::get(list.scrolled, xt::vertical_scroll_bar) : nullptr;
    if (bar == nullptr || list.entries.empty())
        return;
    int minimum = 0;
    int maximum = 0;
    int slider = 0;
    XtVaGetValues(bar, XmNminimum, &minimum, XmNmaximum, &maximum, XmNsliderSize, &slider, nullptr);
    // A scroll bar's value can go no higher than its maximum less the slider's size, so the slider
    // is taken off the range.
    const long range = static_cast<long>(maximum) - minimum - slider;
    const long value = minimum + index * range / static_cast<long>(list.entries.size());
    // The final True makes the bar run its callbacks, through which the scrolled window moves its
    // contents; without it the slider alone would move.
    XmScrollBarSetValues(bar, static_cast<int>(value), slider, 0, 0, True);
}

// The scrolling lists

void family_x_cb(Widget, XtPointer client, XtPointer call);
void style_x_cb(Widget, XtPointer client, XtPointer call);
void size_x_cb(Widget, XtPointer client, XtPointer call);
void family_ps_cb(Widget, XtPointer client, XtPointer call);
void style_ps_cb(Widget, XtPointer client, XtPointer call);
void size_ps_cb(Widget, XtPointer client, XtPointer call);

// Both tables are indexed by list number: build_lists walks through one of them, and rebuild_sizes
// takes just the size slot.
constexpr XtCallbackProc kScreenCallbacks[] = {&family_x_cb, &style_x_cb, &size_x_cb};
constexpr XtCallbackProc kPrinterCallbacks[] = {&family_ps_cb, &style_ps_cb, &size_ps_cb};

// Each toggle carries its entry's index as client data. Entries must therefore not be inserted or
// reordered while their toggles exist, unless the list is built again afterwards, as rebuild_sizes
// does.
void add_toggles(EntryList& list, XtCallbackProc callback)
{
    int index = 0;
    for (Entry& entry : list.entries) {
        char name[32];
        std::snprintf(name, sizeof name, "scrollbutton%d", index);
        // Freed at the end of each pass, which is fine because the gadget copies its label.
        const zeb::ScopedXmString text(entry.text.c_str());
        xt::Args<6> args;
        // The indicator type only gives the look of a radio button. The row column is not made a
        // radio box, so the callbacks have to switch off the former choice themselves, as
        // ps_choice does through reset_selected.
        args.set(xt::label_string, text.get())
            .set(xt::indicator_type, XmONE_OF_MANY)
            .set(xt::Resource<Boolean>{XmNvisibleWhenOff}, False)
            .set(xt::spacing, kToggleSpacing)
            .set(xt::toggle_state, (entry.flags & fs::kSelected) != 0 ? XmSET : XmUNSET)
            .set(xt::sensitive, entry.sensitive ? True : False);
        entry.toggle = XmCreateToggleButtonGadget(list.rows, name, args.list(), args.count());
        XtAddCallback(entry.toggle, XmNvalueChangedCallback, callback, as_client_data(index));
        ++index;
    }
}

// Builds one column: a form with a title and, below it, a scrolled window with one toggle per
// entry. The entries must be loaded beforehand. With a null left the column sits at the inner
// form's edge, otherwise 10 pixels to the right of that widget.
void build_list(FontFields& f, int which, Widget left, XtCallbackProc callback)
{
    EntryList& list = f.lists[static_cast<std::size_t>(which)];
    xt::Args<4> form_args;
    form_args.set(xt::top_attachment, XmATTACH_FORM);
    if (left != nullptr)
        form_args.set(xt::left_attachment, XmATTACH_WIDGET)
            .set(xt::Resource<Widget>{XmNleftWidget}, left)
            .set(xt::left_offset, 10);
    else
        form_args.set(xt::left_attachment, XmATTACH_FORM);
    list.form = XmCreateForm(f.widgets.inner, const_cast<char*>("scrollform"), form_args.list(),
                             form_args.count());

    const zeb::ScopedXmString title(kListLabels[which]);
    xt::Args<4> label_args;
    label_args.set(xt::label_string, title.get())
        .set(xt::top_attachment, XmATTACH_FORM)
        .set(xt::left_attachment, XmATTACH_FORM)
        .set(xt::alignment, XmALIGNMENT_BEGINNING);
    Widget label = XmCreateLabelGadget(list.form, const_cast<char*>("labelform"), label_args.list(),
                                       label_args.count());
    XtManageChild(label);

    xt::Args<7> scroll_args;
    scroll_args.set(xt::scrolling_policy, XmAUTOMATIC)
        .set(xt::height, kListHeight)
        .set(xt::top_attachment, XmATTACH_WIDGET)
        .set(xt::Resource<Widget>{XmNtopWidget}, label)
        .set(xt::left_attachment, XmATTACH_FORM)
        .set(xt::right_attachment, XmATTACH_FORM)
        .set(xt::bottom_attachment, XmATTACH_FORM);
    list.scrolled = XmCreateScrolledWindow(list.form, const_cast<char*>("scrolledwindow"),
                                           scroll_args.list(), scroll_args.count());
    xt::Args<2> row_args;
    row_args.set(xt::spacing, Dimension{0}).set(xt::orientation, XmVERTICAL);
    list.rows = XmCreateRowColumn(list.scrolled, const_cast<char*>("rowcolumnscroll"),
                                  row_args.list(), row_args.count());
    add_toggles(list, callback);
    // Collected so that the toggles can be managed in one call; the row column then lays itself
    // out once instead of once per toggle.
    zeb::Vector<Widget> toggles;
    zeb::try_grow([&] {
        toggles.reserve(list.entries.size());
        for (const Entry& entry : list.entries)
            toggles.push_back(entry.toggle);
    });
    XtManageChildren(toggles.data(), static_cast<Cardinal>(toggles.size()));
    XtManageChild(list.rows);
    XtManageChild(list.scrolled);
    XtManageChild(list.form);
    // Cleared at each build, even if an entry still has kSelected and its toggle shows as set. A
    // caller that wants to keep the choice has to save this flag first, as rebuild_sizes does.
    list.selected = false;
}

void build_lists(FontFields& f, bool printer)
{
    const XtCallbackProc* callbacks = printer ? kPrinterCallbacks : kScreenCallbacks;
    Widget left = nullptr;
    // Goes from left to right, as each column is attached to the form of the one before it.
    for (int which = 0; which < fs::kListCount; ++which) {
        build_list(f, which, left, callbacks[which]);
        left = f.lists[static_cast<std::size_t>(which)].form;
    }
    // build_check_boxes makes the row with an attachment to a widget but names none, as no list
    // exists at that time. It is named here, and again after each rebuild, because the former
    // family form has been destroyed.
    xt::set(f.widgets.check_row, xt::Resource<Widget>{XmNtopWidget}, f.lists[kFamilies].form);
}

// Destroying the form takes everything inside it along, so the other widget pointers only need
// clearing. The entries stay, with their flags and texts, ready for new toggles.
void destroy_list(EntryList& list)
{
    if (list.form != nullptr)
        XtDestroyWidget(list.form);
    list.form = list.rows = list.scrolled = nullptr;
    for (Entry& entry : list.entries)
        entry.toggle = nullptr;
}

// The size list again, with its toggles made for the entries it has now; the other lists
// keep their places.
void rebuild_sizes(FontFields& f)
{
    EntryList& sizes = f.lists[kSizes];
    const bool chosen = sizes.selected;
    destroy_list(sizes);
    build_list(f, kSizes, f.lists[kStyles].form,
               printer_mode(f) ? kPrinterCallbacks[kSizes] : kScreenCallbacks[kSizes]);
    sizes.selected = chosen;
    fit_list(sizes);
}

// Screen-font callbacks

void x_choice(int which, XtPointer client, XtPointer call)
{
    FontFields* f = fields();
    if (f == nullptr)
        return;
    const int index = from_client_data(client);
    // The index was fixed when the toggle was made, so it is checked against the entries the list
    // has now.
    if (index < 0 ||
        static_cast<std::size_t>(index) >= f->lists[static_cast<std::size_t>(which)].entries.size())
        return;
    const Busy busy(*f);
    if (toggle_set(call))
        fs::choose_x(*f, which, index);
    else
        fs::unchoose_x(*f, which, index);
    // The clicked list is passed over: its own choice narrows the other two, and the user can
    // still pick something else in it.
    for (int other = 0; other < fs::kListCount; ++other) {
        if (other != which)
            fs::set_sensitivity(*f, other);
    }
}

void family_x_cb(Widget, XtPointer client, XtPointer call)
{
    x_choice(kFamilies, client, call);
}

void style_x_cb(Widget, XtPointer client, XtPointer call)
{
    x_choice(kStyles, client, call);
}

void size_x_cb(Widget, XtPointer client, XtPointer call)
{
    x_choice(kSizes, client, call);
}

// Printer-font callbacks

Entry* printer_entry(FontFields& f, int which, XtPointer client)
{
    auto& entries = f.lists[static_cast<std::size_t>(which)].entries;
    const int index = from_client_data(client);
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return nullptr;
    // Points into the vector, so it holds only until entries are added or loaded anew.
    return &entries[static_cast<std::size_t>(index)];
}

// A family or a style: the other of the two is narrowed to what the printer has with it.
void ps_choice(int which, int other, XtPointer client, XtPointer call)
{
    FontFields* f = fields();
    Entry* entry = f != nullptr ? printer_entry(*f, which, client) : nullptr;
    if (entry == nullptr)
        return;
    const Busy busy(*f);
    EntryList& list = f->lists[static_cast<std::size_t>(which)];
    EntryList& others = f->lists[static_cast<std::size_t>(other)];
    const unsigned bit = fs::exclusion_bit(which);
    if (toggle_set(call)) {
        fs::reset_selected(*f, which);
        // first_list is the list whose choice narrows the other. A new choice there starts the
        // narrowing afresh: the other list loses its exclusions and also its choice, which was
        // made under the former ones. If the families came first, picking another family thus
        // drops the chosen style.
        if (f->first_list == which) {
            for (Entry& e : others.entries)
                e.flags &= ~fs::kExclusions;
            fs::reset_selected(*f, other);
        }
        // Narrows only while the other list has no choice. Picking a family and then a style
        // leaves the styles narrowed by the family, the families as they were, and first_list
        // still at the families.
        if (!others.selected) {
            fs::match_family_or_style_ps(*f, *entry, which, other, bit);
            f->first_list = which;
        }
        entry->flags |= fs::kSelected;
        list.selected = true;
    } else {
        // Taking a choice back lifts just the exclusions this list put on the other; the bit
        // belongs to the list, not to the entry.
        for (Entry& e : others.entries)
            e.flags &= ~bit;
        entry->flags &= ~fs::kSelected;
        list.selected = false;
    }
    // Comes after both branches, since each of them can change the flags of the other list's
    // entries.
    fs::set_sensitivity(*f, other);
    fs::set_accept_ps(*f);
}

void family_ps_cb(Widget, XtPointer client, XtPointer call)
{
    ps_choice(kFamilies, kStyles, client, call);
}

void style_ps_cb(Widget, XtPointer client, XtPointer call)
{
    ps_choice(kStyles, kFamilies, client, call);
}

void size_ps_cb(Widget, XtPointer client, XtPointer call)
{
    FontFields* f = fields();
    Entry* entry = f != nullptr ? printer_entry(*f, kSizes, client) : nullptr;
    if (entry == nullptr)
        return;
    const Busy busy(*f);
    // Unlike a family or a style, a size touches neither the flags nor the sensitivity of the
    // other two lists.
    if (toggle_set(call)) {
        fs::reset_selected(*f, kSizes);
        entry->flags |= fs::kSelected;
        f->lists[kSizes].selected = true;
    } else {
        entry->flags &= ~fs::kSelected;
        f->lists[kSizes].selected = false;
    }
    fs::set_accept_ps(*f);
}

// The check boxes

void set_property_boxes(FontFields& f, bool sensitive)
{
    // Starts at 1 because the printer box has to stay usable: it is the user's way back to screen
    // fonts.
    for (std::size_t box = 1; box < f.widgets.checks.size(); ++box)
        XtSetSensitive(f.widgets.checks[box], sensitive ? True : False);
    XtSetSensitive(f.widgets.sample, sensitive ? True : False);
}

// Replaces the contents of all three lists. The toggles are destroyed before the entries are
// loaded anew, and the lists are built only after that, as they take one toggle per entry. The
// check box is not touched here, so a caller acting without a click sets it first.
void switch_printer_fonts(FontFields& f, bool printer)
{
    const Busy busy(f);
    // Unmapping hides the form but keeps it managed while its children are replaced; it is mapped
    // again once the new lists have been fitted.
    XtUnmapWidget(f.widgets.inner);
    for (EntryList& list : f.lists)
        destroy_list(list);
    install_formatters(f, printer);
    if (printer) {
        // A failed load only warns. The lists are built all the same, so the dialog stays in
        // printer mode and the user can switch back.
        if (!fs::load_printer_fonts(f))
            zebv_dm_post_warning_va("%s", kNoAfmDir);
        set_property_boxes(f, false);
        build_lists(f, true);
        fs::set_accept_ps(f);
    } else {
        fs::load_x_fonts(f);
        set_property_boxes(f, true);
        build_lists(f, false);
        fs::set_accept_x(f, f.pattern.data());
    }
    fit_lists(f);
    XtMapWidget(f.widgets.inner);
}

void printer_box_cb(Widget, XtPointer, XtPointer call)
{
    if (FontFields* f = fields())
        switch_printer_fonts(*f, toggle_set(call));
}

// The resolutions and the spacing that the boxes allow, in the pattern.
void property_box_cb(Widget, XtPointer client, XtPointer call)
{
    FontFields* f = fields();
    const int box = from_client_data(client);
    // Box 0 is refused along with indexes outside the table, as it has a callback of its own.
    if (f == nullptr || box <= kPrinterBox || box >= static_cast<int>(std::size(kCheckBoxes)))
        return;
    const unsigned bit = kCheckBoxes[box].bit;
    f->switches = toggle_set(call) ? f->switches | bit : f->switches & ~bit;
    fs::set_sensitivity(*f, kFamilies);
    fs::set_sensitivity(*f, kStyles);
    const bool dpi75 = (f->switches & fs::kDpi75) != 0;
    const bool dpi100 = (f->switches & fs::kDpi100) != 0;
    // With both boxes on, either resolution will do, hence "*". With only the 75 DPI box on the
    // field becomes "75", and with neither it is "0", as in the names of scalable outline fonts.
    const char* resolution = dpi75 && dpi100 ? "*" : dpi75 ? "75" : dpi100 ? "100" : "0";
    // Counted from the foundry as 0, fields 8 and 9 of an X font name are the horizontal and
    // vertical resolution and field 10 is the spacing, where "m" means monospaced.
    fs::set_field(*f, 8, resolution);
    fs::set_field(*f, 9, resolution);
    fs::set_field(*f, 10, (f->switches & fs::kProportional) != 0 ? "*" : "m");
    fs::set_accept_x(*f, f->pattern.data());
}

// The buttons and the window manager

void finish(ResultMode result)
{
    // The dialog is only unmanaged, so its widgets and lists are kept for the next call. If no
    // call is waiting, hiding it is all that happens.
    if (FontFields* f = fields())
        XtUnmanageChild(f->widgets.dialog);
    if (Running* running = dialog_info->running) {
        running->done = true;
        running->result = result;
    }
}

void accept_cb(Widget, XtPointer, XtPointer)
{
    // The mode handed on here decides how zebk_dm_post_font_sel writes the font, and it is also
    // that function's return value.
    if (FontFields* f = fields())
        finish(f->mode);
}

// Serves the Cancel button and the window manager's close request alike.
void cancel_cb(Widget, XtPointer, XtPointer)
{
    finish(ResultMode::none);
}

void help_cb(Widget, XtPointer, XtPointer)
{
    zebv_dm_send_help(HELP_TOPIC_FONT);
}

// Fitting changes the scroll bars' ranges: each list is scrolled to its choice again.
void map_cb(Widget, XtPointer, XtPointer)
{
    FontFields* f = fields();
    if (f == nullptr)
        return;
    fit_lists(*f);
    for (EntryList& list : f->lists) {
        // The chosen entry points into the list's own vector, so the difference of the two
        // pointers is its index. A list without a choice is left where it is.
        if (const Entry* chosen = fs::selected_entry(list))
            scroll_to(list, static_cast<int>(chosen - list.entries.data()));
    }
}

void nothing_cb(Widget, XtPointer, XtPointer) {}

// Called from the dialog's destroy callback, when Xt is already disposing of the widgets. Their
// pointers are therefore cleared, not destroyed, and this happens before free_fonts so that it
// finds none to work on.
void delete_fields(FontFields* f)
{
    f->widgets = {};
    for (EntryList& list : f->lists)
        list.form = list.rows = list.scrolled = nullptr;
    fs::free_fonts(*f);
    // This is the copy made in build_sample, separate from the label's own list, so it has to be
    // freed here.
    if (f->initial_sample_list != nullptr)
        XmFontListFree(f->initial_sample_list);
    f->~FontFields();
    zebv_mem_free(f);
}

// The dialog dies with its parent: a waiting call ends as Cancel and the next builds anew.
void destroyed_cb(Widget, XtPointer, XtPointer)
{
    FontFields* f = fields();
    // Cleared before anything is freed, so that fields() cannot hand out a dying block.
    // zebk_dm_post_font_sel reads it again after its loop and returns 0 when it finds null.
    dialog_info->fields = nullptr;
    if (Running* running = dialog_info->running) {
        running->done = true;
        running->result = ResultMode::none;
    }
    if (f != nullptr)
        delete_fields(f);
}

// Building the dialog

Widget under(Widget widget, Widget above, int offset = 6)
{
    xt::Args<3> args;
    args.set(xt::top_attachment, XmATTACH_WIDGET)
        .set(xt::Resource<Widget>{XmNtopWidget}, above)
        .set(xt::top_offset, offset);
    XtSetValues(widget, args.list(), args.count());
    return widget;
}

void stretch(Widget widget)
{
    xt::Args<2> args;
    args.set(xt::left_attachment, XmATTACH_FORM).set(xt::right_attachment, XmATTACH_FORM);
    XtSetValues(widget, args.list(), args.count());
}

Widget create_label(Widget parent, const char* name, const char* text)
{
    const zeb::ScopedXmString label(text);
    xt::Args<2> args;
    args.set(xt::label_string, label.get()).set(xt::alignment, XmALIGNMENT_BEGINNING);
    Widget widget = XmCreateLabelGadget(parent, const_cast<char*>(name), args.list(), args.count());
    XtManageChild(widget);
    return widget;
}

void build_check_boxes(FontFields& f)
{
    xt::Args<4> args;
    args.set(xt::orientation, XmHORIZONTAL)
        .set(xt::left_attachment, XmATTACH_FORM)
        .set(xt::top_attachment, XmATTACH_WIDGET)
        .set(xt::top_offset, 10);
    f.widgets.check_row = XmCreateRowColumn(f.widgets.inner, const_cast<char*>("checkboxrowcol"),
                                            args.list(), args.count());
    for (std::size_t box = 0; box < std::size(kCheckBoxes); ++box) {
        char name[32];
        std::snprintf(name, sizeof name, "check%zu", box);
        const zeb::ScopedXmString label(kCheckBoxes[box].label);
        xt::Args<3> box_args;
        // The check marks come from the switches, so the boxes and the filter agree from the
        // start. Setting the state at creation runs no callback.
        box_args.set(xt::label_string, label.get())
            .set(xt::Resource<unsigned char>{XmNindicatorOn}, XmINDICATOR_CHECK_BOX)
            .set(xt::toggle_state, (kCheckBoxes[box].bit & f.switches) != 0 ? XmSET : XmUNSET);
        Widget toggle = XmCreateToggleButtonGadget(f.widgets.check_row, name, box_args.list(),
                                                   box_args.count());
        // Box 0 replaces the lists' contents, while the others only change the switches and the
        // pattern; hence two callbacks.
        XtAddCallback(toggle, XmNvalueChangedCallback,
                      box == kPrinterBox ? &printer_box_cb : &property_box_cb,
                      as_client_data(static_cast<int>(box)));
        XtManageChild(toggle);
        f.widgets.checks[box] = toggle;
    }
    XtManageChild(f.widgets.check_row);
}

// Returns the scrolled window rather than the label inside it, because the next part of the dialog
// is attached below it.
Widget build_sample(FontFields& f, Widget above)
{
    Widget heading = under(create_label(f.widgets.inner, "labelsampletext", "Sample Text:"), above);
    xt::Args<2> scroll_args;
    scroll_args.set(xt::scrolling_policy, XmAUTOMATIC).set(xt::height, kSampleHeight);
    Widget scrolled = XmCreateScrolledWindow(f.widgets.inner, const_cast<char*>("scrolledwindow"),
                                             scroll_args.list(), scroll_args.count());
    stretch(under(scrolled, heading, 2));
    XmString text =
        XmStringCreateLtoR(const_cast<char*>(kSampleText), const_cast<char*>(kSampleTag));
    xt::Args<2> args;
    args.set(xt::label_string, text).set(xt::alignment, XmALIGNMENT_BEGINNING);
    f.widgets.sample =
        XmCreateLabel(scrolled, const_cast<char*>("sampletext"), args.list(), args.count());
    XmStringFree(text);
    XtManageChild(f.widgets.sample);
    XtManageChild(scrolled);
    // The list read from the label still belongs to the label, so a copy is kept.
    f.initial_sample_list = XmFontListCopy(xt::get(f.widgets.sample, xt::font_list));
    return scrolled;
}

Widget build_name_field(FontFields& f, Widget above)
{
    Widget separator =
        XmCreateSeparator(f.widgets.inner, const_cast<char*>("separator"), nullptr, 0);
    stretch(under(separator, above, 10));
    XtManageChild(separator);
    Widget label = under(create_label(f.widgets.inner, "labelfonttext", "Font:"), separator, 14);
    xt::set(label, xt::left_attachment, XmATTACH_FORM);
    xt::Args<6> args;
    // The field only displays the font name; the user cannot type into it.
    args.set(xt::editable, False)
        .set(xt::cursor_position_visible, False)
        .set(xt::left_attachment, XmATTACH_WIDGET)
        .set(xt::Resource<Widget>{XmNleftWidget}, label)
        .set(xt::right_attachment, XmATTACH_FORM)
        .set(xt::left_offset, 6);
    f.widgets.name_field = XmCreateTextField(f.widgets.inner, const_cast<char*>("fonttext"),
                                             args.list(), args.count());
    under(f.widgets.name_field, separator, 8);
    XtAddCallback(f.widgets.name_field, XmNactivateCallback, &nothing_cb, nullptr);
    XtManageChild(f.widgets.name_field);
    return f.widgets.name_field;
}

void build_buttons(FontFields& f, Widget above)
{
    xt::Args<7> args;
    args.set(xt::orientation, XmHORIZONTAL)
        .set(xt::spacing, kButtonSpacing)
        .set(xt::right_attachment, XmATTACH_FORM)
        .set(xt::right_offset, kButtonOffset)
        .set(xt::bottom_attachment, XmATTACH_FORM)
        .set(xt::top_attachment, XmATTACH_WIDGET)
        .set(xt::top_offset, kButtonOffset);
    Widget row = XmCreateRowColumn(f.widgets.inner, const_cast<char*>("buttonmessrowcol"),
                                   args.list(), args.count());
    xt::set(row, xt::Resource<Widget>{XmNtopWidget}, above);
    const zeb::ScopedXmString accept("Accept");
    f.widgets.accept =
        XmCreatePushButtonGadget(row, const_cast<char*>("buttongadget1"), nullptr, 0);
    xt::set(f.widgets.accept, xt::label_string, accept.get());
    // Nothing has been chosen when the dialog is built, so Accept starts out insensitive.
    XtSetSensitive(f.widgets.accept, False);
    XtAddCallback(f.widgets.accept, XmNactivateCallback, &accept_cb, nullptr);
    const zeb::ScopedXmString cancel("Cancel");
    Widget cancel_button =
        XmCreatePushButtonGadget(row, const_cast<char*>("buttongadget2"), nullptr, 0);
    xt::set(cancel_button, xt::label_string, cancel.get());
    XtAddCallback(cancel_button, XmNactivateCallback, &cancel_cb, nullptr);
    Widget buttons[] = {f.widgets.accept, cancel_button};
    XtManageChildren(buttons, 2);
    XtManageChild(row);
}

// Closing through the window manager is Cancel; the shell itself only hides nothing.
void on_window_manager_close(Widget dialog)
{
    Widget shell = XtParent(dialog);
    // With this response the shell leaves closing to cancel_cb, which hides the dialog and also
    // ends the wait in run_dialog.
    xt::set(shell, xt::Resource<unsigned char>{XmNdeleteResponse}, XmDO_NOTHING);
    const Atom delete_window =
        XmInternAtom(XtDisplay(shell), const_cast<char*>("WM_DELETE_WINDOW"), False);
    XmAddWMProtocolCallback(shell, delete_window, &cancel_cb, nullptr);
}

// The block comes from zebv_mem_alloc and the object is constructed in it, so delete_fields has to
// call the destructor and free the memory as two steps. Plain delete would not match. Returns null
// when there is no memory.
FontFields* new_fields()
{
    void* block = zebv_mem_alloc(sizeof(FontFields));
    if (block == nullptr)
        return nullptr;
    auto* f = new (block) FontFields;
    fs::wildcard_pattern(*f);
    install_formatters(*f, false);
    return f;
}

// Makes the whole widget tree but leaves the dialog unmanaged. The order matters: fonts are loaded
// first because the lists make a toggle per entry, the check boxes precede the lists because
// build_lists attaches their row, and the sample, the name field and the buttons each hang from
// the part before. Returns null only when new_fields does.
FontFields* build_dialog(WINDOW win)
{
    FontFields* f = new_fields();
    if (f == nullptr)
        return nullptr;
    fs::load_x_fonts(*f);

    Widget parent = zeb_top;
    // A window that is null, not live or without an outer widget leaves zeb_top as the parent.
    // Only the building call decides this: a later call with another window reuses the dialog
    // under its first parent.
    if (win != nullptr && zeb::live::contains(win, zeb::live::Kind::window) &&
        zeb::record(win)->outer_widget != nullptr)
        parent = zeb::record(win)->outer_widget;
    const zeb::ScopedXmString title(kTitle);
    xt::Args<3> args;
    // With auto-unmanage off, hiding is left to finish, which ends the waiting call in the same
    // step.
    args.set(xt::dialog_title, title.get())
        .set(xt::dialog_style, XmDIALOG_FULL_APPLICATION_MODAL)
        .set(xt::auto_unmanage, False);
    Widget dialog =
        XmCreateFormDialog(parent, const_cast<char*>("outerform"), args.list(), args.count());
    f->widgets.dialog = dialog;
    XtAddCallback(dialog, XmNmapCallback, &map_cb, nullptr);
    XtAddCallback(dialog, XmNhelpCallback, &help_cb, nullptr);
    // Ties the life of the FontFields to the widget: when the parent takes the dialog down, the
    // fields are freed and a waiting call is released.
    XtAddCallback(dialog, XmNdestroyCallback, &destroyed_cb, nullptr);
    on_window_manager_close(dialog);

    xt::Args<8> inner_args;
    inner_args.set(xt::top_attachment, XmATTACH_FORM)
        .set(xt::bottom_attachment, XmATTACH_FORM)
        .set(xt::left_attachment, XmATTACH_FORM)
        .set(xt::right_attachment, XmATTACH_FORM)
        .set(xt::top_offset, kInnerOffset)
        .set(xt::bottom_offset, kInnerOffset)
        .set(xt::left_offset, kInnerOffset)
        .set(xt::right_offset, kInnerOffset);
    f->widgets.inner =
        XmCreateForm(dialog, const_cast<char*>("innerform"), inner_args.list(), inner_args.count());
    build_check_boxes(*f);
    build_lists(*f, false);
    Widget sample = build_sample(*f, f->widgets.check_row);
    Widget name = build_name_field(*f, sample);
    build_buttons(*f, name);
    XtManageChild(f->widgets.inner);
    show_name(*f, f->pattern.data());
    // Realizes the shell while the form is still unmanaged, so nothing appears until run_dialog
    // manages the dialog.
    XtRealizeWidget(XtParent(dialog));
    return f;
}

// Presetting from the caller's font

// Switches the entry on as if the user had, and shows it.
void preselect(FontFields& f, int which, int index)
{
    EntryList& list = f.lists[static_cast<std::size_t>(which)];
    Entry& entry = list.entries[static_cast<std::size_t>(index)];
    if (entry.toggle != nullptr)
        XmToggleButtonSetState(entry.toggle, True, False);
    fs::choose_x(f, which, index);
    for (int other = 0; other < fs::kListCount; ++other) {
        if (other != which)
            fs::set_sensitivity(f, other);
    }
    // Provisional while the dialog is hidden: map_cb fits the lists when it appears and then
    // scrolls to the choices again.
    scroll_to(list, index);
}

void clear_choices(FontFields& f)
{
    for (int which = 0; which < fs::kListCount; ++which) {
        for (Entry& entry : f.lists[static_cast<std::size_t>(which)].entries)
            entry.flags &= ~fs::kExclusions;
        fs::reset_selected(f, which);
        fs::wildcard_list_fields(f, which);
    }
    // A second pass, so that no list's sensitivity is worked out while another still holds its old
    // choice.
    for (int which = 0; which < fs::kListCount; ++which)
        fs::set_sensitivity(f, which);
}

int index_of_text(const EntryList& list, const char* text)
{
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        if (list.entries[i].text == text)
            return static_cast<int>(i);
    }
    return -1;
}

// The X font that the font's descriptor names, as the server lists it.
bool preset_from_desc(FontFields& f, FONT font)
{
    // Returns false when the font has no descriptor, when it cannot be converted or when the
    // server lists no such font; preset then goes by the attributes. Once the server lists a name
    // the result is true, even if some list has no row for it.
    const char* desc = zebv_font_get_native_desc(font, FALSE);
    const zeb::MemPtr<char> name(desc != nullptr ? zebk_font_native_desc_cvt(desc) : nullptr);
    if (name == nullptr)
        return false;
    const zeb::ServerFonts known(name.get(), 1);
    if (known.empty())
        return false;
    const char* listed = known.names()[0];
    for (int which = 0; which < fs::kListCount; ++which) {
        EntryList& list = f.lists[static_cast<std::size_t>(which)];
        char text[fs::kTextSize];
        // The listed name goes through the list's own formatter, so that it can be compared with
        // the rows as text. A list without an equal row stays without a choice.
        list.format(listed, std::span<char>(text));
        if (const int index = index_of_text(list, text); index >= 0)
            preselect(f, which, index);
    }
    return true;
}

std::string_view first_font_field(const FontFields& f, const Entry& entry, int field)
{
    // A negative index marks an entry with no server font behind it, and its fields then read as
    // empty.
    if (entry.font < 0)
        return {};
    return zeb::xlfd::field(f.fonts[static_cast<std::size_t>(entry.font)].name, field);
}

// Ignores case, so a wanted "Helvetica" finds the server's "helvetica". The casts are needed
// because tolower is undefined for negative char values other than EOF.
bool same_family(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Weight and slant must both agree with the style. For bold alone, "bold" with "r" fits, and so
// does "demibold", which contains "bold"; "bold" with "i" does not. An upright style takes exactly
// "r", so a slant such as "ri" is refused.
bool fits_style(std::string_view weight, std::string_view slant, long style)
{
    const bool bold = weight.find("bold") != std::string_view::npos;
    const bool italic = slant == "i" || slant == "o";
    const bool wants_italic = (style & FONT_STYLE_ITALIC) != 0;
    return bold == ((style & FONT_STYLE_BOLD) != 0) && italic == wants_italic &&
           (wants_italic || slant == "r");
}

void preset_from_attributes(FontFields& f, FONT font)
{
    const char* family = zebv_font_get_family(font);
    if (family == nullptr)
        return;
    const std::string_view wanted = std::strcmp(family, "system") == 0 ? "fixed" : family;
    const long style = zebv_font_get_style(font);
    // The size entries count in tenths of a point, so 12 points are looked up as 120.
    const long size = zebv_font_get_size(font) * 10;

    // Motif draws a font of a 16-bit registry as two-byte text, which shows the sample as
    // boxes: an ISO 8859 registry goes first.
    EntryList& families = f.lists[kFamilies];
    // The first round wants a registry containing "iso8859"; the second settles for one containing
    // "iso", such as "iso10646". If neither finds the family, the family list stays without a
    // choice and the style and size are still tried.
    for (const std::string_view registry : {"iso8859", "iso"}) {
        const auto found =
            std::find_if(families.entries.begin(), families.entries.end(), [&](const Entry& entry) {
                return same_family(first_font_field(f, entry, 1), wanted) &&
                       first_font_field(f, entry, 12).find(registry) != std::string_view::npos;
            });
        if (found == families.entries.end())
            continue;
        const auto index = static_cast<int>(found - families.entries.begin());
        if ((found->flags & fs::kSelected) == 0)
            preselect(f, kFamilies, index);
        else
            scroll_to(families, index);
        break;
    }
    EntryList& styles = f.lists[kStyles];
    for (std::size_t i = 0; i < styles.entries.size(); ++i) {
        const Entry& entry = styles.entries[i];
        // The family has been chosen by now, so styles that it rules out are passed over. The
        // first style that fits is taken.
        if (fs::allowed(entry, f.switches) &&
            fits_style(first_font_field(f, entry, 2), first_font_field(f, entry, 3), style)) {
            preselect(f, kStyles, static_cast<int>(i));
            break;
        }
    }
    // A size of zero or less leaves the size list without a choice.
    if (size <= 0)
        return;
    EntryList& sizes = f.lists[kSizes];
    for (std::size_t i = 0; i < sizes.entries.size(); ++i) {
        if (sizes.entries[i].value == size && fs::allowed(sizes.entries[i], f.switches)) {
            preselect(f, kSizes, static_cast<int>(i));
            return;
        }
    }
    const Entry* added = fs::add_size(sizes, size, -1, fs::kBitmapSize);
    if (added == nullptr)
        return;
    // The added entry has no toggle yet, and entries after it may have moved while their toggles
    // carry the old indexes. The list is therefore rebuilt before the new entry is switched on.
    const auto index = static_cast<int>(added - sizes.entries.data());
    rebuild_sizes(f);
    preselect(f, kSizes, index);
}

// Old choices are always cleared first, and without a font nothing more is preset. The descriptor
// is tried before the attributes because it names one font, while family, style and size only
// describe one.
void preset(FontFields& f, FONT font)
{
    clear_choices(f);
    if (font != nullptr && !preset_from_desc(f, font))
        preset_from_attributes(f, font);
    show_name(f, f.pattern.data());
}

// The dialog's choice

void copy_field(std::span<char> out, std::string_view name, int field)
{
    zeb::copy_text(out, zeb::xlfd::field(name, field));
}

void write_screen_font(const FontFields& f, FONT font)
{
    // The pattern may match many fonts; the first one the server lists stands for the choice. If
    // it lists none, the FONT is left as it was.
    const zeb::ServerFonts found(f.pattern.data(), 1);
    if (found.empty())
        return;
    const std::string_view name = found.names()[0];
    char family[zeb::xlfd::kNameBuffer];
    copy_field(family, name, 1);
    const std::string_view weight = zeb::xlfd::field(name, 2);
    const std::string_view slant = zeb::xlfd::field(name, 3);
    long style = FONT_STYLE_PLAIN;
    if (weight.find("bold") != std::string_view::npos)
        style |= FONT_STYLE_BOLD;
    if (slant == "i" || slant == "o")
        style |= FONT_STYLE_ITALIC;
    const long points = zeb::xlfd::number(zeb::xlfd::field(name, zeb::xlfd::kPointSizeField));
    zebv_font_set_family(font, family);
    zebv_font_set_style(font, style);
    // Turns tenths back into whole points, rounding down: 120 gives 12 and 105 gives 10. A name
    // without a positive size gives 0.
    zebv_font_set_size(font, points > 0 ? points / 10 : 0);
    const zeb::MemPtr<char> desc(zebk_font_XLFD_cvt(found.names()[0]));
    if (desc != nullptr)
        zebv_font_set_native_desc(font, desc.get());
}

void write_printer_font(FontFields& f, FONT font)
{
    const Entry* family = fs::selected_entry(f.lists[kFamilies]);
    const Entry* style = fs::selected_entry(f.lists[kStyles]);
    const Entry* size = fs::selected_entry(f.lists[kSizes]);
    if (family != nullptr)
        zebv_font_set_family(font, family->text.c_str());
    if (style != nullptr) {
        const std::string_view text = style->text;
        long bits = FONT_STYLE_PLAIN;
        // The search respects case, as the words are expected with capitals here, unlike in X font
        // names. "BoldOblique" sets both bits.
        if (text.find("Bold") != std::string_view::npos)
            bits |= FONT_STYLE_BOLD;
        if (text.find("Italic") != std::string_view::npos ||
            text.find("Oblique") != std::string_view::npos)
            bits |= FONT_STYLE_ITALIC;
        zebv_font_set_style(font, bits);
    }
    if (size != nullptr)
        zebv_font_set_size(font, std::strtol(size->text.c_str(), nullptr, 10));
    // Each chosen part was written on its own above, but the descriptor is made only when family,
    // style and size are all chosen.
    if (family != nullptr && style != nullptr && size != nullptr) {
        const zeb::MemPtr<char> desc(zeb::zebvi_pr_font_name_cvt(
            f.pattern.data(), std::strtol(size->text.c_str(), nullptr, 10)));
        if (desc != nullptr)
            zebv_font_set_native_desc(font, desc.get());
    }
}

void send_font(WINDOW win, FONT font)
{
    // The event carries its own copy, because it may be read after the caller has changed or
    // destroyed the font. If the event is not queued nobody would receive the copy, so it is
    // destroyed again here.
    FONT copy = zebv_font_create();
    if (copy == nullptr)
        return;
    zebv_font_copy(copy, font, FONT_COPY_ALL);
    EVENT event{};
    event.type = E_FONT;
    event.v.font.font = copy;
    if (zeb::zebki_enqueue_event(win, &event) == 0)
        zebv_font_destroy(copy);
}

ResultMode run_dialog(FontFields& f)
{
    Running running;
    // A dispatched event can lead to another call of this function. The outer Running is put back
    // afterwards, so the inner call ends only its own wait and leaves no pointer to its dead local
    // behind.
    Running* outer = dialog_info->running;
    dialog_info->running = &running;
    XtManageChild(f.widgets.dialog);
    XFlush(zeb_display);
    // The loop dispatches the whole application's events, so the dialog may be destroyed inside it
    // and its FontFields freed. For that reason f must not be used after the loop.
    while (!running.done) {
        XEvent event;
        XtAppNextEvent(zeb_context, &event);
        XtDispatchEvent(&event);
    }
    dialog_info->running = outer;
    return running.result;
}

}  // namespace

extern "C" {

// Returns 0 without a display, when the dialog cannot be built, on Cancel and when the dialog was
// destroyed during the wait; otherwise the ResultMode as a number. With a valid font the choice is
// written into it, and a window, if given, is sent an E_FONT event.
ZEB_API BOOLEAN zebk_dm_post_font_sel(WINDOW win, FONT font, long printer_allowed)
{
    if (zeb_display == nullptr)
        return 0;
    if (fields() == nullptr)
        dialog_info->fields = build_dialog(win);
    FontFields* f = fields();
    if (f == nullptr)
        return 0;
    const bool printer = printer_allowed != 0;
    // An earlier call may have left the hidden dialog in printer mode, which this caller does not
    // allow. The box is set without notifying, so the lists are switched by a direct call.
    if (!printer && printer_mode(*f)) {
        XmToggleButtonSetState(f->widgets.checks[kPrinterBox], False, False);
        switch_printer_fonts(*f, false);
    }
    XtSetSensitive(f->widgets.checks[kPrinterBox], printer ? True : False);
    // Presetting works on X font names, so in printer mode the lists keep the choice of the
    // earlier call. An invalid font only clears the screen lists.
    if (!printer_mode(*f))
        preset(*f, zebv_font_is_valid(font) != FALSE ? font : nullptr);

    const ResultMode result = run_dialog(*f);
    // Fetched again because the loop may have freed the fields; the pointer from before must not
    // be trusted.
    f = fields();
    if (result == ResultMode::none || f == nullptr)
        return 0;
    // Tested after the loop, since handlers that ran during the wait may have destroyed the font.
    if (zebv_font_is_valid(font) != FALSE) {
        if (result == ResultMode::screen)
            write_screen_font(*f, font);
        else
            write_printer_font(*f, font);
        if (win != nullptr)
            send_font(win, font);
    }
    return static_cast<BOOLEAN>(result);
}

}  // extern "C"
