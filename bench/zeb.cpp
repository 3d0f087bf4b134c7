// The toolkit's side of the benchmark: every workload written against the public interface,
// drawn in E_UPDATE of a document window and reported as the reference programs report theirs.
//
// Usage: bench-zeb WORKLOAD runs one workload; bench-zeb --list prints the workloads, one a
// line: <workload> <reference subject> <argument of the reference program that measures it>.
// The reference of a workload may be another workload of this program ("zeb").
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <X11/Xatom.h>

#include "bench.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/ctl.h"
#include "zeb/dwin.h"
#include "zeb/event.h"
#include "zeb/font.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/slist.h"
#include "zeb/treeview.h"
#include "zeb/tx.h"
#include "zeb/win.h"
#include "zeb/window.h"

using namespace bench;

namespace {

constexpr short kMenuBar = 1;

struct Workload {
    const char* name{};
    const char* reference{};      // the subject whose time sets the pace
    const char* reference_run{};  // the argument of its program that measures the same work
    int width{}, height{};        // of the client area
    void (*draw)(WINDOW doc){};   // runs in an E_UPDATE and times its work; none for start-up
    bool in_update = true;        // false: runs once the window is painted, handling events
};

struct Run {
    const Workload* workload = nullptr;
    Display* display = nullptr;
    WINDOW doc = nullptr;
    bool painted = false;   // the document window has had an E_UPDATE
    bool armed = false;     // the next E_UPDATE runs the workload
    bool measured = false;  // and has run it
};

Run run;

// Times the work as the reference programs time theirs and reports it under the workload's
// name. What a workload sets up before calling it is not counted.
template <typename Work>
void timed(Work work)
{
    measure(run.display, run.workload->name, work);
    run.measured = true;
}

constexpr CPEN kBlackPen{1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK};

RECT square_at(Point p)
{
    return {static_cast<short>(p.y), static_cast<short>(p.x), static_cast<short>(p.y + kRectSize),
            static_cast<short>(p.x + kRectSize)};
}

POINT point_at(Point p)
{
    return {static_cast<short>(p.y), static_cast<short>(p.x)};
}

// Filled squares with a black outline, cycling through `colours` fills. The brush changes
// only when its colour does.
void rectangles(WINDOW doc, int colours)
{
    CBRUSH brush{PATTERN_SOLID, colour(0)};
    zebk_dwin_set_cpen(doc, &kBlackPen);
    zebk_dwin_set_cbrush(doc, &brush);
    timed([&] {
        for (int i = 0; i < kShapes; ++i) {
            if (colours > 1) {
                brush.color = colour(i % colours);
                zebk_dwin_set_cbrush(doc, &brush);
            }
            const RECT square = square_at(origin(i));
            zebk_dwin_draw_rect(doc, &square);
        }
    });
}

void rects_16_colours(WINDOW doc)
{
    rectangles(doc, 16);
}

void rects_constant(WINDOW doc)
{
    rectangles(doc, 1);
}

void lines(WINDOW doc)
{
    zebk_dwin_set_cpen(doc, &kBlackPen);
    timed([&] {
        for (int i = 0; i < kShapes; ++i) {
            zebk_dwin_draw_set_pos(doc, point_at(origin(i)));
            zebk_dwin_draw_line(doc, point_at(line_end(i)));
        }
    });
}

// The full name of the core font "fixed": a native descriptor holds a font name with its
// fields, which an alias lacks.
std::string fixed_font_name()
{
    XFontStruct* fixed = XLoadQueryFont(run.display, "fixed");
    if (fixed == nullptr)
        fail("the server has no font \"fixed\"");
    unsigned long atom = 0;
    std::string name;
    if (XGetFontProperty(fixed, XA_FONT, &atom) != 0) {
        if (char* full = XGetAtomName(run.display, atom)) {
            name = full;
            XFree(full);
        }
    }
    XFreeFont(run.display, fixed);
    if (name.empty())
        fail("the font \"fixed\" has no full name");
    return name;
}

// In the core font "fixed", as raw Xlib draws them. The first string loads the font, which
// the reference program does before its timing too.
void strings(WINDOW doc)
{
    FONT font = zebv_font_create();
    char* fixed = zebk_font_XLFD_cvt(fixed_font_name().c_str());
    if (font == nullptr || fixed == nullptr)
        fail("cannot make the font");
    zebv_font_set_native_desc(font, fixed);
    zebv_mem_free(fixed);
    zebk_dwin_set_font(doc, font);
    zebv_font_destroy(font);
    zebk_dwin_set_fore_color(doc, COLOR_BLACK);
    zebk_dwin_draw_text(doc, 0, 20, kString, kStringLength);
    timed([&] {
        for (int i = 0; i < kStrings; ++i)
            zebk_dwin_draw_text(doc, origin(i).x, origin(i).y, kString, kStringLength);
    });
}

// The canvas-sized gradient as a direct image, converted to the server's pixels at each draw
// as the reference packs its RGB bytes at each draw.
void image_rgb(WINDOW doc)
{
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, kCanvasWidth, kCanvasHeight);
    if (image == nullptr)
        fail("cannot make the image");
    const std::vector<unsigned char> rgb = rgb_image();
    for (int y = 0; y < kCanvasHeight; ++y) {
        auto* row = reinterpret_cast<COLOR*>(zebv_image_get_scanline(image, static_cast<short>(y)));
        for (int x = 0; x < kCanvasWidth; ++x) {
            const unsigned char* p = &rgb[3 * (static_cast<std::size_t>(y) * kCanvasWidth + x)];
            row[x] = static_cast<COLOR>(p[0]) << 16 | static_cast<COLOR>(p[1]) << 8 | p[2];
        }
    }
    const RECT all{0, 0, kCanvasHeight, kCanvasWidth};
    timed([&] {
        for (int n = 0; n < kImageDraws; ++n)
            zebk_dwin_draw_image(doc, image, &all, &all);
    });
    zebv_image_destroy(image);
}

