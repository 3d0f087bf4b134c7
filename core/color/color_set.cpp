// Colour sets: the colour of each component of a window or control, in an array of pairs that
// always ends with a zero pair.
#include <bit>

#include "zeb/color.h"
#include "zeb/memory.h"

namespace {

// Maintains colour sets and converts between component masks and pair arrays. Each component is
// one bit, and a set's present mask mirrors the components in its array. zebv_color_modify_set
// walks the caller's pairs, finds each component and then removes, recolours or appends it,
// reporting the changed bits.
bool is_one_component(long component)
{
    // Zero and combined values fail: 4 passes, 6 does not.
    return std::has_single_bit(static_cast<unsigned long>(component));
}

int find(const COLOR_SET& set, long component)
{
    for (int i = 0; i < set.count; ++i) {
        if (set.pairs[i].component == component)
            return i;
    }
    return -1;
}

void clear(COLOR_SET& set)
{
    zebv_mem_free(set.pairs);
    set.pairs = nullptr;
    set.count = 0;
    set.capacity = 0;
    set.present = 0;
}

// The last pair fills the gap.
void take_out(COLOR_SET& set, int index)
{
    // The bit is cleared first, while the pair still names its component. Taking the first of A,
    // B, C leaves C, B and the zero pair.
    set.present &= ~set.pairs[index].component;
    --set.count;
    set.pairs[index] = set.pairs[set.count];
    set.pairs[set.count] = COLOR_PAIR{0, 0};
}

// Room is always kept for the terminating pair. False when the array cannot grow.
bool append(COLOR_SET& set, const COLOR_PAIR& pair)
{
    // Capacity goes 0, 2, 4, 8: the second pair already forces 4, because two pairs and the
    // terminator need three places.
    if (set.count + 1 >= set.capacity) {
        const int capacity = set.capacity == 0 ? 2 : set.capacity * 2;
        void* grown =
            zebv_mem_realloc(set.pairs, static_cast<unsigned long>(capacity) * sizeof(COLOR_PAIR));
        if (grown == nullptr)
            return false;
        set.pairs = static_cast<COLOR_PAIR*>(grown);
        set.capacity = static_cast<short>(capacity);
    }
    set.pairs[set.count] = pair;
    ++set.count;
    set.pairs[set.count] = COLOR_PAIR{0, 0};
    set.present |= pair.component;
    return true;
}

}  // namespace

extern "C" {

ZEB_API long zebv_color_convert_types_to_mask(const COLOR_PAIR* pairs)
{
    long mask = 0;
    for (const COLOR_PAIR* p = pairs; p != nullptr && p->component != 0; ++p)
        mask |= p->component;
    return mask;
}

ZEB_API COLOR_PAIR* zebv_color_convert_mask_to_types(long mask)
{
    const auto bits = static_cast<unsigned long>(mask);
    if (bits == 0)
        return nullptr;
    const auto count = static_cast<unsigned long>(std::popcount(bits));
    // The extra zeroed pair is the terminator, and the colours stay 0 for the caller to fill in.
    auto* pairs = static_cast<COLOR_PAIR*>(zebv_mem_zalloc((count + 1) * sizeof(COLOR_PAIR)));
    if (pairs == nullptr)
        return nullptr;
    COLOR_PAIR* next = pairs;
    // Peels off the lowest set bit each time: mask 10 gives components 2 and 8.
    for (unsigned long rest = bits; rest != 0; rest &= rest - 1)
        (next++)->component = static_cast<long>(rest & (0UL - rest));
    return pairs;
}

ZEB_API long zebv_color_modify_set(COLOR_SET* set, const COLOR_PAIR* pairs, BOOLEAN remove)
{
    if (set == nullptr)
        return 0;
    const long held = set->present;
    // A null list empties the whole set and returns the components it held.
    if (pairs == nullptr) {
        clear(*set);
        return held;
    }
    long changed = 0;
    for (const COLOR_PAIR* p = pairs; p->component != 0; ++p) {
        // Combined components and those the set does not allow are skipped and do not show in the
        // result.
        if (!is_one_component(p->component) || (p->component & set->allowed) == 0)
            continue;
        const int index = find(*set, p->component);
        if (index >= 0 && remove != FALSE) {
            take_out(*set, index);
            changed |= p->component;
        } else if (index >= 0 && set->pairs[index].color != p->color) {
            set->pairs[index].color = p->color;
            changed |= p->component;
        } else if (index < 0 && remove == FALSE) {
            // Without room the set cannot be trusted any more: it is emptied.
            if (!append(*set, *p)) {
                clear(*set);
                return held;
            }
            changed |= p->component;
        }
    }
    return changed;
}

}  // extern "C"
