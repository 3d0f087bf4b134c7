// Where a channel sits in the pixels of a direct visual.
#pragma once

namespace zeb {

struct ChannelMask {
    int shift;  // trailing zero bits of the mask
    int bits;   // one bits above them
};

// {0, 0} for an empty mask.
constexpr ChannelMask mask_shift_and_bits(unsigned long mask)
{
    ChannelMask m{0, 0};
    if (mask == 0)
        return m;
    while ((mask & 1) == 0) {
        mask >>= 1;
        ++m.shift;
    }
    while ((mask & 1) != 0) {
        mask >>= 1;
        ++m.bits;
    }
    return m;
}

static_assert(mask_shift_and_bits(0xF800).shift == 11 && mask_shift_and_bits(0xF800).bits == 5);
static_assert(mask_shift_and_bits(0x07E0).shift == 5 && mask_shift_and_bits(0x07E0).bits == 6);
static_assert(mask_shift_and_bits(0).bits == 0);

}  // namespace zeb
