// The reader of the portable resource data, over data that the input holds whole. The first
// byte picks the block size of the stream, the rest is the data; every resource its index
// lists is decoded by the decoder of its type, its user data looked up, and all freed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/resource/block_stream.h"
#include "fuzz/quiet_errors.h"
#include "zeb/furl.h"
#include "zeb/image.h"
#include "zeb/memory.h"
#include "zeb/res.h"

namespace {

// The input being served and its block size. The fetch callback has no context argument, so both
// must be set before furl_begin.
std::span<const std::uint8_t> resource_data;
long block_size = 1;
constexpr long kFirstBlock = 1;

// Serves the input as numbered blocks behind a text header of total size, first block and block
// size. For 100 bytes in blocks of 64 the header is "100 1 64", block 1 is bytes 0 to 63, block 2
// the last 36, and block 3 starts at 128 and returns FALSE.
BOOLEAN serve(int block, char* buffer, long capacity, long* length)
{
    *length = 0;
    std::string bytes;
    if (block == RES_ID_STREAM_HEADER) {
        bytes = std::to_string(resource_data.size()) + " " + std::to_string(kFirstBlock) + " " +
                std::to_string(block_size);
    } else {
        const std::size_t start =
            static_cast<std::size_t>(block - kFirstBlock) * static_cast<std::size_t>(block_size);
        // A block below 1 makes the unsigned start above meaningless, so the number itself is
        // tested too.
        if (block < kFirstBlock || start >= resource_data.size())
            return FALSE;
        const std::size_t end =
            std::min(start + static_cast<std::size_t>(block_size), resource_data.size());
        bytes.assign(resource_data.begin() + static_cast<long>(start),
                     resource_data.begin() + static_cast<long>(end));
    }
    // One byte is held back for the terminator, which *length does not count; capacity must
    // therefore be at least 1.
    const std::size_t n = std::min(bytes.size(), static_cast<std::size_t>(capacity - 1));
    std::memcpy(buffer, bytes.data(), n);
    buffer[n] = '\0';
    *length = static_cast<long>(n);
    return TRUE;
}

void free_text(char* text)
{
    if (text != nullptr)
        zebv_mem_free(text);
}

// Menus, dialogs, windows and strings are fetched through both the furl and the zebv_res calls, so
// both routes see the same bytes. The id comes from the input's own index, and a type not listed
// here is skipped.
void decode(int type, int id)
{
    switch (type) {
        case FURL_TYPE_MENU:
            zebv_res_free_menu_tree(furl_get_menu(id));
            zebv_res_free_menu_tree(zebv_res_get_menu(id));
            free_text(furl_get_menu_userdata(id, 1, 1));
            break;
        case FURL_TYPE_DIALOG:
            zebv_res_free_win_def(furl_get_dialog(id));
            zebv_res_free_win_def(zebv_res_get_dlg_def(id));
            free_text(furl_get_dialog_userdata(id, 0, 1));
            free_text(furl_get_dialog_userdata(id, 1, 1));
            break;
        case FURL_TYPE_ACCELERATORS:
            if (ACCEL_ENTRY* accels = furl_get_accels(id))
                zebv_mem_free(accels);
            break;
        case FURL_TYPE_STRING: {
            free_text(furl_get_string(id));
            char text[64];
            zebv_res_get_str(id, text, sizeof text);
            break;
        }
        case FURL_TYPE_RAW:
            free_text(furl_get_raw(id));
            break;
        case FURL_TYPE_WINDOW:
            zebv_res_free_win_def(furl_get_window(id));
            zebv_res_free_win_def(zebv_res_get_win_def(id));
            free_text(furl_get_window_userdata(id, 0, 1));
            free_text(furl_get_window_userdata(id, 1, 1));
            break;
        case FURL_TYPE_FONT:
            furl_free_font_def(furl_get_font_def(id));
            break;
        case FURL_TYPE_IMAGE: {
            FURL_IMAGE_DEF* def = furl_get_image_def(id);
            // An external image names a file; the fuzzer opens none.
            const bool internal = def != nullptr && (def->flags & FURL_IMAGE_EXTERNAL) == 0;
            // The flags were read into internal beforehand, because def is gone after this call.
            furl_free_image_def(def);
            free_text(furl_get_image_userdata(id, 1));
            furl_get_image_size(id);
            if (internal)
                zebv_image_destroy(zebv_res_get_image(id));
            break;
        }
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    zeb::fuzz::take_messages_quietly();
    // The remainder picks the entry: a first byte of 8 gives 8 % 5 = 3, a block size of 500.
    constexpr long kBlockSizes[] = {1, 7, 64, 500, 4000};
    block_size = kBlockSizes[data[0] % std::size(kBlockSizes)];
    resource_data = std::span<const std::uint8_t>(data + 1, size - 1);
    // The earlier fetch is put back before returning, since serve reads through a span of input
    // that is only valid during this call.
    const zeb::res::BlockFetch previous = zeb::res::set_block_fetch(serve);
    if (furl_begin(nullptr) != FALSE) {
        // The count comes from the input, so the cap bounds the work for one input; a negative
        // count runs no iteration.
        const int count = std::min(furl_get_nbr_res(), 64);
        for (int i = 0; i < count; ++i) {
            long length = 0;
            int type = 0;
            int id = 0;
            if (furl_get_res_idx_info(i, &length, &type, &id) != FALSE)
                decode(type, id);
        }
        furl_end();
    }
    zeb::res::set_block_fetch(previous);
    return 0;
}
