// The texts of message ids: a cache of recent texts of the message text file, the file itself
// in the start-up directory, the built-in table, and a form that names the id's parts.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/error/frame.h"
#include "core/error/message_text.h"
#include "core/errtxt/builtin_texts.h"
#include "core/errtxt/current_dir.h"
#include "core/errtxt/text_file_line.h"
#include "core/memory/module_context.h"
#include "zeb/errtxt.h"
#include "zeb/fsys.h"

namespace {

constexpr int kCacheSize = 16;
constexpr char kDefaultFileName[] = "ERRCODES.TXT";

struct CacheEntry {
    MSG_ID id;
    char* text;  // the entry's slot, which it keeps when entries move
};

// Only texts read from the message text file enter the cache.
struct MessageCache {
    std::FILE* file;  // NULL while not open
    char file_name[256];
    CacheEntry entries[kCacheSize];  // most recently used first
    char slots[kCacheSize][64];
};

void cache_init(MessageCache& cache)
{
    cache.file = nullptr;
    zeb::copy_text(cache.file_name, kDefaultFileName);
    for (int i = 0; i < kCacheSize; ++i) {
        cache.slots[i][0] = '\0';
        cache.entries[i] = {0, cache.slots[i]};
    }
}

constinit zeb::ModuleContext<MessageCache, cache_init> msg_cache;

// Binds the cache; nothing that binding might raise is worth a message box.
MessageCache& bound_cache()
{
    zeb::QuietFrame quiet;
    return msg_cache.get();
}

// The cached text of the id, moved to the front; NULL when the id is not cached.
const char* cached(MessageCache& cache, MSG_ID id)
{
    CacheEntry* const first = cache.entries;
    CacheEntry* const last = first + kCacheSize;
    CacheEntry* const hit =
        std::find_if(first, last, [id](const CacheEntry& e) { return e.id == id; });
    if (hit == last)
        return nullptr;
    std::rotate(first, hit, hit + 1);
    return first->text;
}

// Stores a text read from the file in the slot of the least recently used entry.
const char* remember(MessageCache& cache, MSG_ID id, std::string_view text)
{
    std::rotate(cache.entries, cache.entries + kCacheSize - 1, cache.entries + kCacheSize);
    cache.entries[0].id = id;
    return zeb::copy_text(std::span<char>(cache.entries[0].text, 64), text);
}

// The message text file is looked for in the start-up directory. One that cannot be opened
// is tried again at the next miss.
bool open_file(MessageCache& cache)
{
    if (cache.file != nullptr) {
        // Dropping what the stream has buffered reads the file as it is now.
        std::fflush(cache.file);
        std::rewind(cache.file);
        return true;
    }
    const zeb::ReturnToDirectory back;
    if (!back.remembered())
        return false;
    if (zebk_fsys_set_dir_startup() == FALSE)
        return false;
    cache.file = std::fopen(cache.file_name, "r");
    return cache.file != nullptr;
}

// Reads one line of at most 255 characters; the rest of a longer line is skipped, so that it
// is not taken for a line of its own.
bool read_line(std::FILE* file, char (&line)[256])
{
    if (std::fgets(line, sizeof line, file) == nullptr)
        return false;
    if (std::strchr(line, '\n') == nullptr) {
        int c = 0;
        do {
            c = std::fgetc(file);
        } while (c != '\n' && c != EOF);
    }
    return true;
}

// The text of the first line of the file that names the id, entered into the cache.
const char* from_file(MessageCache& cache, MSG_ID id)
{
    bool opened = false;
    {
        // Changing directories may report its failures; a missing file is no news.
        zeb::QuietFrame quiet;
        opened = open_file(cache);
    }
    if (!opened)
        return nullptr;
    char line[256];
    while (read_line(cache.file, line)) {
        if (zeb::text_line_id(line) != id)
            continue;
        char text[256];
        zeb::TextBuilder out(text);
        zeb::text_line_text(line, out);
        return remember(cache, id, out.view());
    }
    return nullptr;
}

const char* builtin(MSG_ID id)
{
    for (const zeb::BuiltinText& row : zeb::kBuiltinTexts) {
        if (row.id == id)
            return row.text;
    }
    return nullptr;
}

// An id without a text is shown by its parts: facility 1 numbers messages, 0 is standard.
void describe(MSG_ID id, char (&text)[64])
{
    const unsigned long bits = static_cast<unsigned long>(id) & 0xFFFFFFFFUL;
    const int major = static_cast<int>((bits >> 20) & 0xF);
    const int minor = static_cast<int>((bits >> 16) & 0xF);
    const int number = static_cast<int>(bits & 0xFFFF);
    if ((bits & 0x01000000UL) != 0)
        std::snprintf(text, sizeof text, "MSG 0x%08lx [CAT %d/%d NUM %d ]", bits, major, minor,
                      number);
    else
        std::snprintf(text, sizeof text, "MSG 0x%08lx [CAT %d/%d STD %d ]", bits, major, minor,
                      number);
}

}  // namespace

extern "C" {

ZEB_API char* zebv_errtxt_get_text(MSG_ID id, char* buffer, long length)
{
    if (buffer == nullptr || length <= 0)
        return buffer;
    const std::span<char> out(buffer, static_cast<std::size_t>(length));
    buffer[0] = '\0';
    MessageCache& cache = bound_cache();

    const char* text = cached(cache, id);
    if (text == nullptr)
        text = from_file(cache, id);
    if (text == nullptr || text[0] == '\0')
        text = builtin(id);
    if (text != nullptr)
        return zeb::copy_text(out, text);
    char described[64];
    describe(id, described);
    return zeb::copy_text(out, described);
}

ZEB_API void zebv_errtxt_set_filename(const char* name)
{
    MessageCache& cache = bound_cache();
    zeb::copy_text(cache.file_name, name != nullptr ? name : kDefaultFileName);
    if (cache.file != nullptr) {
        std::fclose(cache.file);
        cache.file = nullptr;
    }
    for (CacheEntry& entry : cache.entries) {
        entry.id = 0;
        entry.text[0] = '\0';
    }
}

ZEB_API const char* zebv_errtxt_get_filename(void)
{
    return bound_cache().file_name;
}

}  // extern "C"
