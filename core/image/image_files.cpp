// Image files by path and by open FILE, and the reader for a file of unknown type.
#include <cstdio>

#include "core/error/report.h"
#include "core/image/readers.h"
#include "zeb/errmsg.h"
#include "zeb/image.h"

namespace {

constexpr MSG_ID kFailedToAllocateMemory = 0x00510000;
constexpr MSG_ID kFailedToCreate = 0x00520000;
constexpr MSG_ID kFailedToFindFile = 0x01530001;

// The stdio functions as the stream calls them, whatever the library makes of their names.
std::size_t internal_fread(void* buffer, std::size_t size, std::size_t count, FILE* file)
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

iostr* file_stream(FILE* file)
{
    return zebv_iostr_create_fread(file, internal_fread, internal_fgets, internal_fseek,
                                   internal_ftell);
}

// Closes the file when it goes out of scope.
class OpenFile {
public:
    OpenFile(const char* path, const char* mode)
        : file_(path != nullptr ? std::fopen(path, mode) : nullptr)
    {
    }
    ~OpenFile()
    {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    FILE* get() const { return file_; }

private:
    FILE* file_;
};

IMAGE read_from_fp(FILE* file, IMAGE (*reader)(iostr*))
{
    iostr* stream = file != nullptr ? file_stream(file) : nullptr;
    if (stream == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToAllocateMemory);
        return nullptr;
    }
    IMAGE image = reader(stream);
    zebv_iostr_destroy(stream);
    return image;
}

IMAGE read_from_fn(const char* path, const char* mode, IMAGE (*reader)(FILE*))
{
    const OpenFile file(path, mode);
    if (file.get() == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToFindFile);
        return nullptr;
    }
    return reader(file.get());
}

struct FileType {
    BOOLEAN (*recognise)(iostr* stream);
    IMAGE (*read)(const char* path);
};

constexpr FileType kFileTypes[] = {
    {zebvi_image_is_bmp, zebv_image_read_bmp_from_fn},
    {zebvi_image_is_xbm, zebv_image_read_xbm_from_fn},
    {zebvi_image_is_xpm, zebv_image_read_xpm_from_fn},
};

}  // namespace

extern "C" {

ZEB_API IMAGE zebv_image_read(const char* path)
{
    IMAGE (*read)(const char*) = nullptr;
    {
        const OpenFile file(path, "rb");
        if (file.get() == nullptr) {
            ZEB_REPORT(nullptr, SEV_ERROR, kFailedToFindFile);
            return nullptr;
        }
        iostr* stream = file_stream(file.get());
        if (stream == nullptr) {
            ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreate);
            return nullptr;
        }
        for (const FileType& type : kFileTypes) {
            std::rewind(file.get());
            if (type.recognise(stream) != FALSE) {
                read = type.read;
                break;
            }
        }
        zebv_iostr_destroy(stream);
    }
    if (read == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, kFailedToCreate);
        return nullptr;
    }
    return read(path);
}

ZEB_API IMAGE zebv_image_read_bmp_from_fn(const char* path)
{
    return read_from_fn(path, "rb", zebv_image_read_bmp_from_fp);
}

ZEB_API IMAGE zebv_image_read_bmp_from_fp(FILE* file)
{
    return read_from_fp(file, zebv_image_read_bmp);
}

ZEB_API IMAGE zebv_image_read_xbm_from_fn(const char* path)
{
    return read_from_fn(path, "r", zebv_image_read_xbm_from_fp);
}

ZEB_API IMAGE zebv_image_read_xbm_from_fp(FILE* file)
{
    return read_from_fp(file, zebv_image_read_xbm);
}

ZEB_API IMAGE zebv_image_read_xpm_from_fn(const char* path)
{
    return read_from_fn(path, "r", zebv_image_read_xpm_from_fp);
}

ZEB_API IMAGE zebv_image_read_xpm_from_fp(FILE* file)
{
    return read_from_fp(file, zebv_image_read_xpm);
}

ZEB_API IMAGE zebv_image_read_macpict_from_fn(const char* path)
{
    return read_from_fn(path, "rb", zebv_image_read_macpict_from_fp);
}

ZEB_API IMAGE zebv_image_read_macpict_from_fp(FILE* file)
{
    return read_from_fp(file, zebv_image_read_macpict);
}

}  // extern "C"
