// Pictures made from window dumps of arbitrary bytes, on a private display. The call takes no
// length: a dump is whole by contract, so the target extends the input with zeros to as many
// bytes as its header claims (header, colour entries and pixels, counted here from the raw
// fields) and leaves out inputs that claim more than it will hand over.
#include "native/pixmap/dump.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <X11/Xlib.h>

#include "fuzz/quiet_errors.h"
#include "tests/xm/support/running_toolkit.h"
#include "zeb/pixmap.h"

namespace {

constexpr std::uint64_t kLargestClaim = std::uint64_t{16} << 20;

std::uint32_t field(const std::uint8_t* data, int index, bool swapped)
{
    std::uint32_t value = 0;
    std::memcpy(&value, data + 4 * index, 4);
    return swapped ? __builtin_bswap32(value) : value;
}

// Bytes that the dump's header says the dump has.
std::uint64_t claimed_size(const std::uint8_t* data)
{
    const bool swapped = (data[0] & 1) != 0;
    const std::uint64_t header = field(data, 0, swapped);
    const std::uint64_t format = field(data, 2, swapped);
    const std::uint64_t depth = field(data, 3, swapped);
    const std::uint64_t height = field(data, 5, swapped);
    const std::uint64_t row = field(data, 12, swapped);
    const std::uint64_t colors = field(data, 19, swapped);
    const std::uint64_t planes = format == ZPixmap ? 1 : depth;
    return header + colors * zeb::kDumpColorSize + row * height * planes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zeb::test::ToolkitOptions options;
    options.server.window_manager = false;
    static std::unique_ptr<zeb::test::RunningToolkit> toolkit;
    toolkit = std::make_unique<zeb::test::RunningToolkit>(options);
    zeb::fuzz::take_messages_quietly();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> dump(data, data + size);
    if (dump.size() < zeb::kDumpFixedHeader)
        dump.resize(zeb::kDumpFixedHeader);
    const std::uint64_t claimed = claimed_size(dump.data());
    if (claimed > kLargestClaim)
        return 0;
    if (dump.size() < claimed)
        dump.resize(static_cast<std::size_t>(claimed));
    RECT rect{};
    PICTURE picture = zebk_pict_create(dump.data(), 0, &rect);
    if (picture == nullptr)
        return 0;
    long length = 0;
    if (zebk_pict_lock(picture, &length) != nullptr)
        zebk_pict_unlock(picture);
    zebk_pict_destroy(picture);
    XSync(zeb_display, False);
    return 0;
}
