// FLTK on X11, in single-buffered windows like the other subjects.
// Usage: fltk start|draw|text|tree|list
//
// An FLTK built with Xft (as distributions do) cannot use core fonts, so text
// is then drawn antialiased in a monospace face of about the size of "fixed".
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Tree.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include "bench.h"

using namespace bench;

namespace {

// Monospace; at this size its cell is about 6 pixels wide, like that of "fixed".
constexpr Fl_Font kFont = FL_COURIER;
constexpr int kFontSize = 10;

// Paints what is damaged and handles events until the server is quiet.
void settle()
{
    do {
        Fl::check();
        XSync(fl_display, False);
    } while (XQLength(fl_display) > 0);
}

// Widgets are never deleted: like the other subjects, this one just exits.
Fl_Window* new_window(int width = kWindowWidth, int height = kWindowHeight)
{
    return new Fl_Window(0, 0, width, height);
}

void show(Fl_Window* window)
{
    window->end();
    window->show();
    window->wait_for_expose();
    settle();
}

void start()
{
    Fl_Window* window = new_window();
    auto* bar = new Fl_Menu_Bar(0, 0, kWindowWidth, 25);
    for (const char* title : kMenus)
        for (const char* item : kMenuItems)
            bar->add((std::string(title) + "/" + item).c_str(), 0, nullptr);
    show(window);
    report_start(fl_display);
}

// Filled rectangles with a black outline, cycling through `colours` fills.
void rectangles(int colours)
{
    for (int i = 0; i < kShapes; ++i) {
        const Point p = origin(i);
        fl_color(colour(i % colours) << 8);  // Fl_Color is 0xRRGGBB00
        fl_rectf(p.x, p.y, kRectSize, kRectSize);
        fl_color(FL_BLACK);
        fl_rect(p.x, p.y, kRectSize, kRectSize);
    }
}

void draw()
{
    Fl_Window* window = new_window(kCanvasWidth, kCanvasHeight);
    show(window);
    window->make_current();
    const std::vector<unsigned char> rgb = rgb_image();
    measure(fl_display, "image-rgb", [&] {
        for (int n = 0; n < kImageDraws; ++n)
            fl_draw_image(rgb.data(), 0, 0, kCanvasWidth, kCanvasHeight);
    });
    measure(fl_display, "rects-16-colours", [] { rectangles(16); });
    measure(fl_display, "rects-constant", [] { rectangles(1); });
    measure(fl_display, "lines", [] {
        for (int i = 0; i < kShapes; ++i) {
            const Point from = origin(i);
            const Point to = line_end(i);
            fl_line(from.x, from.y, to.x, to.y);
        }
    });
    fl_font(kFont, kFontSize);
    fl_draw(kString, kStringLength, 0, 20);  // loads the font outside the timing
    measure(fl_display, "strings", [] {
        for (int i = 0; i < kStrings; ++i)
            fl_draw(kString, kStringLength, origin(i).x, origin(i).y);
    });
}

void text()
{
    Fl_Window* window = new_window();
    auto* buffer = new Fl_Text_Buffer;
    auto* editor = new Fl_Text_Editor(0, 0, kWindowWidth, kWindowHeight);
    editor->buffer(buffer);
    editor->textfont(kFont);
    editor->textsize(kFontSize);
    editor->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    show(window);

    const std::string content = document();
    measure(fl_display, "text-load", [&] {
        buffer->text(content.c_str());
        settle();
    });
    measure(fl_display, "text-jump", [&] {
        editor->insert_position(kMiddle);
        editor->show_insert_position();
        settle();
    });
    // The same two calls that the editor makes for a typed key.
    measure(fl_display, "text-insert", [&] {
        for (int i = 0; i < kInserts; ++i) {
            const char typed[] = {prose(i), '\0'};
            editor->insert(typed);
            editor->show_insert_position();
            settle();
        }
    });
    if (buffer->length() != static_cast<int>(content.size()) + kInserts)
        fail("the editor lost text");
}

// 100 open folders of 99 leaves each.
void tree()
{
    Fl_Window* window = new_window();
    auto* view = new Fl_Tree(0, 0, kWindowWidth, kWindowHeight);
    view->showroot(0);
    view->item_labelfont(kFont);
    view->item_labelsize(kFontSize);
    show(window);
    measure(fl_display, "tree-build-show", [&] {
        for (int f = 0; f < kTreeFolders; ++f) {
            Fl_Tree_Item* folder = view->add(view->root(), item_label(f).c_str());
            for (int i = 0; i < kTreeLeaves; ++i)
                view->add(folder, item_label(i).c_str());
        }
        view->redraw();
        settle();
    });
    measure(fl_display, "tree-scroll", [&] {
        for (int page = 1; page <= kTreePages; ++page) {
            view->vposition(page * kWindowHeight);
            settle();
        }
    });
    if (view->vposition() != kTreePages * kWindowHeight)
        fail("the tree did not scroll");
}

// Appends to a visible list, handling events only once, at the end.
void list()
{
    Fl_Window* window = new_window();
    auto* items = new Fl_Browser(0, 0, kWindowWidth, kWindowHeight);
    items->textfont(kFont);
    items->textsize(kFontSize);
    show(window);
    measure(fl_display, "list-append", [&] {
        for (int i = 0; i < kListItems; ++i)
            items->add(item_label(i).c_str());
        settle();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string workload = argc == 2 ? argv[1] : "";
    if (workload == "start")
        start();
    else if (workload == "draw")
        draw();
    else if (workload == "text")
        text();
    else if (workload == "tree")
        tree();
    else if (workload == "list")
        list();
    else
        fail("usage: fltk start|draw|text|tree|list");
    hold_if_asked();
}
