/*
 * Answers which entry of a colour table lies nearest to a colour, by a full search, by a map from
 * one table to another, or through a grid of cells worked out in advance. The grid is built by
 * asking for the nearest entry at each cell's centre and then giving entries that no centre chose
 * a place in their own cell. One context keeps the last pair of mapped tables with their map, and
 * the last grid built, so a repeated request costs a comparison. Grids are counted: the context
 * holds one reference and each handle another, and the last to let go frees the memory.
 */
#include "core/palette/color_match.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/module_context.h"

namespace {

using zeb::blue_of;
using zeb::green_of;
using zeb::red_of;

constexpr MSG_ID kTooManyColors = 0x01250005;
// Indices therefore run from 0 to 255 and fit the unsigned char used in Prepared and in the maps.
constexpr int kTableSize = 256;
// Sixteen steps for each of three channels: 16 * 16 * 16.
constexpr int kCellCount = 4096;
// Larger than any distance of 8-bit channels.
constexpr int kFarther = 10000;
constexpr int kCandidateGrowth = 8;

// A colour table entry taken apart once, so that a search compares channels only.
struct Prepared {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
    bool usable;
    // Kept because a candidate list holds only some entries, so a position there says nothing
    // about the table.
    unsigned char index;  // of the entry in its colour table
};

Prepared prepare(COLOR entry, int index)
{
    return Prepared{static_cast<unsigned char>(red_of(entry)),
                    static_cast<unsigned char>(green_of(entry)),
                    static_cast<unsigned char>(blue_of(entry)), zeb::is_usable(entry),
                    static_cast<unsigned char>(index)};
}

// The nearest usable entry, the last of equally near ones; 0 without any. An entry is left
// at its first channel that is already farther than the best so far.
int nearest(int red, int green, int blue, const Prepared* entries, int count)
{
    int best = kFarther;
    int answer = 0;
    for (int i = 0; i < count; ++i) {
        const Prepared& e = entries[i];
        if (!e.usable)
            continue;
        const int dr = std::abs(red - e.red);
        // Only a strictly greater difference rejects, which lets a later equal entry win. For
        // (100, 100, 100), entry 0 at (110, 100, 100) sets best to 10; entry 1 at (100, 90, 105)
        // has differences 0, 10 and 5, passes all three tests and becomes the answer.
        if (dr > best)
            continue;
        const int dg = std::abs(green - e.green);
        if (dg > best)
            continue;
        const int db = std::abs(blue - e.blue);
        if (db > best)
            continue;
        best = std::max({dr, dg, db});
        answer = e.index;
    }
    return answer;
}

int clamped(int count)
{
    return std::clamp(count, 0, kTableSize);
}

// Compares whole COLOR values, so tables that differ only in an unused mark or in the order of
// entries count as different. A count of zero is settled before memcmp, as the pointers may then
// be null.
bool same_table(const COLOR* a, int a_count, const COLOR* b, int b_count)
{
    return a_count == b_count &&
           (a_count == 0 ||
            std::memcmp(a, b, static_cast<std::size_t>(a_count) * sizeof(COLOR)) == 0);
}

// A cell answers an index at once, or names the list of entries that fall into it.
enum class CellKind : unsigned char { index = 1, candidates = 2 };

struct Cell {
    CellKind kind;
    // The table index for CellKind::index, or the position in InverseTable::candidates for
    // CellKind::candidates.
    unsigned short value;
};

using CandidateList = zeb::Vector<Prepared>;

}  // namespace

namespace zeb {

struct InverseTable {
    COLOR colors[kTableSize];  // the colour table it was built for
    int count;
    // The handles, plus one for the context while this is its current table.
    int references;
    Cell cells[kCellCount];
    Vector<CandidateList> candidates;
    // The latest colour asked for and its answer, shared by all handles on the table; a lookup
    // therefore writes to the table.
    COLOR last_color;
    int last_answer;
};

struct ColorItable {
    InverseTable* table;
};

}  // namespace zeb

