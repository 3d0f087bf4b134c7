#include "help/viewer/dialogs/print.h"

#include <zeb/attr.h>
#include <zeb/font.h>
#include <zeb/print.h>
#include <zeb/vobj.h>
#include <zeb/win.h>

#include "core/memory/allocator.h"
#include "help/runtime/live.h"
#include "help/viewer/draw/fonts.h"
#include "help/viewer/draw/page.h"
#include "help/viewer/draw/topic.h"
#include "help/viewer/window/topic_window.h"
#include "help/viewer/window/view.h"

namespace zeb::help {
namespace {

// The print settings are pointers that the toolkit keeps as they are; these live as long.
char kOutputFile[] = "docshow.ps";
char kDefaultCommand[] = "lp %s";

constexpr int kTitleSize = 256;

PerWindow* live_state(void* data)
{
    if (!live::contains(data, live::Kind::kPerWindow))
        return nullptr;
    auto* pw = static_cast<PerWindow*>(data);
    if (pw->magic != kPerWindowMagic || pw->view == nullptr || pw->body == nullptr)
        return nullptr;
    return helpinfo_is_live(pw->view->info) ? pw : nullptr;
}

// The print settings of the application, put back when the job ends however it ends.
class PrintSettings {
public:
    PrintSettings()
        : file_(zebk_vobj_get_attr(nullptr, ATTR_PRINT_FILENAME)),
          own_command_(zebk_vobj_get_attr(nullptr, ATTR_PRINT_COMMAND) != 0)
    {
        zebk_vobj_set_attr(nullptr, ATTR_PRINT_FILENAME, reinterpret_cast<long>(kOutputFile));
        if (!own_command_)
            zebk_vobj_set_attr(nullptr, ATTR_PRINT_COMMAND,
                               reinterpret_cast<long>(kDefaultCommand));
    }
    ~PrintSettings()
    {
        zebk_vobj_set_attr(nullptr, ATTR_PRINT_FILENAME, file_);
        if (!own_command_)
            zebk_vobj_set_attr(nullptr, ATTR_PRINT_COMMAND, 0);
    }
    PrintSettings(const PrintSettings&) = delete;
    PrintSettings& operator=(const PrintSettings&) = delete;

private:
    long file_;
    bool own_command_;
};

// The fonts of the help file made afresh for the print window; the screen's come back when
// it goes.
class PrintFonts {
public:
    PrintFonts(HelpInfo* info, WINDOW print) : info_(info), tab_width_(info->tab_width)
    {
        if (!try_grow([&] { saved_.assign(info->fonts, info->fonts + info->font_count); }))
            return;
        for (int i = 0; i < info->font_count; ++i) {
            FontEntry& entry = info->fonts[i];
            const bool last = i == info->font_count - 1;
            helpg_get_font_info(info, print, last ? nullptr : entry.spec, &entry);
        }
        made_ = true;
    }
    ~PrintFonts()
    {
        if (made_) {
            for (int i = 0; i < info_->font_count; ++i) {
                if (info_->fonts[i].font != nullptr)
                    zebv_font_destroy(info_->fonts[i].font);
                info_->fonts[i] = saved_[static_cast<std::size_t>(i)];
            }
        }
        info_->tab_width = tab_width_;
    }
    PrintFonts(const PrintFonts&) = delete;
    PrintFonts& operator=(const PrintFonts&) = delete;

    bool made() const { return made_; }

private:
    HelpInfo* info_;
    int tab_width_;
    Vector<FontEntry> saved_;
    bool made_ = false;
};

// The page's drawing area: the print window's client area less a tab on the left and right
// and a line of the default font at the top and bottom.
RECT page_area(HelpInfo* info, WINDOW print)
{
    RECT client{};
    zebk_vobj_get_client_rect(print, &client);
    const int side = info->tab_width;
    const int line = info->font_count > 0 ? info->fonts[0].ascent + info->fonts[0].descent : 0;
    return RECT{static_cast<short>(client.top + line), static_cast<short>(client.left + side),
                static_cast<short>(client.bottom - line), static_cast<short>(client.right - side)};
}

void print_pages(HelpInfo* info, PerWindow* pw, PRINT_REC* record, const RECT& area)
{
    ViewRecord& view = *pw->view;
    const Point origin{area.top, area.left};
    const Box size{area.bottom - area.top, area.right - area.left};
    pw->first_visible = pw->tangle_first->next;
    pw->scroll_offset = 0;
    while (pw->first_visible != nullptr && pw->first_visible != pw->tangle_last &&
           zebk_print_open_page(record) != FALSE) {
        Tangle* first = pw->first_visible;
        while (zebk_print_get_next_band() != nullptr) {
            view.flags |= kViewPrinting;
            helpi_draw_page(info, pw, &origin, &size);
        }
        if (zebk_print_close_page(record) == FALSE)
            return;
        Tangle* next = pw->last_visible != nullptr ? pw->last_visible->next : nullptr;
        // A page that took nothing would come again and again.
        if (next == nullptr || next == first)
            return;
        pw->first_visible = next;
    }
}

}  // namespace

BOOLEAN helpgi_print(void* data)
{
    PerWindow* pw = live_state(data);
    if (pw == nullptr)
        return FALSE;
    ViewRecord& view = *pw->view;
    HelpInfo* info = view.info;

    HistoryPlace place{};
    hlp_save_place(pw, &place);
    const PrintSettings settings;

    auto* record = reinterpret_cast<PRINT_REC*>(view.print);
    if (record == nullptr) {
        int size = 0;
        record = zebk_print_create(&size);
        if (record == nullptr)
            return FALSE;
        view.print = reinterpret_cast<PrintRecord*>(record);
    }
    char title[kTitleSize] = "";
    zebk_vobj_get_title(pw->window, title, sizeof title);
    WINDOW print = zebk_print_create_win(record, title);
    if (print == nullptr)
        return FALSE;

    const WINDOW drawing = view.drawing;
    const RECT drawing_area = view.drawing_area;
    bool printed = false;
    {
        const PrintFonts fonts(info, print);
        if (fonts.made()) {
            view.drawing = print;
            view.drawing_area = page_area(info, print);
            pw->print_h_num = zebk_vobj_get_attr(nullptr, ATTR_PRINT_HRES);
            pw->print_h_den = zebk_vobj_get_attr(nullptr, ATTR_SCREEN_HRES);
            pw->print_v_num = zebk_vobj_get_attr(nullptr, ATTR_PRINT_VRES);
            pw->print_v_den = zebk_vobj_get_attr(nullptr, ATTR_SCREEN_VRES);
            view.flags |= kViewPrinting;
            helpi_begin_redraw(info, pw, nullptr);
            print_pages(info, pw, record, view.drawing_area);
            printed = true;
        }
        view.drawing = drawing;
        view.drawing_area = drawing_area;
        // Closing the document spools it while the job's settings still hold.
        zebk_vobj_destroy(print);
    }
    view.flags = static_cast<unsigned char>(view.flags & ~kViewPrinting);
    helpi_begin_redraw(info, pw, &place);
    hlp_set_scrollthumb(info, pw);
    helpg_invalidate_rect(info, pw, nullptr, nullptr);
    return printed ? TRUE : FALSE;
}

}  // namespace zeb::help
