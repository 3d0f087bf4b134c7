// The XPM reader on arbitrary bytes: recognising them and reading them must end in an image
// or a reported failure. The colour keys it takes follow the display's class, which a program
// has once it runs: the bytes are read as on a mono display and as on a colour one.
#include <cstddef>
#include <cstdint>

#include "core/image/readers.h"
#include "fuzz/byte_stream.h"
#include "fuzz/image_check.h"
#include "fuzz/quiet_errors.h"
#include "xm/app/attributes.h"
#include "zeb/attr.h"
#include "zeb/image.h"

namespace {

void read_as(long display_class, std::span<const std::uint8_t> bytes)
{
    zeb::zebxi_set_value_internal(nullptr, ATTR_DISPLAY_CLASS, display_class);
    const zeb::fuzz::ByteStream stream(bytes);
    if (stream.get() != nullptr)
        zeb::fuzz::check_and_destroy(zebv_image_read_xpm(stream.get()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zeb::fuzz::take_messages_quietly();
    zeb::zebxi_init_sys_attr_table();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    {
        const zeb::fuzz::ByteStream stream(bytes);
        if (stream.get() != nullptr)
            zebvi_image_is_xpm(stream.get());
    }
    constexpr long kMono = 0;
    constexpr long kColor = 4;
    read_as(kMono, bytes);
    read_as(kColor, bytes);
    return 0;
}
