// The resource file reader: the header, the paged index and the read cache.
#include "core/resource/reader.h"

#include <algorithm>
#include <cstring>

#include "core/memory/allocator.h"
#include "core/memory/module_context.h"
#include "core/resource/block_stream.h"
#include "core/resource/fields.h"
#include "zeb/furl.h"

namespace {

using zeb::furl::IndexEntry;
using zeb::furl::kIndexEntrySize;

constexpr long kMagic = 0xDEADC0DE;
constexpr int kVersion = 4;
constexpr long kHeaderSize = 12;
// A page of the index holds at most this many entries, 3072 bytes.
constexpr int kPageEntries = 256;
constexpr long kDefaultBudget = 10000;
// Only reads of this range of sizes are worth a block of the cache.
constexpr long kSmallestCached = 16;
constexpr long kLargestCached = 2000;

// The range of keys (type in the high half, id in the low) of one page of the index.
struct PageRange {
    unsigned long first;
    unsigned long last;
    int entries;
};

struct CacheBlock {
    long position;
    long length;
    zeb::MemPtr<unsigned char> data;
};

struct FurlInfo {
    zeb::furl::HeaderFields header;
    R_FILE* stream;
    long stream_size;
    int page_size;
    bool paged;  // the page table is built on the first lookup
    zeb::Vector<PageRange> pages;
    zeb::Vector<IndexEntry> page;  // the resident page's entries
    int resident;                  // -1 for none
    long budget;
    long held;
    long position;
    zeb::Vector<CacheBlock> cache;  // oldest first
};

void close_reader(FurlInfo& info)
{
    r_fclose(info.stream);
    info = FurlInfo{};
    info.resident = -1;
}

void init_furlinfo(FurlInfo& info)
{
    info.resident = -1;
}

constinit zeb::ModuleContext<FurlInfo, init_furlinfo, close_reader> furlinfo;

unsigned long key_of(unsigned long type, unsigned long id)
{
    return (type & 0xFFFF) << 16 | (id & 0xFFFF);
}

// Reads straight from the stream, leaving the reader's position alone.
bool read_stream(FurlInfo& info, long position, void* out, long length)
{
    if (position < 0 || length < 0 || length > info.stream_size - position)
        return false;
    r_fseek(info.stream, position, SEEK_SET);
    return r_fread(out, 1, static_cast<size_t>(length), info.stream) == static_cast<size_t>(length);
}

void drop_oldest(FurlInfo& info, long room)
{
    while (!info.cache.empty() && info.held + room > info.budget) {
        info.held -= info.cache.front().length;
        info.cache.erase(info.cache.begin());
    }
}

const CacheBlock* cached(const FurlInfo& info, long position, long length)
{
    for (const CacheBlock& block : info.cache) {
        if (block.position <= position && position + length <= block.position + block.length)
            return &block;
    }
    return nullptr;
}

// Reads the range into a new newest block when its size is worth it and the budget holds it.
const CacheBlock* load(FurlInfo& info, long position, long length)
{
    if (length < kSmallestCached || length > kLargestCached || length > info.budget)
        return nullptr;
    drop_oldest(info, length);
    zeb::MemPtr<unsigned char> data(
        static_cast<unsigned char*>(zebv_mem_alloc(static_cast<unsigned long>(length))));
    if (data == nullptr || !read_stream(info, position, data.get(), length))
        return nullptr;
    if (!zeb::try_grow([&] { info.cache.push_back({position, length, std::move(data)}); }))
        return nullptr;
    info.held += length;
    return &info.cache.back();
}

bool read_cached(FurlInfo& info, long position, void* out, long length)
{
    const CacheBlock* block = cached(info, position, length);
    if (block == nullptr)
        block = load(info, position, length);
    if (block == nullptr)
        return read_stream(info, position, out, length);
    std::memcpy(out, block->data.get() + (position - block->position),
                static_cast<std::size_t>(length));
    return true;
}

bool read_index_entry(FurlInfo& info, long index, IndexEntry& entry)
{
    unsigned char bytes[kIndexEntrySize];
    const long position = info.header.index_offset + index * static_cast<long>(kIndexEntrySize);
    if (!read_stream(info, position, bytes, sizeof bytes))
        return false;
    zeb::furl::MemoryBytes in(bytes);
    zeb::furl::IndexFields fields{};
    if (zeb::furl::decode(in, zeb::furl::kIndexLayout, &fields) != zeb::furl::Outcome::done)
        return false;
    entry = {fields.id, fields.type, fields.size, fields.offset};
    return true;
}

// An index that cannot be read is reported here, so that no caller takes it for a resource
// that is not there.
bool build_pages(FurlInfo& info)
{
    if (info.paged)
        return true;
    const int count = info.header.count;
    info.page_size = std::min(count, kPageEntries);
    const int page_count = count == 0 ? 0 : (count - 1) / info.page_size + 1;
    zeb::Vector<PageRange> pages;
    if (!zeb::try_grow([&] { pages.reserve(static_cast<std::size_t>(page_count)); })) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kNoMemory);
        return false;
    }
    for (int p = 0; p < page_count; ++p) {
        const int first = p * info.page_size;
        const int entries = std::min(info.page_size, count - first);
        IndexEntry low{};
        IndexEntry high{};
        if (!read_index_entry(info, first, low) ||
            !read_index_entry(info, first + entries - 1, high)) {
            ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kReadFailed);
            return false;
        }
        pages.push_back({key_of(low.type, low.id), key_of(high.type, high.id), entries});
    }
    info.pages = std::move(pages);
    info.paged = true;
    return true;
}

