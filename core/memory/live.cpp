#include "core/memory/live.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/memory/allocator.h"

namespace zeb::live {
namespace {

struct AddressHash {
    std::size_t operator()(const void* p) const noexcept
    {
        const auto bits = reinterpret_cast<std::uintptr_t>(p);
        return std::hash<std::uintptr_t>{}(bits ^ (bits >> 4));
    }
};

using Set = std::unordered_map<const void*, Kind, AddressHash, std::equal_to<>,
                               Allocator<std::pair<const void* const, Kind>>>;

Set& records_table()
{
    static Set set;
    return set;
}

constinit unsigned long changes = 0;

}  // namespace

bool add(const void* record, Kind kind)
{
    ++changes;
    return try_grow([&] { records_table().insert_or_assign(record, kind); });
}

void remove(const void* record)
{
    ++changes;
    records_table().erase(record);
}

unsigned long generation()
{
    return changes;
}

bool reserve(unsigned long records)
{
    return try_grow([&] { records_table().reserve(records); });
}

bool contains(const void* record, Kind kind)
{
    if (record == nullptr)
        return false;
    const auto found = records_table().find(record);
    return found != records_table().end() && found->second == kind;
}

}  // namespace zeb::live