// Handles events until the server has nothing more to say, as the reference programs do
// inside their timing of widget work. Not from inside an E_UPDATE.
void settle()
{
    for (;;) {
        XSync(run.display, False);
        if (XPending(run.display) == 0)
            return;
        zebk_app_process_pending_events();
    }
}

// A list box over the whole client area, shown before the timing starts.
WINDOW list_box(WINDOW doc)
{
    const RECT whole{0, 0, kWindowHeight, kWindowWidth};
    WINDOW list = zebk_ctl_create(WC_LBOX, &whole, "", doc, 0, nullptr, 1);
    if (list == nullptr)
        fail("cannot create the list box");
    settle();
    return list;
}

void list_append(WINDOW doc)
{
    WINDOW list = list_box(doc);
    timed([&] {
        for (int i = 0; i < kListItems; ++i)
            zebv_list_add(list, -1, item_label(i).c_str());
        settle();
    });
}

void list_append_batch(WINDOW doc)
{
    WINDOW list = list_box(doc);
    timed([&] {
        SLIST items = zebv_slist_create();
        if (items == nullptr)
            fail("cannot make the string list");
        for (int i = 0; i < kListItems; ++i)
            zebv_slist_add_at_pos(items, -1, item_label(i).c_str(), i);
        zebv_list_add(list, -1, reinterpret_cast<const char*>(items));
        zebv_slist_destroy(items);
        settle();
    });
    if (zebk_list_count_all(list) != kListItems)
        fail("the list lost items");
}

// A tree view over the whole client area, shown before the timing starts, and its 100 open
// folders of 99 leaves each.
WINDOW tree_view(WINDOW doc)
{
    const RECT whole{0, 0, kWindowHeight, kWindowWidth};
    WINDOW view =
        zebv_treeview_create(doc, &whole, "", 0, nullptr, 1, nullptr, nullptr, nullptr, 0, 0);
    if (view == nullptr)
        fail("cannot create the tree view");
    settle();
    return view;
}

void fill_tree(WINDOW view)
{
    TREEVIEW_NODE root = zebv_treeview_get_root_node(view);
    for (int f = 0; f < kTreeFolders; ++f) {
        TREEVIEW_NODE folder =
            zebv_treeview_create_node(TREEVIEW_NODE_CONTAINER, nullptr, nullptr, nullptr,
                                      item_label(f).c_str(), nullptr, nullptr);
        zebv_treeview_add_child_node(root, folder);
        for (int i = 0; i < kTreeLeaves; ++i)
            zebv_treeview_add_child_node(
                folder, zebv_treeview_create_node(TREEVIEW_NODE_LEAF, nullptr, nullptr, nullptr,
                                                  item_label(i).c_str(), nullptr, nullptr));
        zebv_treeview_expand_node(folder, FALSE);
    }
}

