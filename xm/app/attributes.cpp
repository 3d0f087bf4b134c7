// The system attribute table and its get and set rules.
#include "xm/app/attributes.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "core/window/record.h"
#include "native/draw/draw_state.h"
#include "native/draw/gc.h"
#include "native/event/event_hook.h"
#include "native/screen/screen.h"
#include "print/spool.h"
#include "xm/app/probe_widget.h"
#include "xm/app/startup.h"
#include "xm/input/key_hook.h"
#include "xm/window/decoration.h"
#include "xm/window/task_window.h"
#include "zeb/errtxt.h"
#include "zeb/registry.h"

namespace {

constexpr int kSet = ATTR_FLAG_SETTABLE;
constexpr int kRead = ATTR_FLAG_READABLE;
constexpr int kEarly = ATTR_FLAG_EARLY;
constexpr int kWindow = ATTR_FLAG_PER_WINDOW;
constexpr int kVariable = ATTR_FLAG_INDIRECT;
constexpr int kSpecial = ATTR_FLAG_SPECIAL;
constexpr int kComputed = ATTR_FLAG_COMPUTED;
constexpr int kScreen = ATTR_FLAG_PER_SCREEN;

// The usual combinations.
constexpr int kConstant = kRead | kEarly;
constexpr int kOption = kSet | kRead | kEarly;
constexpr int kLateOption = kSet | kRead;
constexpr int kScreenFact = kRead | kScreen;
constexpr int kMeasured = kRead | kEarly | kComputed | kScreen;
constexpr int kDecoration = kRead | kEarly | kVariable;
constexpr int kLateVariable = kRead | kVariable;
constexpr int kWindowFact = kRead | kWindow;
constexpr int kRouted = kSet | kRead | kEarly | kSpecial;

constexpr long kDefaultFontCacheSize = 24;

// Indirect rows read and write their variable as one long, whatever its declared type.
static_assert(sizeof(WINDOW) == sizeof(long) && sizeof(char*) == sizeof(long));

struct AttrInfo {
    BOOLEAN initialised;
};

constinit zeb::ModuleContext<AttrInfo> attr_info;

bool has(const ATTR& row, int flag)
{
    return (row.flags & flag) != 0;
}

long address(const void* pointer)
{
    return reinterpret_cast<long>(pointer);
}

const char* text(long value)
{
    return reinterpret_cast<const char*>(value);
}

long read_variable(const ATTR& row)
{
    long value = 0;
    std::memcpy(&value, reinterpret_cast<const void*>(row.value), sizeof value);
    return value;
}

void write_variable(const ATTR& row, long value)
{
    std::memcpy(reinterpret_cast<void*>(row.value), &value, sizeof value);
}

template <typename Entry, std::size_t N>
const Entry* entry_for(const Entry (&table)[N], int id)
{
    for (const Entry& entry : table) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

// The stored value of a row that every table has.
long stored(int id)
{
    const ATTR* row = zeb::zebxi_find_any_attr_cell(id, attr_tbl, ATTR_TABLE_SIZE);
    return row != nullptr ? row->value : 0;
}

// Measured rows: a probe widget per row, and the size answered until one could be measured.
struct Probe {
    int id;
    zeb::ProbeWidget widget;
    const char* size_resource;
    std::span<const zeb::ProbeSetting> settings;
    long unmeasured;
};

constexpr zeb::ProbeSetting kButtonSettings[] = {
    {"showAsDefault", 0}, {"marginBottom", 1}, {"highlightOnEnter", 1}, {"highlightThickness", 1}};
constexpr zeb::ProbeSetting kCheckBoxSettings[] = {{"showAsDefault", 0},
                                                   {"marginBottom", 1},
                                                   {"highlightOnEnter", 1},
                                                   {"highlightThickness", 1},
                                                   {"indicatorType", 1}};  // N_OF_MANY
constexpr zeb::ProbeSetting kRadioButtonSettings[] = {{"showAsDefault", 0},
                                                      {"marginBottom", 1},
                                                      {"highlightOnEnter", 1},
                                                      {"highlightThickness", 1},
                                                      {"indicatorType", 2}};  // ONE_OF_MANY
constexpr zeb::ProbeSetting kEditSettings[] = {{"highlightOnEnter", 1}, {"highlightThickness", 1}};
constexpr zeb::ProbeSetting kHScrollSettings[] = {
    {"highlightOnEnter", 1}, {"highlightThickness", 1}, {"orientation", 2}};  // horizontal
constexpr zeb::ProbeSetting kVScrollSettings[] = {
    {"highlightOnEnter", 1}, {"highlightThickness", 1}, {"orientation", 1}};  // vertical
constexpr zeb::ProbeSetting kTextSettings[] = {{"marginBottom", 1}};

using zeb::ProbeWidget;
constexpr Probe kProbes[] = {
    {ATTR_PUSHBUTTON_HEIGHT, ProbeWidget::push_button, "height", kButtonSettings, 20},
    {ATTR_CHECKBOX_HEIGHT, ProbeWidget::toggle_button, "height", kCheckBoxSettings, 18},
    {ATTR_EDIT_HEIGHT, ProbeWidget::text, "height", kEditSettings, 30},
    {ATTR_HSCROLL_HEIGHT, ProbeWidget::scroll_bar, "height", kHScrollSettings, 18},
    {ATTR_VSCROLL_WIDTH, ProbeWidget::scroll_bar, "width", kVScrollSettings, 18},
    {ATTR_RADIOBUTTON_HEIGHT, ProbeWidget::toggle_button, "height", kRadioButtonSettings, 18},
    {ATTR_TEXT_HEIGHT, ProbeWidget::label, "height", kTextSettings, 16},
};

// A measurement is taken once, on the first read after the Motif layer is initialised, and
// kept in the row; a failed one is tried again on the next read.
long zebxi_set_attr_from_widget(ATTR& row, const Probe& probe)
{
    if (zeb_initialized == 0)
        return probe.unmeasured;
    if (row.value >= 0)
        return row.value;
    const long size = zeb::measure_probe_widget(probe.widget, probe.size_resource, probe.settings);
    if (size < 0)
        return probe.unmeasured;
    row.value = size;
    return size;
}

long measured_size(ATTR& row)
{
    const Probe* probe = entry_for(kProbes, row.id);
    return probe != nullptr ? zebxi_set_attr_from_widget(row, *probe) : 0;
}

long task_background(ATTR&)
{
    zeb::Rgb16 color{};
    if (!zebv_vobj_is_valid(xm_task_win) ||
        !zeb::widget_background(zeb::record(xm_task_win)->client_widget, color))
        return -1;
    return zeb::rgb_word(color);
}

// The space above a client area: the title bar and the resize frame, as measured now.
long top_inset(ATTR&)
{
    return zebk_vobj_get_attr(nullptr, ATTR_WM_TITLE_HEIGHT) +
           zebk_vobj_get_attr(nullptr, ATTR_WM_FRAME_WIDTH);
}

struct ComputedRow {
    int id;
    long (*read)(ATTR& row);
};

constexpr ComputedRow kComputedRows[] = {
    {ATTR_BACK_COLOR, task_background},       {ATTR_PUSHBUTTON_HEIGHT, measured_size},
    {ATTR_CHECKBOX_HEIGHT, measured_size},    {ATTR_EDIT_HEIGHT, measured_size},
    {ATTR_HSCROLL_HEIGHT, measured_size},     {ATTR_VSCROLL_WIDTH, measured_size},
    {ATTR_RADIOBUTTON_HEIGHT, measured_size}, {ATTR_TEXT_HEIGHT, measured_size},
    {ATTR_WM_TOP_INSET, top_inset},           {ATTR_WM_TOP_INSET_2, top_inset},
};

long read_computed(ATTR& row)
{
    const ComputedRow* computed = entry_for(kComputedRows, row.id);
    ZEB_REQUIRE(computed != nullptr, 0x00349862, 0);
    return computed->read(row);
}

// Per-window rows. The task window answers for its top shell, which is its outer widget.
bool takes_xor_color(const zeb::WindowRecord& w)
{
    return (zeb::kind_proper(w) & (WK_TOPLEVEL | WK_CHILD | WK_PIXMAP)) != 0;
}

zeb::WidgetRef client_or_shell(const zeb::WindowRecord& w)
{
    return (zeb::kind_proper(w) & WK_TASK) != 0 ? w.outer_widget : w.client_widget;
}

long draw_gc(zeb::WindowRecord&, WINDOW win)
{
    const zeb::GcRef gc = zeb::zebki_dwin_get_draw_gc(win);
    // Whoever asks may change the context behind the toolkit's back.
    zeb::forget_tool();
    return address(gc);
}

long x_window(zeb::WindowRecord& w, WINDOW)
{
    return static_cast<long>(zeb::widget_window(client_or_shell(w)));
}

long widget(zeb::WindowRecord& w, WINDOW)
{
    return address(client_or_shell(w));
}

long xor_color(zeb::WindowRecord& w, WINDOW)
{
    ZEB_REQUIRE(takes_xor_color(w), 0x0034986C, 0);
    return static_cast<long>(w.xor_color);
}

long screen_handle(zeb::WindowRecord&, WINDOW win)
{
    return win == xm_task_win ? 1 : zeb::zebxi_screen_handle_of_window(win);
}

struct WindowRow {
    int id;
    long (*read)(zeb::WindowRecord& w, WINDOW win);
};

constexpr WindowRow kWindowRows[] = {
    {ATTR_WIN_DRAW_GC, draw_gc}, {ATTR_WIN_XWINDOW, x_window},     {ATTR_WIN_WIDGET, widget},
    {ATTR_XOR_COLOR, xor_color}, {ATTR_WIN_SCREEN, screen_handle},
};

long read_per_window(const ATTR& row, WINDOW win)
{
    // No window means the application-wide screen, not a misuse.
    if (row.id == ATTR_WIN_SCREEN && win == nullptr)
        return 1;
    ZEB_REQUIRE(zebv_vobj_is_valid(win), 0x00349867, 0);
    const WindowRow* per_window = entry_for(kWindowRows, row.id);
    ZEB_REQUIRE(per_window != nullptr, 0x00349871, 0);
    return per_window->read(*zeb::record(win), win);
}

// In multi-screen mode a row that describes the display is read from the copy of the
// window's screen, when that screen has copies.
ATTR& screen_row(ATTR& row, WINDOW win)
{
    if (win == nullptr || zeb::zeb_current_screen_handle == 0 || !zebv_vobj_is_valid(win))
        return row;
    zeb::zebxi_set_screen_from_window(win);
    zeb::zebxi_set_multihead_attributes_from_handle(zeb::zeb_current_screen_handle);
    ATTR* copy = zeb::zebxi_find_any_attr_cell(row.id, zeb_multi_head_attributes,
                                               zeb::zeb_multi_head_attribute_count);
    return copy != nullptr ? *copy : row;
}

// Rows whose writes, and for two of them reads, belong to another module.
void write_debug_name(ATTR&, WINDOW, long value)
{
    zebv_debug_set_filename(text(value));
}

long read_debug_name()
{
    return address(zebv_debug_get_filename());
}

void write_errtxt_name(ATTR&, WINDOW, long value)
{
    zebv_errtxt_set_filename(text(value));
}

long read_errtxt_name()
{
    return address(zebv_errtxt_get_filename());
}

// Removing the application's key hook gives multibyte mode its own hook back.
void write_key_hook(ATTR& row, WINDOW, long value)
{
    if (value != 0)
        zeb::key_hook_p = reinterpret_cast<zeb::KeyHook>(value);
    else if (zeb_mb_aware != 0)
        zeb::key_hook_p = reinterpret_cast<zeb::KeyHook>(&zeb::zebxi_mbkey_hook);
    else
        zeb::key_hook_p = nullptr;
    row.value = value;
}

void write_event_hook(ATTR& row, WINDOW, long value)
{
    zeb::event_hook_p = value != 0 ? reinterpret_cast<zeb::XEventHook>(value) : nullptr;
    row.value = value;
}

void write_font_cache_size(ATTR& row, WINDOW, long value)
{
    row.value = value < 1 ? kDefaultFontCacheSize : value;
}

void write_xor_color(ATTR&, WINDOW win, long value)
{
    ZEB_REQUIRE(zebv_vobj_is_valid(win), 0x0034988A);
    zeb::WindowRecord& w = *zeb::record(win);
    ZEB_REQUIRE(takes_xor_color(w), 0x0034988F);
    w.xor_color = static_cast<COLOR>(value);
}

void write_creation_screen(ATTR& row, WINDOW, long value)
{
    if (value < 1 || value > stored(ATTR_SCREEN_COUNT))
        return;
    const int handle = static_cast<int>(value);
    zeb::zebxi_set_window_creation_screen(handle);
    zeb::zebxi_set_screen_from_handle(handle);
    row.value = value;
}

struct SpecialRow {
    int id;
    void (*write)(ATTR& row, WINDOW win, long value);
    long (*read)();  // NULL: the row's value
};

constexpr SpecialRow kSpecialRows[] = {
    {ATTR_DEBUG_FILENAME, write_debug_name, read_debug_name},
    {ATTR_KEY_HOOK, write_key_hook, nullptr},
    {ATTR_XEVENT_HOOK, write_event_hook, nullptr},
    {ATTR_ERRTXT_FILENAME, write_errtxt_name, read_errtxt_name},
    {ATTR_FONT_CACHE_SIZE, write_font_cache_size, nullptr},
    {ATTR_XOR_COLOR, write_xor_color, nullptr},
    {ATTR_CREATION_SCREEN, write_creation_screen, nullptr},
};

void store(ATTR& row, WINDOW win, long value)
{
    if (has(row, kSpecial)) {
        const SpecialRow* special = entry_for(kSpecialRows, row.id);
        ZEB_REQUIRE(special != nullptr, 0x00349894);
        special->write(row, win, value);
    } else if (has(row, kVariable)) {
        write_variable(row, value);
    } else {
        row.value = value;
    }
}

bool usable(const ATTR& row)
{
    return has(row, kEarly) || attr_info->initialised != 0;
}

// The display rows, from what the screen in use reports.
enum VisualClass { kStaticGray, kGrayScale, kStaticColor, kPseudoColor, kTrueColor, kDirectColor };

long display_class(const zeb::ScreenFacts& facts)
{
    if (facts.depth < 2)
        return 0;
    const int n = facts.colormap_size;
    switch (facts.visual_class) {
        case kStaticGray:
        case kGrayScale:
            return n < 16 ? 0 : n < 256 ? 1 : 2;
        case kStaticColor:
        case kPseudoColor:
            return n < 16 ? 0 : n < 256 ? 3 : 4;
        case kTrueColor:
        case kDirectColor:
            return 5;
        default:
            return 0;
    }
}

// Truncated, from a single-precision ratio; a screen that reports no size has none.
long pixels_per_inch(int pixels, int millimetres)
{
    if (millimetres <= 0)
        return -1;
    const float per_millimetre = static_cast<float>(pixels) / static_cast<float>(millimetres);
    return static_cast<long>(per_millimetre * 25.4);
}

struct DisplayRow {
    int id;
    long (*value)(const zeb::ScreenFacts& facts);
};

constexpr DisplayRow kDisplayRows[] = {
    {ATTR_BACK_COLOR, [](const zeb::ScreenFacts& f) { return static_cast<long>(f.background); }},
    {ATTR_COLOR_DISPLAY, [](const zeb::ScreenFacts& f) { return f.depth > 1 ? 1L : 0L; }},
    {ATTR_SCREEN_HEIGHT, [](const zeb::ScreenFacts& f) { return static_cast<long>(f.height); }},
    {ATTR_SCREEN_WIDTH, [](const zeb::ScreenFacts& f) { return static_cast<long>(f.width); }},
    {ATTR_SCREEN_VRES,
     [](const zeb::ScreenFacts& f) { return pixels_per_inch(f.height, f.height_mm); }},
    {ATTR_SCREEN_HRES,
     [](const zeb::ScreenFacts& f) { return pixels_per_inch(f.width, f.width_mm); }},
    {ATTR_DISPLAY_CLASS, display_class},
};

void set_if_present(std::span<ATTR> rows, int id, long value)
{
    ATTR* row = zeb::zebxi_find_any_attr_cell(id, rows.data(), static_cast<int>(rows.size()));
    if (row != nullptr)
        row->value = value;
}

}  // namespace

extern "C" {

ZEB_API ATTR attr_tbl[ATTR_TABLE_SIZE] = {
    {ATTR_BACK_COLOR, -1, kRead | kComputed},
    {ATTR_COLOR_DISPLAY, -1, kRead},
    {ATTR_102, 1, kConstant},
    {ATTR_103, LONG_MAX, kConstant},
    {ATTR_APP_CONFIG, reinterpret_cast<long>(&_GS), kRead},
    {ATTR_DISPLAY_CLASS, -1, kScreenFact},
    {ATTR_PUSHBUTTON_HEIGHT, -20, kMeasured},
    {ATTR_CHECKBOX_HEIGHT, -18, kMeasured},
    {ATTR_EDIT_HEIGHT, -30, kMeasured},
    {ATTR_HSCROLL_HEIGHT, -18, kMeasured},
    {ATTR_VSCROLL_WIDTH, -18, kMeasured},
    {ATTR_RADIOBUTTON_HEIGHT, -18, kMeasured},
    {ATTR_TEXT_HEIGHT, -16, kMeasured},
    {ATTR_207, 16, kConstant},
    {ATTR_208, 16, kConstant},
    {ATTR_SCREEN_WINDOW, reinterpret_cast<long>(&xm_screen_win), kLateVariable},
    {ATTR_TASK_WINDOW, reinterpret_cast<long>(&xm_task_win), kLateVariable},
    {ATTR_SCREEN_HEIGHT, -1, kScreenFact},
    {ATTR_SCREEN_WIDTH, -1, kScreenFact},
    {ATTR_SCREEN_HRES, -1, kScreenFact},
    {ATTR_SCREEN_VRES, -1, kScreenFact},
    {ATTR_PRINT_PAGE_HEIGHT, 3150, kConstant},
    {ATTR_PRINT_PAGE_WIDTH, 2400, kConstant},
    {ATTR_PRINT_HRES, 300, kConstant},
    {ATTR_PRINT_VRES, 300, kConstant},
    {ATTR_WM_TOP_INSET, 26, kConstant | kComputed},
    {ATTR_WM_TOP_INSET_2, 26, kConstant | kComputed},
    {ATTR_WM_FRAME_WIDTH, reinterpret_cast<long>(&MWM_RESIZE_WIDTH), kDecoration},
    {ATTR_WM_FRAME_HEIGHT, reinterpret_cast<long>(&MWM_RESIZE_WIDTH), kDecoration},
    {ATTR_WM_BORDER_WIDTH, reinterpret_cast<long>(&MWM_BORDER_WIDTH), kDecoration},
    {ATTR_WM_BORDER_HEIGHT, reinterpret_cast<long>(&MWM_BORDER_WIDTH), kDecoration},
    {ATTR_WM_BORDER_WIDTH_2, reinterpret_cast<long>(&MWM_BORDER_WIDTH), kDecoration},
    {ATTR_WM_BORDER_HEIGHT_2, reinterpret_cast<long>(&MWM_BORDER_WIDTH), kDecoration},
    {ATTR_MENU_HEIGHT, reinterpret_cast<long>(&task_menu_height), kDecoration},
    {ATTR_WM_TITLE_HEIGHT, reinterpret_cast<long>(&MWM_TITLE_HEIGHT), kDecoration},
    {ATTR_WIN_DRAW_GC, -1, kWindowFact},
    {ATTR_WIN_XWINDOW, -1, kWindowFact},
    {ATTR_NAV_ACTIVE, 0, kLateOption},
    {ATTR_DEBUG_FILENAME, 0, kRouted},
    {ATTR_MEM_FULL_HOOK, 0, kOption},
    {ATTR_KEY_HOOK, 0, kRouted},
    {ATTR_XEVENT_HOOK, 0, kRouted},
    {ATTR_NO_UPDATE_STATE, 0, kOption},
    {ATTR_FATAL_EXIT_HOOK, 0, kOption},
    {ATTR_ERROR_HANDLER, 0, kOption},
    {ATTR_707, 0, kOption},
    {ATTR_DEFAULT_PALETTE_TYPE, 1, kOption},
    {ATTR_ERRTXT_FILENAME, 0, kRouted},
    {ATTR_EVENT_HOOK, 0, kOption},
    {ATTR_EVENT_HOOK_DATA, 0, kOption},
    {ATTR_COLLATE_HOOK, 0, kOption},
    {ATTR_MULTIBYTE, 0, kOption},
    {ATTR_UID_FILENAME, 0, kOption},
    {ATTR_CTL_COLORS, 0, kOption},
    {ATTR_TITLE_STRING_ID, 0, kOption},
    {ATTR_TEXT2_STRING_ID, 0, kOption},
    {ATTR_TX_MODE, 0, kOption},
    {ATTR_CTL_FONT_RID, 0, kOption},
    {ATTR_720, 0, kLateOption},
    {ATTR_FONT_MAPPER, 0, kOption},
    {ATTR_FONT_SEL_HOOK, 0, kOption},
    {ATTR_FONT_CACHE_SIZE, kDefaultFontCacheSize, kRouted},
    {ATTR_PRINT_FILENAME, reinterpret_cast<long>(&wox_print_filename), kSet | kLateVariable},
    {ATTR_DISPLAY, reinterpret_cast<long>(&zeb_display), kLateVariable},
    {ATTR_WIN_WIDGET, -1, kWindowFact},
    {ATTR_SELECT_BY_MASK, 0, kOption},
    {ATTR_PLACE_AT_POSITION, 0, kOption},
    {ATTR_FOCUS_WAIT_MAPPED, 0, kLateOption},
    {ATTR_SHOW_TASK_WINDOW, 1, kOption},
    {ATTR_DIALOG_PARENT, 0, kLateOption},
    {ATTR_MSG_NO_FORMAT, 0, kOption},
    {ATTR_XOR_COLOR, -1, kSet | kWindowFact | kSpecial},
    {ATTR_CB_MODE, 0, kOption},
    {ATTR_CB_CHECK_TEXT, 1, kOption},
    {ATTR_PRINT_COMMAND, reinterpret_cast<long>(&wox_print_command), kSet | kLateVariable},
    {ATTR_EXPOSE_MODE, 1, kLateOption},
    {ATTR_13014, 1, kOption},
    {ATTR_CTL_KEY_EVENTS, 0, kOption},
    {ATTR_MODAL_MENUS, 0, kOption},
    {ATTR_MULTI_SCREEN, 0, kOption},
    {ATTR_SCREEN_COUNT, 1, kRead},
    {ATTR_SCREEN_HANDLES, 0, kRead},
    {ATTR_CREATION_SCREEN, 1, kLateOption | kSpecial},
    {ATTR_WIN_SCREEN, 1, kWindowFact},
};

ZEB_API long zebk_vobj_get_attr(WINDOW win, long id)
{
    ATTR* row = zeb::zebxi_find_attr_cell(id);
    if (row == nullptr)
        return 0;
    ZEB_REQUIRE(usable(*row), 0x00349858, 0);
    if (has(*row, kScreen))
        row = &screen_row(*row, win);
    if (has(*row, kComputed))
        return read_computed(*row);
    if (has(*row, kWindow))
        return read_per_window(*row, win);
    if (has(*row, kVariable))
        return read_variable(*row);
    const SpecialRow* special = has(*row, kSpecial) ? entry_for(kSpecialRows, row->id) : nullptr;
    if (special != nullptr && special->read != nullptr)
        return special->read();
    return row->value;
}

ZEB_API long zebk_vobj_set_attr(WINDOW win, long id, long value)
{
    ATTR* row = zeb::zebxi_find_attr_cell(id);
    if (row == nullptr)
        return 0;
    ZEB_REQUIRE(usable(*row), 0x00349876, 0);
    ZEB_REQUIRE(has(*row, kSet), 0x0034987B, 0);
    store(*row, win, value);
    return 0;
}

ZEB_API ATTR* zebx_attr_get_table(void)
{
    return attr_tbl;
}

ZEB_API int zebx_attr_get_table_size(void)
{
    return ATTR_TABLE_SIZE;
}

}  // extern "C"

namespace zeb {

void zebxi_set_value_internal(WINDOW win, long id, long value)
{
    ATTR* row = zebxi_find_attr_cell(id);
    if (row != nullptr)
        store(*row, win, value);
}

void zebxi_init_sys_attr_table()
{
    if (zebxi_init_any_sys_attr_table(attr_tbl, ATTR_TABLE_SIZE))
        attr_info->initialised = TRUE;
}

bool zebxi_init_any_sys_attr_table(ATTR* rows, int count)
{
    const std::span<ATTR> table(rows,
                                rows != nullptr && count > 0 ? static_cast<std::size_t>(count) : 0);
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].id <= table[i - 1].id) {
            std::fprintf(stderr, "offending ATTR array index: %d\n", static_cast<int>(i));
            ZEB_REPORT(nullptr, SEV_FATAL, 0x00349885);
            return false;
        }
    }
    ScreenFacts facts{};
    if (describe_current_screen(facts))
        fill_display_rows(table, facts);
    if (stored(ATTR_MULTI_SCREEN) != 0) {
        set_if_present(table, ATTR_SCREEN_COUNT, zebxi_multih_get_num_screens());
        set_if_present(table, ATTR_SCREEN_HANDLES, address(zebxi_multih_get_screen_handles()));
    }
    return true;
}

