// Print records: the page of a print job, its paper and orientation.
#include "print/page.h"

#include <array>
#include <cstring>

#include "core/error/frame.h"
#include "core/error/report.h"
#include "core/memory/live.h"
#include "print/document.h"
#include "print/driver.h"
#include "zeb/memory.h"

namespace {

// Keeps the page geometry of print records: creating and destroying them, and working out page and
// printable sizes in dots from paper, orientation, resolution and margin. Whatever changes the
// page size must run update_printable afterwards, because validity and the reported sizes rest on
// the printable fields. The exported calls check the record and their arguments, then hand over to
// the internal setters, which check nothing themselves. A record counts as usable only while it is
// in the live table and carries its magic number.
constexpr MSG_ID kNoMemory = 0x00510000;

// An upright sheet; the sideways flag is applied later, when inches become dots.
struct Paper {
    double width;
    double height;
};

// Letter, legal, A4 and B5, in inches; the page setup dialog's radio buttons follow this order.
constexpr std::array<Paper, 4> kPapers{
    {{8.5, 11.0}, {8.5, 14.0}, {8.3125, 11.6875}, {7.171, 10.126}}};

// An eighth of an inch, exclusive, on either side. An 8.27 by 11.69 sheet is within it of the A4
// entry.
constexpr double kNear = 0.125;

bool near(double a, double b)
{
    return a - b < kNear && b - a < kNear;
}

// Expects the upright size and always finds an entry. A near match wins; otherwise the smallest
// paper that holds the size, and failing that the widest. So 8 by 11.5 matches nothing closely,
// fits legal and A4, and gets A4.
int matching_paper(double width, double height)
{
    for (std::size_t i = 0; i < kPapers.size(); ++i) {
        if (near(kPapers[i].width, width) && near(kPapers[i].height, height))
            return static_cast<int>(i);
    }
    int best = -1;
    for (std::size_t i = 0; i < kPapers.size(); ++i) {
        const Paper& p = kPapers[i];
        if (p.width < width || p.height < height)
            continue;
        // A later paper replaces the best only when it is no larger in both directions, so of two
        // papers that each exceed the other one way the earlier stays.
        if (best < 0 || (p.width <= kPapers[best].width && p.height <= kPapers[best].height))
            best = static_cast<int>(i);
    }
    if (best >= 0)
        return best;
    // Reached when no paper is large enough, as for 17 by 11. Equal widths are decided by height,
    // so legal beats letter here.
    int widest = 0;
    for (std::size_t i = 1; i < kPapers.size(); ++i) {
        const Paper& p = kPapers[i];
        const Paper& w = kPapers[widest];
        if (p.width > w.width || (p.width == w.width && p.height > w.height))
            widest = static_cast<int>(i);
    }
    return widest;
}

}  // namespace

namespace zeb {

// Asks the live table before reading any field, so a pointer to a destroyed record is turned down
// without being followed.
bool valid_print_record(const PRINT_REC* r)
{
    return r != nullptr && live::contains(r, live::Kind::print_record) &&
           r->magic == kPrintRecordMagic && r->resolution != 0 && r->scale > 0 &&
           r->page_width > 0 && r->page_height > 0 && r->margin >= 0 && r->printable_width > 0 &&
           r->printable_height > 0;
}

// The margin comes off both sides: 2550 less twice 75 is 2400. A margin of half the page or more
// leaves nothing printable, and valid_print_record then refuses the record.
void update_printable(PRINT_REC& r)
{
    r.printable_width = r.page_width - 2 * r.margin;
    r.printable_height = r.page_height - 2 * r.margin;
}

BOOLEAN zebvi_pr_set_orient(PRINT_REC* r, BOOLEAN sideways)
{
    const short turned = sideways != 0 ? 1 : 0;
    // Swapping only on a real change makes repeated calls harmless. Non-zero values are first
    // reduced to 1 so that they compare properly with the stored flag.
    if (turned != r->sideways) {
        std::swap(r->page_width, r->page_height);
        update_printable(*r);
    }
    r->sideways = turned;
    return TRUE;
}

// The paper index is only the closest table entry, while the page keeps the size asked for, cut
// down to whole dots. Width and height are those of the upright sheet and change places for a
// sideways record.
BOOLEAN zebvi_pr_set_size(PRINT_REC* r, float width, float height)
{
    r->paper = matching_paper(width, height);
    const long across = static_cast<long>(width * static_cast<float>(r->resolution));
    const long down = static_cast<long>(height * static_cast<float>(r->resolution));
    r->page_width = r->sideways != 0 ? down : across;
    r->page_height = r->sideways != 0 ? across : down;
    update_printable(*r);
    return TRUE;
}

// The index must lie within the table, as it is used unchecked. Unlike zebvi_pr_set_size, the page
// takes the table's own size: A4 at 300 dots an inch becomes 2493 by 3506.
void set_paper(PRINT_REC& r, int paper)
{
    r.paper = paper;
    const Paper& p = kPapers[static_cast<std::size_t>(paper)];
    const long across = static_cast<long>(p.width * r.resolution);
    const long down = static_cast<long>(p.height * r.resolution);
    r.page_width = r.sideways != 0 ? down : across;
    r.page_height = r.sideways != 0 ? across : down;
    update_printable(r);
}

int paper_count()
{
    return static_cast<int>(kPapers.size());
}

// Height comes before width, and the resolution goes out twice. An invalid record yields zeros,
// and NULL out pointers are skipped.
void zebvi_pr_get_print_attrs(PRINT_REC* r, long* height, long* width, long* dpi, long* dpi_again)
{
    const bool valid = valid_print_record(r);
    const long values[] = {valid ? r->printable_height : 0, valid ? r->printable_width : 0,
                           valid ? r->resolution : 0, valid ? r->resolution : 0};
    long* outs[] = {height, width, dpi, dpi_again};
    for (std::size_t i = 0; i < 4; ++i) {
        if (outs[i] != nullptr)
            *outs[i] = values[i];
    }
}

}  // namespace zeb