void tree_build_show(WINDOW doc)
{
    WINDOW view = tree_view(doc);
    timed([&] {
        fill_tree(view);
        zebv_treeview_update(view);
        settle();
    });
}

void tree_scroll(WINDOW doc)
{
    WINDOW view = tree_view(doc);
    fill_tree(view);
    zebv_treeview_update(view);
    settle();
    WINDOW bar = zebk_win_get_ctl(view, 2);
    timed([&] {
        for (int page = 1; page <= kTreePages; ++page) {
            zebk_sbar_set_pos(bar, SBAR_CONTROL, page * kWindowHeight);
            zebv_treeview_draw_view(view);
            settle();
        }
    });
    if (zebk_sbar_get_pos(bar, SBAR_CONTROL) != kTreePages * kWindowHeight)
        fail("the tree did not scroll");
}

// A wrapping editor over the whole client area in the core font "fixed", as bare Motif's
// text widget has it, shown before the timing starts.
TXEDIT editor(WINDOW doc)
{
    const RECT whole{0, 0, kWindowHeight, kWindowWidth};
    TXEDIT tx = zebv_tx_create(doc, &whole, TXATTR_WRAP | TXATTR_AUTO_VSCROLL, nullptr, 0, 0);
    FONT font = zebv_font_create();
    char* fixed = zebk_font_XLFD_cvt(fixed_font_name().c_str());
    if (tx == nullptr || font == nullptr || fixed == nullptr)
        fail("cannot create the editor");
    zebv_font_set_native_desc(font, fixed);
    zebv_mem_free(fixed);
    zebv_tx_set_font(tx, font);
    zebv_font_destroy(font);
    settle();
    return tx;
}

// The benchmark's document, one paragraph per line of it, drawn once at the end. The text is
// made before any timing, as the reference programs make theirs; it is cut into paragraphs
// in place.
void load_document(TXEDIT tx, std::string& text)
{
    zebv_tx_suspend(tx);
    for (std::size_t start = 0, end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        text[end] = '\0';
        if (zebv_tx_add_par(tx, 0xFFFF, text.c_str() + start) == FALSE)
            fail("the editor refused a paragraph");
    }
    zebv_tx_resume(tx);
}

void text_load(WINDOW doc)
{
    TXEDIT tx = editor(doc);
    std::string text = document();
    timed([&] {
        load_document(tx, text);
        settle();
    });
    if (zebv_tx_get_num_pars(tx) != kParagraphs)
        fail("the editor lost paragraphs");
}

// Typing in the middle of a document of that many paragraphs, each character painted before
// the next comes. The paragraph typed into reads as that of the usual document, so that a
// longer document wraps and paints the same lines.
void type_into(WINDOW doc, int paragraphs)
{
    TXEDIT tx = editor(doc);
    std::string text = document(paragraphs);
    load_document(tx, text);
    constexpr int usual = kParagraphs / 2;
    const auto par =
        static_cast<unsigned short>(usual + (paragraphs / 2 - usual) / kProsePeriod * kProsePeriod);
    long offset = kParagraphLength / 2;
    unsigned short line = 0;
    while (offset > zebv_tx_get_num_chars(tx, par, line))
        offset -= zebv_tx_get_num_chars(tx, par, line++);
    zebv_tx_set_sel(tx, par, line, static_cast<unsigned short>(offset), par, line,
                    static_cast<unsigned short>(offset));
    settle();
    const WINDOW target = zebv_tx_get_win(tx) == doc ? reinterpret_cast<WINDOW>(tx) : doc;
    timed([&] {
        for (int i = 0; i < kInserts; ++i) {
            EVENT key{};
            key.type = E_CHAR;
            key.v.chr.ch = static_cast<unsigned char>(prose(i));
            zebk_win_dispatch_event(target, &key);
            settle();
        }
    });
    long length = 0;
    for (unsigned short l = 0; l < zebv_tx_get_num_par_lines(tx, par); ++l)
        length += zebv_tx_get_num_chars(tx, par, l);
    if (length != kParagraphLength + kInserts)
        fail("the editor lost typed text");
}

