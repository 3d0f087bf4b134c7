// The document of a print window: header and prologue, pages, trailer and the print command.
#include "print/document.h"

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include <unistd.h>

#include "core/error/report.h"
#include "core/memory/live.h"
#include "core/memory/module_context.h"
#include "print/command.h"
#include "print/driver.h"
#include "print/error_box.h"
#include "print/fonts.h"
#include "print/page.h"
#include "print/spool.h"
#include "print/tools.h"
#include "print/window.h"
#include "xm/window/create.h"
#include "zeb/dm.h"
#include "zeb/filespec.h"
#include "zeb/font.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

constexpr MSG_ID kNoMemory = 0x00510000;
constexpr MSG_ID kCannotWriteFile = 0x00560000;

constexpr long kPrologNameString = 9152;
constexpr const char* kDefaultProlog = "zebprolg.ps";
// A prolog file must begin with exactly these 30 bytes; write_prologue compares them with the
// first block it reads.
constexpr std::string_view kPrologMark = "% ZEB PostScript Driver Prolog";
// Must stay at least as long as kPrologMark, since the mark is looked for in the first block
// alone.
constexpr std::size_t kBlock = 200;

constexpr const char* kBadProlog = "Prolog file is empty or contains bad data";
constexpr const char* kNoProlog = "Can't open prolog file";

struct Documents {
    zeb::PrintWindow* current;
};

constinit zeb::ModuleContext<Documents> documents;

// Copies text into a fixed field; false when it does not fit.
template <std::size_t N>
bool copy_field(char (&field)[N], std::string_view text)
{
    // Text of N characters is refused too, because the terminator needs the last place: a field of
    // 256 takes 255. On failure the field keeps its old content.
    if (text.size() >= N)
        return false;
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
    return true;
}

void write_title(zeb::PrintWindow& pw, const char* title)
{
    // fputs takes the percent signs literally, whereas the formats given to zeb::put must double
    // them.
    std::fputs("%%Title: ", pw.file);
    // A line end would end the comment and make the rest of the title PostScript.
    for (const char* p = title; *p != '\0'; ++p) {
        // Through unsigned char, bytes from 0x80 up stay above the control range and reach the
        // file unchanged.
        const auto c = static_cast<unsigned char>(*p);
        std::fputc(c < 0x20 || c == 0x7F ? ' ' : c, pw.file);
    }
    std::fputc('\n', pw.file);
}

void write_header(zeb::PrintWindow& pw, const char* title)
{
    const PRINT_REC& r = *pw.print_record;
    zeb::put(pw, "%%!PS-Adobe-2.0\n");
    if (title != nullptr)
        write_title(pw, title);
    zeb::put(pw, "%%%%Creator: ZEB PostScript Print Driver\n");
    // The text of ctime_r ends in a line end of its own, so the format below has none. Without a
    // usable time the comment is left out.
    const std::time_t now = std::time(nullptr);
    char date[64];
    if (now != static_cast<std::time_t>(-1) && ctime_r(&now, date) != nullptr)
        zeb::put(pw, "%%%%CreationDate: %s", date);
    // The count is unknown until the document closes; write_trailer supplies it from pw.pages.
    zeb::put(pw, "%%%%Pages: (atend)\n");
    zeb::put(pw, "%%%%EndComments\n");
    // The prolog's definitions go into this dictionary, which stays open while the prolog file is
    // copied.
    zeb::put(pw, "/PROLOGUE 100 dict def\n");
    zeb::put(pw, "PROLOGUE begin\n");
    zeb::put(pw, "/res %d def\n", r.resolution);
    // Points for one printer dot, with the scale in percent: scale 100 at 300 dots an inch gives
    // 100 * 72 / (300 * 100) = 0.24.
    zeb::put(pw, "/pscale %ld 72 mul res 100 mul div def\n", r.scale);
    // The margin turned from dots into points: 150 dots at 300 an inch are 36 points.
    zeb::put(pw, "/pmargin %ld 72 mul res div def\n", r.margin);
    // No line end follows: the prolog's text comes next, and its leading "%" ends the word "def"
    // by itself.
    zeb::put(pw, "/portrait %s def", r.sideways != 0 ? "false" : "true");
}

