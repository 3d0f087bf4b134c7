/*
 * Shows images, a pixmap, a picture and icons in one panel that is redrawn whole at an update
 * event. images_section makes the image and the pixmap when the shared gallery state has none yet,
 * so panels opened later draw from the same ones. The picture and its copy are recorded through a
 * panel window, and so wait for the first paint. Later paints reuse them.
 */
#include "images.h"

#include "zeb/app.h"
#include "zeb/dwin.h"
#include "zeb/event.h"
#include "zeb/image.h"
#include "zeb/pixmap.h"
#include "zeb/win.h"
#include "zeb/window.h"

namespace {

constexpr short kPanelWidth = 280;  // with the border
constexpr short kPanelHeight = 330;
constexpr int kSmileyIcon = 1;
constexpr int kCheckIcon = 2;

// Two 16 by 16 icons, two bytes a row, least significant bit leftmost.
constexpr unsigned char kSmiley[] = {
    0xE0, 0x07, 0x18, 0x18, 0x04, 0x20, 0x02, 0x40, 0x32, 0x4C, 0x31, 0x8C, 0x01, 0x80, 0x01, 0x80,
    0x01, 0x80, 0x09, 0x90, 0x12, 0x48, 0xE2, 0x47, 0x04, 0x20, 0x18, 0x18, 0xE0, 0x07, 0x00, 0x00,
};
constexpr unsigned char kCheck[] = {
    0x00, 0x00, 0x00, 0xC0, 0x00, 0xE0, 0x00, 0x70, 0x00, 0x38, 0x00, 0x1C, 0x03, 0x0E, 0x07, 0x07,
    0x8E, 0x03, 0xDC, 0x01, 0xF8, 0x00, 0x70, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

XRES_ICON smiley{16, 16, kSmiley};
XRES_ICON check{16, 16, kCheck};
// The ids here are those that paint hands to zebk_dwin_draw_icon. The row of nulls closes the
// table, which is returned without a count.
XRES_ENTRY icon_table[] = {
    {"ICON", kSmileyIcon, &smiley},
    {"ICON", kCheckIcon, &check},
    {nullptr, 0, nullptr},
};

struct Gallery {
    IMAGE image;       // a colour wheel of 64 by 48
    WINDOW pixmap;     // drawn once, copied at every repaint
    PICTURE picture;   // recorded in the pixmap window
    PICTURE restored;  // the picture read back from its window dump
};
Gallery gallery;

// Takes the edges as left, top, right, bottom, while RECT itself begins with top, left. The values
// must fit in a short.
RECT rect(int left, int top, int right, int bottom)
{
    return RECT{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                static_cast<short>(right)};
}

IMAGE gradient()
{
    IMAGE image = zebv_image_create(IMAGE_FORMAT_DIRECT, 64, 48);
    for (short y = 0; y < 48; ++y) {
        for (short x = 0; x < 64; ++x) {
            // Each channel stays within one byte, so the shifted values cannot overlap: red ends
            // at 63 * 4 = 252, green at 47 * 5 = 235, and blue falls from 255 to 129. The pixel at
            // (10, 20) becomes 0x2864EB.
            const auto red = static_cast<COLOR>(x * 4);
            const auto green = static_cast<COLOR>(y * 5);
            const auto blue = static_cast<COLOR>(255 - x * 2);
            zebv_image_set_pixel(image, x, y, red << 16 | green << 8 | blue);
        }
    }
    return image;
}

void label(WINDOW win, int x, int y, const char* text)
{
    // Set anew for each label, because paint leaves the foreground of its last icons in the
    // window.
    zebk_dwin_set_fore_color(win, COLOR_BLACK);
    zebk_dwin_draw_text(win, x, y, text, -1);
}

// A target drawn into the pixmap window, and a picture of its middle.
void draw_offscreen(WINDOW pixmap)
{
    const CPEN none{1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK};
    const CPEN outline{2, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK};
    // The ground covers the whole 60 by 40 pixmap and gets no outline from the hollow pen; the
    // rings then take the solid one.
    zebk_dwin_set_cpen(pixmap, &none);
    const CBRUSH ground{PATTERN_SOLID, COLOR_LTGRAY};
    zebk_dwin_set_cbrush(pixmap, &ground);
    RECT r = rect(0, 0, 60, 40);
    zebk_dwin_draw_rect(pixmap, &r);
    zebk_dwin_set_cpen(pixmap, &outline);
    const COLOR rings[] = {COLOR_RED, COLOR_WHITE, COLOR_BLUE};
    for (int i = 0; i < 3; ++i) {
        const CBRUSH ring{PATTERN_SOLID, rings[i]};
        zebk_dwin_set_cbrush(pixmap, &ring);
        // Each ring lies 8 further in at the sides and 5 at top and bottom, and covers the middle
        // of the one before, so the largest must come first: i = 0 gives 6, 2, 54, 38 and i = 2
        // gives 22, 12, 38, 28.
        r = rect(6 + 8 * i, 2 + 5 * i, 54 - 8 * i, 38 - 5 * i);
        zebk_dwin_draw_oval(pixmap, &r);
    }
}

// A picture recorded in the panel, which shows nothing of what it records, and its window dump
// read back.
void record_picture(WINDOW win)
{
    const RECT recorded = rect(100, 100, 160, 140);
    // When recording cannot start, the picture stays null and the next paint tries again.
    if (zebk_dwin_open_pict(win, &recorded) == FALSE)
        return;
    const CPEN outline{1, PATTERN_SOLID, PEN_STYLE_SOLID, COLOR_BLACK};
    const CBRUSH hatch{PATTERN_DIAGCROSS, COLOR_GREEN};
    zebk_dwin_set_cpen(win, &outline);
    zebk_dwin_set_cbrush(win, &hatch);
    zebk_dwin_set_back_color(win, COLOR_WHITE);
    RECT r = recorded;
    zebk_dwin_draw_rect(win, &r);
    label(win, 112, 126, "pic");
    gallery.picture = zebk_dwin_close_pict(win);
    long size = 0;
    if (gallery.picture != nullptr) {
        // The dump is reached through the lock, so the second picture is made from it before the
        // unlock.
        if (void* dump = zebk_pict_lock(gallery.picture, &size)) {
            RECT bounds{};
            gallery.restored = zebk_pict_create(dump, 0, &bounds);
            zebk_pict_unlock(gallery.picture);
        }
    }
}

void paint(WINDOW win)
{
    // Recording comes before the panel's own drawing because it leaves its outline pen and hatch
    // brush set; the white ground below needs others.
    if (gallery.picture == nullptr)
        record_picture(win);
    const CPEN none{1, PATTERN_HOLLOW, PEN_STYLE_SOLID, COLOR_BLACK};
    const CBRUSH white{PATTERN_SOLID, COLOR_WHITE};
    zebk_dwin_set_cpen(win, &none);
    zebk_dwin_set_cbrush(win, &white);
    RECT all = rect(0, 0, kPanelWidth, kPanelHeight);
    zebk_dwin_draw_rect(win, &all);

    label(win, 8, 14, "Images: plain, enlarged, mirrored, cut");
    const RECT whole = rect(0, 0, 64, 48);
    RECT to = rect(8, 20, 72, 68);
    zebk_dwin_draw_image(win, gallery.image, &to, &whole);
    // 96 by 72, one and a half times the source.
    to = rect(80, 20, 176, 92);
    zebk_dwin_draw_image(win, gallery.image, &to, &whole);
    // A left edge beyond the right one, 248 against 184, mirrors the image sideways. The next
    // target has its top at 120 and its bottom at 72, which turns the image upside down.
    to = rect(248, 20, 184, 68);
    zebk_dwin_draw_image(win, gallery.image, &to, &whole);
    to = rect(184, 120, 248, 72);
    zebk_dwin_draw_image(win, gallery.image, &to, &whole);
    // Begins 32 left of the panel, so the panel's edge cuts off the left half.
    to = rect(-32, 76, 32, 124);
    zebk_dwin_draw_image(win, gallery.image, &to, &whole);

    label(win, 8, 136, "Pixmaps: copied, enlarged, mirrored");
    const RECT source = rect(0, 0, 60, 40);
    to = rect(8, 144, 68, 184);
    zebk_dwin_draw_pmap(win, gallery.pixmap, &to, &source);
    to = rect(76, 144, 166, 204);
    zebk_dwin_draw_pmap(win, gallery.pixmap, &to, &source);
    // Both pairs of edges are swapped, so the copy is mirrored both ways, and its height grows
    // from 40 to 60.
    to = rect(234, 204, 174, 144);
    zebk_dwin_draw_pmap(win, gallery.pixmap, &to, &source);

    label(win, 8, 224, "Picture, its dump, icons");
    // Twice the recorded height of 40; the picture from the dump keeps its 60 by 40.
    to = rect(8, 232, 68, 312);
    if (gallery.picture != nullptr)
        zebk_dwin_draw_pict(win, gallery.picture, &to);
    to = rect(76, 232, 136, 272);
    if (gallery.restored != nullptr)
        zebk_dwin_draw_pict(win, gallery.restored, &to);

    // Foreground and background for each column of icons; the columns stand 24 apart.
    const COLOR pairs[][2] = {
        {COLOR_BLACK, COLOR_WHITE}, {COLOR_RED, COLOR_YELLOW}, {COLOR_WHITE, COLOR_BLUE}};
    for (int i = 0; i < 3; ++i) {
        zebk_dwin_set_fore_color(win, pairs[i][0]);
        zebk_dwin_set_back_color(win, pairs[i][1]);
        zebk_dwin_draw_icon(win, 148 + 24 * i, 236, kSmileyIcon);
        zebk_dwin_draw_icon(win, 148 + 24 * i, 262, kCheckIcon);
    }
    // Otherwise the blue of the last pair would stay as the window's background colour.
    zebk_dwin_set_back_color(win, COLOR_WHITE);
}

long panel_handler(WINDOW win, EVENT* event)
{
    if (event->type == E_UPDATE)
        paint(win);
    return 0;
}

}  // namespace

// The application's icons. The toolkit looks for this function among the program's exports.
extern "C" __attribute__((visibility("default"))) XRES_ENTRY* zeb_xres_create_table(void)
{
    return icon_table;
}

WINDOW images_section(WINDOW gallery_window)
{
    const RECT where = rect(320, 20, 320 + kPanelWidth, 20 + kPanelHeight);
    const WINDOW panel = zebk_win_create(W_PLAIN, &where, "images", 0, gallery_window, 0,
                                         EVENT_MASK_BIT(E_UPDATE), panel_handler, nullptr);
    if (gallery.image == nullptr)
        gallery.image = gradient();
    if (gallery.pixmap == nullptr) {
        gallery.pixmap = zebk_pmap_create(panel, 0, 60, 40);
        if (gallery.pixmap != nullptr)
            draw_offscreen(gallery.pixmap);
    }
    return panel;
}
