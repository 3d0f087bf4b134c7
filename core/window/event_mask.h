// Which event types a 64-bit event mask selects.
#pragma once

namespace zeb {

// The mask bit of an event type; none for a type outside 0 to 63.
constexpr long event_bit(int type)
{
    return type >= 0 && type < 64 ? static_cast<long>(1UL << type) : 0;
}

constexpr bool selects(long mask, int type)
{
    return (mask & event_bit(type)) != 0;
}

}  // namespace zeb