// The prolog file's name: string 9152 when the resources have it, else the default.
void choose_prolog(zeb::PrintWindow& pw)
{
    if (pw.prolog_name[0] != '\0')
        return;
    char name[zeb::kPrologNameSize];
    // A negative result and an empty string both lead to the default name.
    if (zebvi_res_find_str(kPrologNameString, name, sizeof name) >= 0 && name[0] != '\0')
        copy_field(pw.prolog_name, name);
    else
        copy_field(pw.prolog_name, kDefaultProlog);
}

// Writes header and prologue around the prolog file's text; false, with the user told why,
// when the prolog is missing or not one of ours.
bool write_prologue(zeb::PrintWindow& pw, const char* title)
{
    choose_prolog(pw);
    // The prolog is opened and checked before write_header runs, so a failure here leaves nothing
    // written to the document.
    FILE* prolog = zebvi_fpath_open(pw.prolog_name);
    if (prolog == nullptr) {
        zeb::post_print_error(kNoProlog);
        return false;
    }
    char block[kBlock];
    std::size_t got = std::fread(block, 1, sizeof block, prolog);
    // The length test comes first, as a shorter read would leave part of the compared bytes unset.
    // An empty file fails here with got at 0.
    if (got < kPrologMark.size() || std::string_view(block, kPrologMark.size()) != kPrologMark) {
        std::fclose(prolog);
        zeb::post_print_error(kBadProlog);
        return false;
    }
    write_header(pw, title);
    // The first pass writes the block already read for the check; the file is not rewound.
    while (got > 0) {
        std::fwrite(block, 1, got, pw.file);
        got = std::fread(block, 1, sizeof block, prolog);
    }
    std::fclose(prolog);
    zeb::put(pw, "end %%PROLOGUE\n");
    zeb::put(pw, "%%%%EndProlog\n");
    // The dictionary was closed after the prolog's definitions and is opened again for the pages
    // to find them. The "end" in write_trailer matches this one.
    zeb::put(pw, "PROLOGUE begin\n");
    // From here on writes() holds, so pages, figures and the trailer may go to the file.
    pw.flags |= zeb::kPrologueWritten;
    return true;
}

// Also serves records that zebvi_pr_new_print_window could not finish. It does not close the file,
// so a caller with an open one must close it first.
void free_record(zeb::PrintWindow* pw)
{
    for (short i = 0; i < pw->fonts_used; ++i) {
        zebv_mem_free(pw->fonts[i].name);
        zebv_mem_free(pw->fonts[i].metrics);
    }
    zebv_mem_free(pw->fonts);
    // The print record may meanwhile point to a newer print window, whose link must survive.
    if (pw->print_record != nullptr && pw->print_record->print_window == pw)
        pw->print_record->print_window = nullptr;
    if (pw->font != nullptr)
        zebv_font_destroy(pw->font);
    Documents& d = documents.get();
    if (d.current == pw)
        d.current = nullptr;
    // The record leaves the live list before its memory goes, so that live_print_window turns down
    // a pointer somebody kept.
    zeb::live::remove(pw);
    pw->magic = 0;
    zebv_mem_free(pw);
}

void write_trailer(zeb::PrintWindow& pw)
{
    zeb::put(pw, "%%%%Trailer\n");
    bool listed = false;
    for (short i = 0; i < pw.fonts_used; ++i) {
        if (pw.fonts[i].name == nullptr || pw.fonts[i].name[0] == '\0')
            continue;
        // The heading waits for the first named font, so a document without one gets no font list
        // at all.
        if (!listed)
            zeb::put(pw, "%%%%DocumentFonts:\n");
        listed = true;
        zeb::put(pw, "%%%%+ %s\n", pw.fonts[i].name);
    }
    zeb::put(pw, "%%%%Pages: %d\n", pw.pages);
    zeb::put(pw, "end %%PROLOGUE\n");
    zeb::put(pw, "%%%% End of PostScript file\n");
}

void spool(const char* path)
{
    // Without a command the finished file simply stays at its path.
    if (wox_print_command == nullptr)
        return;
    std::array<char, zeb::kCommandSize> command{};
    if (!zeb::build_print_command(wox_print_command, path, command)) {
        ZEB_REPORT_S(nullptr, SEV_ERROR, kCannotWriteFile, path);
        return;
    }
    // The command is the user's choice and goes to the shell by design; its status is the
    // printer's business.
    [[maybe_unused]] const int status = std::system(command.data());  // NOLINT(cert-env33-c)
}