bool make_resident(FurlInfo& info, int p)
{
    if (info.resident == p)
        return true;
    info.resident = -1;
    const int entries = info.pages[static_cast<std::size_t>(p)].entries;
    unsigned char bytes[kPageEntries * kIndexEntrySize];
    const long start = info.header.index_offset +
                       static_cast<long>(p) * kPageEntries * static_cast<long>(kIndexEntrySize);
    const long length = entries * static_cast<long>(kIndexEntrySize);
    if (!read_stream(info, start, bytes, length)) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kReadFailed);
        return false;
    }
    if (!zeb::try_grow([&] { info.page.resize(static_cast<std::size_t>(entries)); })) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kNoMemory);
        return false;
    }
    zeb::furl::MemoryBytes in(std::span(bytes, static_cast<std::size_t>(length)));
    for (IndexEntry& entry : info.page) {
        zeb::furl::IndexFields fields{};
        if (zeb::furl::decode(in, zeb::furl::kIndexLayout, &fields) != zeb::furl::Outcome::done)
            return false;
        entry = {fields.id, fields.type, fields.size, fields.offset};
    }
    info.resident = p;
    return true;
}

// The index names a resource only where the data holds all of it.
bool inside(const FurlInfo& info, const IndexEntry& entry)
{
    return entry.offset <= info.stream_size && entry.size <= info.stream_size - entry.offset;
}

}  // namespace

namespace zeb::furl {

bool is_open()
{
    return furlinfo->stream != nullptr;
}

long tell()
{
    return furlinfo->position;
}

void seek(long position)
{
    furlinfo->position = position;
}

bool read(void* buffer, long length)
{
    FurlInfo& info = furlinfo.get();
    if (info.stream == nullptr || length < 0)
        return false;
    if (length == 0)
        return true;
    if (!read_cached(info, info.position, buffer, length))
        return false;
    info.position += length;
    return true;
}

bool find(int type, int id, IndexEntry& found)
{
    FurlInfo& info = furlinfo.get();
    if (info.stream == nullptr || !build_pages(info))
        return false;
    const unsigned long key =
        key_of(static_cast<unsigned long>(type), static_cast<unsigned long>(id));
    const auto page = std::find_if(info.pages.begin(), info.pages.end(), [&](const PageRange& r) {
        return r.first <= key && key <= r.last;
    });
    if (page == info.pages.end() ||
        !make_resident(info, static_cast<int>(page - info.pages.begin())))
        return false;
    const auto entry = std::find_if(info.page.begin(), info.page.end(), [&](const IndexEntry& e) {
        return key_of(e.type, e.id) == key;
    });
    if (entry == info.page.end())
        return false;
    if (!inside(info, *entry)) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kCorrupted);
        return false;
    }
    found = *entry;
    info.position = entry->offset;
    if (cached(info, entry->offset, entry->size) == nullptr)
        load(info, entry->offset, entry->size);
    return true;
}

