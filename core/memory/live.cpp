#include "core/memory/live.h"

#include <cstdint>
#include <utility>

#include "core/memory/allocator.h"

namespace zeb::live {
namespace {

// An open-addressing table probed linearly and kept at most half full. Records come and go by
// the thousand (a tree view's nodes), and a table of nodes allocated one per record cost more
// than the records themselves; here adding one writes a slot and allocates only when the
// table doubles, and a look-up mostly reads a single slot.
struct Slot {
    const void* record;  // NULL: free
    Kind kind;
};

constexpr std::size_t kLeastSlots = 64;

struct Table {
    Vector<Slot> slots;  // empty, or a power of two in size
    std::size_t used = 0;
};

Table& records_table()
{
    static Table table;
    return table;
}

constinit unsigned long changes = 0;

// Addresses of records share their low bits and often their high ones: a multiplicative hash
// spreads them over the table.
std::size_t home_of(const void* record, std::size_t slots)
{
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(record));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 32) & (slots - 1);
}

// The slot that holds the record, else the free slot where it would go.
std::size_t probe(const Vector<Slot>& slots, const void* record)
{
    std::size_t i = home_of(record, slots.size());
    while (slots[i].record != nullptr && slots[i].record != record)
        i = (i + 1) & (slots.size() - 1);
    return i;
}

// Makes the table large enough for that many records; the old table stays as it was when
// memory is exhausted.
bool make_room(Table& table, std::size_t records)
{
    if (records > table.slots.max_size() / 2)
        return false;
    std::size_t size = table.slots.empty() ? kLeastSlots : table.slots.size();
    while (size / 2 < records)
        size *= 2;
    if (size == table.slots.size())
        return true;
    Vector<Slot> larger;
    if (!try_grow([&] { larger.assign(size, Slot{nullptr, Kind::window}); }))
        return false;
    for (const Slot& slot : table.slots) {
        if (slot.record != nullptr)
            larger[probe(larger, slot.record)] = slot;
    }
    table.slots = std::move(larger);
    return true;
}

}  // namespace

bool add(const void* record, Kind kind)
{
    ++changes;
    if (record == nullptr)
        return true;
    Table& table = records_table();
    if (!make_room(table, table.used + 1))
        return false;
    Slot& slot = table.slots[probe(table.slots, record)];
    if (slot.record == nullptr)
        ++table.used;
    slot = Slot{record, kind};
    return true;
}

void remove(const void* record)
{
    ++changes;
    Table& table = records_table();
    if (record == nullptr || table.slots.empty())
        return;
    Vector<Slot>& slots = table.slots;
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = probe(slots, record);
    if (slots[hole].record == nullptr)
        return;
    --table.used;
    // Moves back each later record of the run whose home does not lie between the hole and
    // it, so that no probe meets a free slot before its record.
    for (std::size_t i = (hole + 1) & mask; slots[i].record != nullptr; i = (i + 1) & mask) {
        const std::size_t home = home_of(slots[i].record, slots.size());
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            slots[hole] = slots[i];
            hole = i;
        }
    }
    slots[hole].record = nullptr;
}

unsigned long generation()
{
    return changes;
}

bool reserve(unsigned long records)
{
    return make_room(records_table(), records);
}

bool contains(const void* record, Kind kind)
{
    const Table& table = records_table();
    if (record == nullptr || table.slots.empty())
        return false;
    const Slot& slot = table.slots[probe(table.slots, record)];
    return slot.record != nullptr && slot.kind == kind;
}

}  // namespace zeb::live