zeb::PrintWindow* page_window(PRINT_REC* r)
{
    // The link in the print record is checked against the live list before anyone uses it.
    return r != nullptr ? zeb::live_print_window(r->print_window) : nullptr;
}

}  // namespace

namespace zeb {

PrintWindow* live_print_window(void* p)
{
    auto* pw = static_cast<PrintWindow*>(p);
    // The list is asked first: the magic may be read only once the memory is known to belong to a
    // live record.
    if (!live::contains(pw, live::Kind::print_window) || pw->magic != kPrintWindowMagic)
        return nullptr;
    return pw;
}

PrintWindow* current_print_window()
{
    return documents->current;
}

void put(PrintWindow& pw, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(pw.file, format, arguments);
    va_end(arguments);
}

// Maps 0 to 255 onto thousandths: 128 gives 128000 / 255 = 501, so ".501", and 1 gives ".003" with
// its zeros kept. The two ends return literals and leave the buffer untouched, so callers must use
// the returned pointer.
const char* fract(unsigned component, char (&buffer)[8])
{
    if (component == 0)
        return "0";
    if (component >= 255)
        return "1";
    std::snprintf(buffer, sizeof buffer, ".%.3ld", static_cast<long>(component) * 1000 / 255);
    return buffer;
}

// Registers the record, links it to the print record, opens the file and writes the prologue; only
// then does the record become the current one. A failure on the way undoes these steps and returns
// NULL, with the earlier current window still in place.
PrintWindow* zebvi_pr_new_print_window(WINDOW win, PRINT_REC* r, const char* title,
                                       const char* file_name)
{
    ZEB_REQUIRE(valid_print_record(r), 0x34E67C, nullptr);
    auto* pw = static_cast<PrintWindow*>(zebv_mem_zalloc(sizeof(PrintWindow)));
    if (pw == nullptr || !live::add(pw, live::Kind::print_window)) {
        zebv_mem_free(pw);
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return nullptr;
    }
    r->print_window = pw;
    pw->magic = kPrintWindowMagic;
    pw->print_record = r;
    // The zeroed memory would otherwise name entry 0 of a font list that is still empty.
    pw->current_font = -1;
    pw->tools = default_print_tools();
    pw->clip = RECT{0, 0, 0x7FFF, 0x7FFF};
    pw->page =
        RECT{0, 0, static_cast<short>(r->printable_height), static_cast<short>(r->printable_width)};

    const char* path =
        file_name != nullptr && file_name[0] != '\0' ? file_name : temporary_print_name();
    // The path is copied first and the file opened under that copy, so the record's path is the
    // one later removed or printed. The file opens only if the whole path fitted.
    if (path == nullptr || !copy_field(pw->path, path) ||
        (pw->file = std::fopen(pw->path, "w")) == nullptr) {
        ZEB_REPORT_S(nullptr, SEV_ERROR, kCannotWriteFile, path != nullptr ? path : "");
        free_record(pw);
        return nullptr;
    }
    pw->flags = kFileOpen;
    if (!write_prologue(*pw, title)) {
        // A file without a prologue is no use to anyone: it is closed, then removed while the
        // record still holds its path.
        std::fclose(pw->file);
        std::remove(pw->path);
        free_record(pw);
        return nullptr;
    }
    documents->current = pw;
    pw->font = zebv_font_create();
    if (pw->font != nullptr) {
        zebv_font_set_win(pw->font, win);
        // Given the record's own font, zebvi_pr_set_font skips the copying but still enters the
        // name in the font list and writes the font line.
        zebvi_pr_set_font(pw, pw->font);
    }
    return pw;
}

void zebvi_pr_close_print_window(PrintWindow* p)
{
    PrintWindow* pw = live_print_window(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E682);
    if ((pw->flags & kFileOpen) != 0) {
        if (writes(*pw))
            write_trailer(*pw);
        // The stream's error mark must be read before fclose ends the stream. fclose itself writes
        // out what is still buffered and can fail in turn, so the file is printed only when both
        // succeed.
        const bool written = std::ferror(pw->file) == 0;
        const bool closed = std::fclose(pw->file) == 0;
        pw->flags &= ~kFileOpen;
        if (written && closed)
            spool(pw->path);
        else
            ZEB_REPORT_S(nullptr, SEV_ERROR, kCannotWriteFile, pw->path);
    }
    // The record goes even when writing failed; the caller's pointer is dead after this call.
    free_record(pw);
}

BOOLEAN zebvi_pr_start_page(PRINT_REC* r)
{
    ZEB_REQUIRE(valid_print_record(r), 0x34E680, FALSE);
    PrintWindow* pw = page_window(r);
    ZEB_REQUIRE(pw != nullptr, 0x34E681, FALSE);
    if (!writes(*pw))
        return FALSE;
    // Dots to points, multiplied before the division to keep precision: 2550 dots at 300 an inch
    // give 612.
    const long w = r->page_width * 72 / r->resolution;
    const long h = r->page_height * 72 / r->resolution;
    // The height that scaling leaves free, in hundredths of a point; the PostScript divides by
    // 100. Scale 80 on 792 points gives 20 * 792 = 15840, or 158.4 points.
    const long shift = (100 - r->scale) * h;
    ++pw->pages;
    put(*pw, "%%%%Page: %d %d\n", pw->pages, pw->pages);
    put(*pw, "languagelevel 2 eq {\n");
    // Width and height of a sideways page are those of the turned page, so they are swapped back
    // for the paper: 792 by 612 asks for [612 792].
    put(*pw, "\t2 dict begin /PageSize [%ld %ld] def\n\tcurrentdict end setpagedevice\n} if\n",
        r->sideways != 0 ? h : w, r->sideways != 0 ? w : h);
    if (r->sideways == 0) {
        // The stack work leaves pmargin as x and shift / 100 - pmargin as y. With a margin of 36
        // and a shift of 15840 the origin moves to 36, 122.4, which keeps a reduced page at the
        // top.
        put(*pw, "pmargin dup %ld 100 div exch sub translate\n", shift);
    } else {
        // After this turn x runs down the paper, so the origin must go back by the page width to
        // start at the top edge.
        put(*pw, "270 rotate\n");
        put(*pw, "pmargin %ld sub %ld 100 div pmargin sub translate\n", w, shift);
    }
    put(*pw, "pscale dup scale\n");
    // Matched by the grestore in zebvi_pr_finish_page; tools and font set after it last for this
    // page.
    put(*pw, "gsave\n");
    write_tools(*pw);
    // The last page's end restored the font away with the rest of its state.
    write_current_font(*pw);
    // Lets zebvi_pr_next_band hand out the rectangle once for the new page.
    pw->band_given = 0;
    return TRUE;
}

BOOLEAN zebvi_pr_finish_page(PRINT_REC* r)
{
    ZEB_REQUIRE(valid_print_record(r), 0x34E67E, FALSE);
    PrintWindow* pw = page_window(r);
    ZEB_REQUIRE(pw != nullptr, 0x34E683, FALSE);
    if (!writes(*pw))
        return FALSE;
    put(*pw, "grestore\nshowpage\n%%%%PageTrailer\n%% End of page %d\n", pw->pages);
    return TRUE;
}

RECT* zebvi_pr_next_band()
{
    PrintWindow* pw = live_print_window(documents->current);
    ZEB_REQUIRE(pw != nullptr, 0x34E6A3, nullptr);
    // A loop that draws band by band thus runs once for a page and stops at the NULL.
    if (pw->band_given != 0)
        return nullptr;
    pw->band_given = 1;
    // Points into the record, so it must not be used after the print window is closed.
    return &pw->page;
}

void zebvi_pr_get_client_rect(PrintWindow* p, RECT* rect)
{
    PrintWindow* pw = live_print_window(p);
    ZEB_REQUIRE(pw != nullptr, 0x34E6E7);
    *rect = pw->page;
}

}  // namespace zeb

extern "C" {

ZEB_API char* wox_print_filename = nullptr;
ZEB_API char* wox_print_command = nullptr;

ZEB_API void zebvi_pr_set_prolog_file(void* print_window, const char* name)
{
    zeb::PrintWindow* pw = zeb::live_print_window(print_window);
    ZEB_REQUIRE(pw != nullptr, 0x34E69C);
    if (name != nullptr)
        copy_field(pw->prolog_name, name);
}

}  // extern "C"