void fill_display_rows(std::span<ATTR> rows, const ScreenFacts& facts)
{
    for (const DisplayRow& display : kDisplayRows)
        set_if_present(rows, display.id, display.value(facts));
}

ATTR* zebxi_find_attr_cell(long id)
{
    ATTR* row = zebxi_find_any_attr_cell(id, attr_tbl, ATTR_TABLE_SIZE);
    ZEB_REQUIRE(row != nullptr, 0x00349880, nullptr);
    return row;
}

ATTR* zebxi_find_any_attr_cell(long id, ATTR* rows, int count)
{
    // An id beyond int would wrap onto a real one.
    if (rows == nullptr || count <= 0 || id < INT_MIN || id > INT_MAX)
        return nullptr;
    const int key = static_cast<int>(id);
    return static_cast<ATTR*>(std::bsearch(&key, rows, static_cast<std::size_t>(count),
                                           sizeof(ATTR), zebxi_compare_function));
}

int zebxi_compare_function(const void* key, const void* row)
{
    // Wide, so that extreme ids cannot overflow the difference.
    const long difference =
        static_cast<long>(*static_cast<const int*>(key)) - static_cast<const ATTR*>(row)->id;
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

long rgb_word(const Rgb16& color)
{
    return static_cast<long>(color.red >> 8) << 16 | (color.green & 0xFF00) | color.blue >> 8;
}

}  // namespace zeb
