// Byte streams under the names of the outside interface library. A file stream made here
// reads and writes through this library's stdio, whatever stdio the toolkit itself uses.
#include <cstdio>

#include "help/wrappers/refusal.h"
#include "zeb/help.h"

namespace {

using namespace zeb::help::wrappers;

// Makes, queries and destroys byte streams over either a stdio FILE or the caller's own callbacks.
// The creators refuse a null FILE or context before they call the toolkit, and pass its result
// through made, which reports a null one. File streams are given pointers to the small stdio
// functions below, so their input and output comes back into this library.
constexpr const char* kSource = "tiostr";

// A stream that could not be made is reported as exhausted memory.
iostr* made(iostr* stream, int line)
{
    // The null is reported but still returned, so the caller must test the result. The line is the
    // creator's own.
    if (stream == nullptr)
        refuse(kSource, line, kFailedToAllocate);
    return stream;
}

// The stdio of this library, for file streams.
size_t internal_fread(void* buffer, size_t size, size_t count, FILE* file)
{
    return std::fread(buffer, size, count, file);
}

char* internal_fgets(char* buffer, int size, FILE* file)
{
    return std::fgets(buffer, size, file);
}

int internal_fseek(FILE* file, long offset, int whence)
{
    return std::fseek(file, offset, whence);
}

long internal_ftell(FILE* file)
{
    return std::ftell(file);
}

size_t internal_fwrite(const void* data, size_t size, size_t count, FILE* file)
{
    return std::fwrite(data, size, count, file);
}

}  // namespace

extern "C" {

ZEB_API iostr* zeb_iostr_create_fread(FILE* file)
{
    const zeb::ApiMark mark("zeb_iostr_create_fread");
    WRAP_CHECK(file != nullptr, kNullHandle, nullptr);
    // Reading takes four functions: block read, line read, seek and tell. A write stream takes
    // only the block write.
    return made(zebv_iostr_create_fread(file, internal_fread, internal_fgets, internal_fseek,
                                        internal_ftell),
                __LINE__);
}

ZEB_API iostr* zeb_iostr_create_fwrite(FILE* file)
{
    const zeb::ApiMark mark("zeb_iostr_create_fwrite");
    WRAP_CHECK(file != nullptr, kNullHandle, nullptr);
    return made(zebv_iostr_create_fwrite(file, internal_fwrite), __LINE__);
}

ZEB_API iostr* zeb_iostr_create_read(void* context, IOSTR_GET_BYTES get_bytes,
                                     IOSTR_NUM_BYTES num_bytes)
{
    const zeb::ApiMark mark("zeb_iostr_create_read");
    // The context must not be null even when the callbacks have no use for it.
    WRAP_CHECK(context != nullptr, kNullHandle, nullptr);
    return made(zebv_iostr_create_read(context, get_bytes, num_bytes), __LINE__);
}

ZEB_API iostr* zeb_iostr_create_write(void* context, IOSTR_PUT_BYTES put_bytes)
{
    const zeb::ApiMark mark("zeb_iostr_create_write");
    WRAP_CHECK(context != nullptr, kNullHandle, nullptr);
    WRAP_CHECK(put_bytes != nullptr, kNullHandle, nullptr);
    return made(zebv_iostr_create_write(context, put_bytes), __LINE__);
}

ZEB_API void* zeb_iostr_get_context(iostr* stream)
{
    const zeb::ApiMark mark("zeb_iostr_get_context");
    // Written out because WRAP_CHECK would send an error, and a null stream is only a warning
    // here.
    if (stream == nullptr) {
        refuse(kSource, __LINE__, kNullHandle, SEV_WARNING);
        return nullptr;
    }
    return zebv_iostr_get_context(stream);
}

ZEB_API void zeb_iostr_destroy(iostr* stream)
{
    const zeb::ApiMark mark("zeb_iostr_destroy");
    // Destroying a null stream gives a warning and does nothing else.
    if (stream == nullptr) {
        refuse(kSource, __LINE__, kNullHandle, SEV_WARNING);
        return;
    }
    zebv_iostr_destroy(stream);
}

}  // extern "C"