void text_insert(WINDOW doc)
{
    type_into(doc, kParagraphs);
}

// The same typing in a document ten times as long, measured against the typing above: a
// keystroke must not cost more for the text around it.
void text_insert_long(WINDOW doc)
{
    type_into(doc, 10 * kParagraphs);
}

// A new workload is a row here and, when it draws, one function above the table.
constexpr Workload kWorkloads[] = {
    {"start", "motif", "start", kWindowWidth, kWindowHeight, nullptr},
    {"rects-16-colours", "xlib", "draw", kCanvasWidth, kCanvasHeight, rects_16_colours},
    {"rects-constant", "xlib", "draw", kCanvasWidth, kCanvasHeight, rects_constant},
    {"lines", "xlib", "draw", kCanvasWidth, kCanvasHeight, lines},
    {"strings", "xlib", "draw", kCanvasWidth, kCanvasHeight, strings},
    {"image-rgb", "xlib", "draw", kCanvasWidth, kCanvasHeight, image_rgb},
    {"list-append", "motif", "list", kWindowWidth, kWindowHeight, list_append, false},
    {"list-append-batch", "motif", "list", kWindowWidth, kWindowHeight, list_append_batch, false},
    {"tree-build-show", "fltk", "tree", kWindowWidth, kWindowHeight, tree_build_show, false},
    {"tree-scroll", "fltk", "tree", kWindowWidth, kWindowHeight, tree_scroll, false},
    {"text-load", "motif", "text", kWindowWidth, kWindowHeight, text_load, false},
    {"text-insert", "motif", "text", kWindowWidth, kWindowHeight, text_insert, false},
    {"text-insert-long", "zeb", "text-insert", kWindowWidth, kWindowHeight, text_insert_long,
     false},
};

long doc_handler(WINDOW doc, EVENT* event)
{
    if (event->type != E_UPDATE)
        return 0;
    run.painted = true;
    if (run.armed) {
        run.armed = false;
        run.workload->draw(doc);
        if (!run.measured)
            fail("the workload timed nothing");
    }
    return 0;
}

// Handles events until the flag is set and the server has nothing more to say, as the
// reference programs wait for all to be painted.
void settle_until(const bool& flag)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        zebk_app_process_pending_events();
        XSync(run.display, False);
        if (flag && XPending(run.display) == 0)
            return;
        if (std::chrono::steady_clock::now() > deadline)
            fail(flag ? "the server never fell quiet" : "the document window was never painted");
    }
}

long task_handler(WINDOW task, EVENT* event)
{
    if (event->type != E_CREATE)
        return 0;
    run.display = reinterpret_cast<Display*>(zebk_vobj_get_attr(nullptr, ATTR_DISPLAY));
    const Workload& w = *run.workload;
    const RECT where{0, 0, static_cast<short>(w.height), static_cast<short>(w.width)};
    run.doc = zebk_win_create(W_DOC, &where, w.name, kMenuBar, task, 0, EVENT_MASK_BIT(E_UPDATE),
                              doc_handler, nullptr);
    if (run.doc == nullptr)
        fail("cannot create the document window");
    settle_until(run.painted);
    if (w.draw == nullptr) {
        report_start(run.display);
    } else if (!w.in_update) {
        w.draw(run.doc);
    } else {
        // Drawing starts from a full repaint, so that no partial exposure clips it.
        run.armed = true;
        zebk_dwin_invalidate_rect(run.doc, nullptr);
        settle_until(run.measured);
    }
    hold_if_asked();
    // Like the reference programs, this one leaves its windows to the end of the process.
    std::exit(EXIT_SUCCESS);
}

const Workload* find(std::string_view name)
{
    for (const Workload& w : kWorkloads) {
        if (name == w.name)
            return &w;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Workload& w : kWorkloads)
            std::printf("%s %s %s\n", w.name, w.reference, w.reference_run);
        return EXIT_SUCCESS;
    }
    run.workload = argc == 2 ? find(argv[1]) : nullptr;
    if (run.workload == nullptr)
        fail("usage: bench-zeb WORKLOAD|--list");
    const APP_CONFIG config{kMenuBar, 0, "bench", nullptr, "bench"};
    zebk_app_create(1, argv, nullptr, task_handler, &config);
    return EXIT_SUCCESS;
}
