// The XBM reader on arbitrary bytes: recognising them and reading them must end in an image or
// a reported failure.
#include <cstddef>
#include <cstdint>

#include "core/image/readers.h"
#include "fuzz/byte_stream.h"
#include "fuzz/image_check.h"
#include "fuzz/quiet_errors.h"
#include "zeb/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zeb::fuzz::take_messages_quietly();
    const std::span<const std::uint8_t> bytes(data, size);
    {
        const zeb::fuzz::ByteStream stream(bytes);
        if (stream.get() != nullptr)
            zebvi_image_is_xbm(stream.get());
    }
    const zeb::fuzz::ByteStream stream(bytes);
    if (stream.get() != nullptr)
        zeb::fuzz::check_and_destroy(zebv_image_read_xbm(stream.get()));
    return 0;
}