namespace {

using zeb::InverseTable;

struct ColorTables {
    COLOR source[kTableSize];
    COLOR destination[kTableSize];
    unsigned char map[kTableSize];
    int source_count;  // -1 until the first mapping
    int destination_count;
    InverseTable* current;
};

// Accepts null, as when nothing has been built yet. The destructor is called by hand because build
// constructs the table in raw memory, and it must run before that memory goes back.
void release(InverseTable* table)
{
    if (table == nullptr || --table->references > 0)
        return;
    table->~InverseTable();
    zebv_mem_free(table);
}

void init_tables(ColorTables& tables)
{
    // No clamped count is negative, so the first mapping can never pass for a repeated one.
    tables.source_count = -1;
}

void term_tables(ColorTables& tables)
{
    release(tables.current);
    tables.current = nullptr;
}

constinit zeb::ModuleContext<ColorTables, init_tables, term_tables> color_tables;

// The top four bits of each channel side by side: 0x123456 gives 1 * 256 + 3 * 16 + 5 = 309, which
// is 0x135. centre_of turns that cell back into 0x183858.
int cell_of(COLOR color)
{
    return (red_of(color) >> 4) * 256 + (green_of(color) >> 4) * 16 + (blue_of(color) >> 4);
}

// The colour at the middle of a cell: each channel's nibble followed by 8.
COLOR centre_of(int cell)
{
    const auto c = static_cast<COLOR>(cell);
    return ((c & 0xF00) << 12 | (c & 0x0F0) << 8 | (c & 0x00F) << 4) | 0x080808;
}

// Every entry that no cell centre chose, and that does not repeat an earlier colour, joins the
// candidates of its own cell, so that asking for its exact colour answers it.
bool add_candidates(InverseTable& t, const Prepared* prepared, const bool* chosen)
{
    for (int i = 0; i < t.count; ++i) {
        if (chosen[i] || !prepared[i].usable)
            continue;
        const COLOR rgb = t.colors[i] & 0xFFFFFF;
        bool repeat = false;
        for (int j = 0; j < i && !repeat; ++j)
            repeat = prepared[j].usable && (t.colors[j] & 0xFFFFFF) == rgb;
        if (repeat)
            continue;
        Cell& cell = t.cells[cell_of(rgb)];
        const bool grown = zeb::try_grow([&] {
            // The first entry to join turns the cell into a list. The centre's choice goes in
            // ahead of it, so the cell can still answer that one too; from then on value names the
            // list.
            if (cell.kind == CellKind::index) {
                t.candidates.emplace_back();
                t.candidates.back().reserve(kCandidateGrowth);
                t.candidates.back().push_back(prepared[cell.value]);
                cell = Cell{CellKind::candidates,
                            static_cast<unsigned short>(t.candidates.size() - 1)};
            }
            CandidateList& list = t.candidates[cell.value];
            if (list.size() == list.capacity())
                list.reserve(list.size() + kCandidateGrowth);
            list.push_back(prepared[i]);
        });
        if (!grown)
            return false;
    }
    return true;
}

InverseTable* build(const COLOR* table, int count)
{
    void* block = zebv_mem_alloc(sizeof(InverseTable));
    if (block == nullptr)
        return nullptr;
    auto* t = new (block) InverseTable{};
    // The count and colours are copied because later requests are compared with them, when the
    // caller's table may have changed.
    t->count = count;
    std::copy(table, table + count, t->colors);
    // This reference belongs to the context; on failure below, release drops it and so frees the
    // unfinished table.
    t->references = 1;

    Prepared prepared[kTableSize];
    bool chosen[kTableSize] = {};
    for (int i = 0; i < count; ++i)
        prepared[i] = prepare(table[i], i);
    for (int c = 0; c < kCellCount; ++c) {
        const COLOR centre = centre_of(c);
        const int index =
            nearest(red_of(centre), green_of(centre), blue_of(centre), prepared, count);
        t->cells[c] = Cell{CellKind::index, static_cast<unsigned short>(index)};
        // With no usable entry the index is 0, which stays inside the array even for an empty
        // table.
        chosen[index] = true;
    }
    if (!add_candidates(*t, prepared, chosen)) {
        release(t);
        return nullptr;
    }
    // Sets the remembered pair before any lookup. Left zeroed, it would answer colour 0 with index
    // 0 without looking at a cell.
    t->last_color = COLOR_WHITE & 0xFFFFFF;
    t->last_answer = zeb::zebvi_color_to_pix8(COLOR_WHITE, table, count);
    return t;
}

zeb::ColorItable* new_handle(InverseTable* table)
{
    auto* handle = static_cast<zeb::ColorItable*>(zebv_mem_alloc(sizeof(zeb::ColorItable)));
    if (handle == nullptr)
        return nullptr;
    handle->table = table;
    // Counted only once the handle exists, so a failed allocation leaves the count as it was.
    ++table->references;
    return handle;
}

}  // namespace