bool reaches_end(const IndexEntry& entry)
{
    FurlInfo& info = furlinfo.get();
    unsigned char last = 0;
    return entry.size == 0 || read_cached(info, entry.offset + entry.size - 1, &last, 1);
}

void free_texts(Layout layout, void* record)
{
    auto* base = static_cast<unsigned char*>(record);
    for (const Step& step : layout) {
        if (step.op == Op::end)
            break;
        if (step.op != Op::text)
            continue;
        char* text = nullptr;
        std::memcpy(&text, base + step.offset, sizeof text);
        zebv_mem_free(text);
        text = nullptr;
        std::memcpy(base + step.offset, &text, sizeof text);
    }
}

}  // namespace zeb::furl

extern "C" {

ZEB_API BOOLEAN furl_begin(const char* unused)
{
    FurlInfo& info = furlinfo.get();
    close_reader(info);
    info.stream = r_fopen(unused);
    if (info.stream == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kNoStream);
        return FALSE;
    }
    info.stream_size = zeb::res::stream_size(*info.stream);
    info.budget = kDefaultBudget;

    unsigned char bytes[kHeaderSize];
    zeb::furl::HeaderFields header{};
    zeb::furl::MemoryBytes in(bytes);
    if (!read_stream(info, 0, bytes, sizeof bytes) ||
        zeb::furl::decode(in, zeb::furl::kHeaderLayout, &header) != zeb::furl::Outcome::done) {
        close_reader(info);
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kReadFailed);
        return FALSE;
    }
    const long index_size = header.count * static_cast<long>(kIndexEntrySize);
    if (header.magic != kMagic || header.version != kVersion ||
        header.index_offset > info.stream_size ||
        index_size > info.stream_size - header.index_offset) {
        close_reader(info);
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kCorrupted);
        return FALSE;
    }
    info.header = header;
    return TRUE;
}

ZEB_API void furl_end(void)
{
    close_reader(furlinfo.get());
}

ZEB_API int furl_get_nbr_res(void)
{
    return furlinfo->header.count;
}

ZEB_API int furl_get_version(void)
{
    return furlinfo->header.version;
}

ZEB_API R_FILE* furl_get_fp(void)
{
    return furlinfo->stream;
}

ZEB_API BOOLEAN furl_get_res_idx_info(int index, long* size, int* type, int* id)
{
    FurlInfo& info = furlinfo.get();
    if (info.stream == nullptr || index < 0 || index >= info.header.count || !build_pages(info) ||
        !make_resident(info, index / info.page_size))
        return FALSE;
    const IndexEntry& entry = info.page[static_cast<std::size_t>(index % info.page_size)];
    if (size != nullptr)
        *size = entry.size;
    if (type != nullptr)
        *type = entry.type;
    if (id != nullptr)
        *id = entry.id;
    return TRUE;
}

ZEB_API BOOLEAN furl_find_res(int type, int id)
{
    IndexEntry entry{};
    return zeb::furl::find(type, id, entry) ? TRUE : FALSE;
}

ZEB_API long furl_read_bytes(long length, void* buffer)
{
    if (buffer == nullptr || length <= 0)
        return 0;
    return zeb::furl::read(buffer, length) ? length : 0;
}

ZEB_API void furl_set_cache_size(long budget)
{
    FurlInfo& info = furlinfo.get();
    info.budget = std::max(budget, 0L);
    drop_oldest(info, 0);
}

}  // extern "C"