extern "C" {

ZEB_API PRINT_REC* zebk_print_create(int* size)
{
    // Filled in before allocating, so the caller learns the size even when creation fails.
    if (size != nullptr)
        *size = static_cast<int>(sizeof(PRINT_REC));
    auto* r = static_cast<PRINT_REC*>(zebv_mem_zalloc(sizeof(PRINT_REC)));
    // A record that cannot be entered in the live table would never pass validation, so it is
    // given back at once.
    if (r == nullptr || !zeb::live::add(r, zeb::live::Kind::print_record)) {
        zebv_mem_free(r);
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
        return nullptr;
    }
    r->magic = zeb::kPrintRecordMagic;
    // A quarter of an inch at 300 dots an inch; the page below is letter, 8.5 by 11 inches, which
    // leaves 2400 by 3150 printable.
    r->margin = 75;
    r->page_width = 2550;
    r->page_height = 3300;
    r->resolution = 300;
    r->scale = 100;
    r->arrow_size = 2;
    r->image_mode = 1;
    zeb::update_printable(*r);
    return r;
}

ZEB_API void zebk_print_destroy(PRINT_REC* r)
{
    // Sizes are not asked for, so a record whose page has become unusable can still be destroyed.
    ZEB_REQUIRE(r != nullptr && zeb::live::contains(r, zeb::live::Kind::print_record) &&
                    r->magic == zeb::kPrintRecordMagic,
                0x34E67F);
    // Leaves the live table before the memory is freed, so that the address is no longer taken for
    // a record.
    zeb::live::remove(r);
    r->magic = 0;
    zebv_mem_free(r);
}

ZEB_API BOOLEAN zebk_print_is_valid(PRINT_REC* r)
{
    return zeb::valid_print_record(r) ? TRUE : FALSE;
}

ZEB_API BOOLEAN zebk_print_set_page_orient(PRINT_REC* r, int orientation)
{
    if ((orientation != 0 && orientation != 1) || !zeb::valid_print_record(r))
        return FALSE;
    return zeb::zebvi_pr_set_orient(r, static_cast<BOOLEAN>(orientation));
}

ZEB_API BOOLEAN zebk_print_set_page_size(PRINT_REC* r, double width, double height, int units)
{
    if ((units != 0 && units != 1) || !zeb::valid_print_record(r))
        return FALSE;
    // Units 0 are inches and 1 millimetres. 210 by 297 becomes about 8.2543 by 11.6821, near
    // enough to be taken as A4.
    if (units == 1) {
        // The conversion rounds a millimetre to 0.0394 inch and takes half of it off again.
        width = width * 0.0394 - 0.0197;
        height = height * 0.0394 - 0.0197;
    }
    return zeb::zebvi_pr_set_size(r, static_cast<float>(width), static_cast<float>(height));
}

// Runs the function on the calling thread and returns its answer once it has finished; the error
// frame stands for the whole of that call.
ZEB_API BOOLEAN zebk_print_start_thread(BOOLEAN (*function)(void*), void* data)
{
    if (function == nullptr)
        return FALSE;
    zeb::ErrorFrame frame(nullptr, ERRFRM_KIND_ORDINARY);
    return function(data);
}

// Opening and closing touch nothing in the record; the work of a job is done by the page calls
// below.
ZEB_API BOOLEAN zebk_print_open(PRINT_REC*)
{
    return TRUE;
}

ZEB_API void zebk_print_close(PRINT_REC*) {}

ZEB_API BOOLEAN zebk_print_open_page(PRINT_REC* r)
{
    return zeb::zebvi_pr_start_page(r);
}

ZEB_API BOOLEAN zebk_print_close_page(PRINT_REC* r)
{
    return zeb::zebvi_pr_finish_page(r);
}

ZEB_API RECT* zebk_print_get_next_band(void)
{
    return zeb::zebvi_pr_next_band();
}

}  // extern "C"
