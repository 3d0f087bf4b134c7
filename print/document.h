// The PostScript driver's record of one print window and the writing of its document.
#pragma once

#include <cstdio>

#include "zeb/print.h"
#include "zeb/printf.h"
#include "zeb/tools.h"
#include "zeb/types.h"

namespace zeb {

constexpr unsigned short kPrintRecordMagic = 0x7961;
constexpr unsigned short kPrintWindowMagic = 0x438B;

constexpr int kFileOpen = 0x1;
constexpr int kPrologueWritten = 0x2;
constexpr int kOpaqueText = 0x4;

constexpr std::size_t kPathSize = 256;
constexpr std::size_t kPrologNameSize = 256;

// What an AFM file tells of a font, in thousandths of its size.
struct FontMetrics {
    short ascender;
    short descender;  // the AFM value negated
    short widths[256];
};

// A font the document uses: its PostScript name and, once read, its metrics.
struct FontEntry {
    char* name;
    FontMetrics* metrics;
};

struct PrintWindow {
    unsigned short magic;
    PRINT_REC* print_record;
    char path[kPathSize];
    FILE* file;
    CTOOLS tools;
    FONT font;
    RECT clip;
    RECT page;
    POINT current_point;
    int pages;
    char prolog_name[kPrologNameSize];
    short fonts_used;
    short font_capacity;
    short current_font;
    FontEntry* fonts;
    short band_given;
    int flags;
};

// The record of a live print window, or NULL.
PrintWindow* live_print_window(void* pw);
// Whether the record may write: its prologue is in the file.
inline bool writes(const PrintWindow& pw)
{
    return (pw.flags & kPrologueWritten) != 0;
}
// Writes formatted output of the driver's own formats into the document.
void put(PrintWindow& pw, const char* format, ...) ZEB_PRINTF_FORMAT(2, 3);
// The output y of a window y: the page grows upward.
inline long flip(const PrintWindow& pw, long y)
{
    return pw.print_record->page_height - y;
}

// A colour component as the prolog's colour lists take it: "0", "1" or ".ddd".
const char* fract(unsigned component, char (&buffer)[8]);

// The current print window record, the one created last; NULL after it closed.
PrintWindow* current_print_window();

}  // namespace zeb
