#include "help/runtime/live.h"

#include <algorithm>

#include "core/memory/allocator.h"

namespace zeb::help::live {
namespace {

// Few records live at once (a handle per help file, a state per help window): a list does.
struct Entry {
    const void* record;
    Kind kind;
};

Vector<Entry>& entries()
{
    static Vector<Entry> list;
    return list;
}

}  // namespace

bool add(const void* record, Kind kind)
{
    if (record == nullptr)
        return false;
    remove(record);
    return try_grow([&] { entries().push_back(Entry{record, kind}); });
}

void remove(const void* record)
{
    auto& list = entries();
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.record == record; });
    if (at != list.end())
        list.erase(at);
}

bool contains(const void* record, Kind kind)
{
    if (record == nullptr)
        return false;
    const auto& list = entries();
    return std::any_of(list.begin(), list.end(),
                       [&](const Entry& e) { return e.record == record && e.kind == kind; });
}

}  // namespace zeb::help::live