namespace zeb {

// For 0x102030 and 0x142820 the differences are 4, 8 and 16, so the distance is 16.
int color_distance(COLOR a, COLOR b)
{
    return std::max({std::abs(red_of(a) - red_of(b)), std::abs(green_of(a) - green_of(b)),
                     std::abs(blue_of(a) - blue_of(b))});
}

int zebvi_color_to_pix8(COLOR color, const COLOR* table, int count)
{
    int best = kFarther;
    int answer = 0;
    for (int i = 0; table != nullptr && i < count; ++i) {
        if (!is_usable(table[i]))
            continue;
        const int distance = color_distance(color, table[i]);
        // Strictly less keeps the first of equally near entries, where nearest keeps the last.
        if (distance < best) {
            best = distance;
            answer = i;
        }
    }
    return answer;
}

void zebvi_map_clut(const COLOR* source, int source_count, const COLOR* destination,
                    int destination_count, unsigned char* map)
{
    ColorTables& memory = color_tables.get();
    source_count = source != nullptr ? clamped(source_count) : 0;
    destination_count = destination != nullptr ? clamped(destination_count) : 0;
    const bool repeated =
        same_table(source, source_count, memory.source, memory.source_count) &&
        same_table(destination, destination_count, memory.destination, memory.destination_count);
    if (!repeated) {
        // Equal tables map each index to itself without a search, so a colour that occurs twice
        // keeps both its indices.
        if (same_table(source, source_count, destination, destination_count)) {
            for (int i = 0; i < source_count; ++i)
                memory.map[i] = static_cast<unsigned char>(i);
        } else {
            Prepared prepared[kTableSize];
            for (int i = 0; i < destination_count; ++i)
                prepared[i] = prepare(destination[i], i);
            for (int i = 0; i < source_count; ++i) {
                if (is_usable(source[i]))
                    memory.map[i] = static_cast<unsigned char>(
                        nearest(red_of(source[i]), green_of(source[i]), blue_of(source[i]),
                                prepared, destination_count));
            }
        }
        std::copy(source, source + source_count, memory.source);
        std::copy(destination, destination + destination_count, memory.destination);
        memory.source_count = source_count;
        memory.destination_count = destination_count;
    }
    // All 256 entries are written whatever the source count, so the caller's map needs room for
    // them.
    std::copy(memory.map, memory.map + kTableSize, map);
}

ColorItable* zebvi_compute_color_itable(const COLOR* table, int count)
{
    if (count > kTableSize) {
        ZEB_REPORT(nullptr, SEV_FATAL, kTooManyColors);
        return nullptr;
    }
    count = table != nullptr ? std::max(count, 0) : 0;
    ColorTables& memory = color_tables.get();
    InverseTable* current = memory.current;
    if (current == nullptr || !same_table(table, count, current->colors, current->count)) {
        // Handles given out earlier keep the old table alive; only the context's share is dropped.
        // The pointer is cleared before build, which may fail, so that it never names a released
        // table.
        release(current);
        memory.current = nullptr;
        current = build(table, count);
        if (current == nullptr)
            return nullptr;
        memory.current = current;
    }
    return new_handle(current);
}

int zebvi_color_to_pix8_itable(COLOR color, ColorItable* handle)
{
    if (handle == nullptr)
        return 0;
    InverseTable& t = *handle->table;
    // The bits above the channels must go, or the comparison with last_color could miss the same
    // colour.
    const COLOR rgb = color & 0xFFFFFF;
    if (rgb == t.last_color)
        return t.last_answer;
    const Cell cell = t.cells[cell_of(rgb)];
    int answer = cell.value;
    if (cell.kind == CellKind::candidates) {
        const CandidateList& list = t.candidates[cell.value];
        answer = nearest(red_of(rgb), green_of(rgb), blue_of(rgb), list.data(),
                         static_cast<int>(list.size()));
    }
    t.last_color = rgb;
    t.last_answer = answer;
    return answer;
}

void zebvi_free_color_itable(ColorItable* handle)
{
    if (handle == nullptr)
        return;
    // The table pointer is read from the handle, so this comes before the handle's memory is
    // freed. A table that is still current survives its last handle through the context's
    // reference.
    release(handle->table);
    zebv_mem_free(handle);
}

}  // namespace zeb
