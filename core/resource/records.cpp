// String, raw, font and image resources, and the user data of resources and their entries.
#include <cstdint>

#include "core/resource/fields.h"
#include "zeb/furl.h"

namespace {

using zeb::furl::IndexEntry;
using zeb::furl::Outcome;
using zeb::furl::ResourceBytes;

// The whole resource as a new zero-terminated text.
char* bytes_of(int type, int id, bool missing_is_error)
{
    // On success the caller owns the text and frees it with zebv_mem_free. Its length is not
    // handed back, so bytes after a zero inside the resource are there but don't show in the text.
    IndexEntry entry{};
    if (!zeb::furl::find(type, id, entry)) {
        if (missing_is_error)
            ZEB_REPORT(nullptr, SEV_ERROR, zeb::furl::kNotFound);
        return nullptr;
    }
    // Checked before the allocation, so an entry that fails here is reported as corrupt without
    // memory having been taken for its size.
    if (!zeb::furl::reaches_end(entry)) {
        zeb::furl::report(Outcome::corrupt);
        return nullptr;
    }
    // The extra byte holds the terminator, and the size is widened before one is added. A resource
    // of 5 bytes takes 6, with text[5] zero; an empty one gives an empty text, not null.
    auto* text = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(entry.size) + 1));
    if (text == nullptr) {
        zeb::furl::report(Outcome::no_memory);
        return nullptr;
    }
    ResourceBytes in(entry);
    // A failed read may have filled part of the block, so the block is freed and the caller gets
    // null, never a partial text.
    if (!in.read(text, entry.size)) {
        zebv_mem_free(text);
        zeb::furl::report(Outcome::corrupt);
        return nullptr;
    }
    text[entry.size] = '\0';
    return text;
}

// What a search for user data found.
enum class Search { found, absent, corrupt, no_memory };

// Meant for outcomes other than done: whatever is not no_memory becomes corrupt, and done would
// too. Callers therefore test for done first.
Search failed(Outcome outcome)
{
    return outcome == Outcome::no_memory ? Search::no_memory : Search::corrupt;
}

// Reads a tagged-string list, taking the text of the first entry with the tag.
Search tagged_text(ResourceBytes& in, int tag, char*& text)
{
    std::uint16_t count = 0;
    if (!zeb::furl::read_word(in, count))
        return Search::corrupt;
    for (std::uint16_t i = 0; i < count; ++i) {
        zeb::furl::TagFields f{};
        const Outcome outcome = zeb::furl::decode(in, zeb::furl::kTagLayout, &f);
        if (outcome != Outcome::done)
            return failed(outcome);
        // The tag is cut to the 16 bits that the resource stores, so a tag of 65537 matches a
        // stored 1.
        if (f.tag == static_cast<std::uint16_t>(tag)) {
            const Outcome read = zeb::furl::read_text(in, text);
            return read == Outcome::done ? Search::found : failed(read);
        }
        // The text of an entry with another tag must be stepped over, or the next decode would
        // start inside it.
        if (!zeb::furl::skip_counted(in))
            return Search::corrupt;
    }
    // An empty list also ends here. Absence is a normal result, kept apart from corrupt so that it
    // isn't reported.
    return Search::absent;
}

// Last step of the user data getters: reports a failure once and turns the search into their
// return value. Absent data gives null without a report, so only the report tells it from a
// failure.
char* user_data(Search search, char* text)
{
    if (search == Search::corrupt)
        zeb::furl::report(Outcome::corrupt);
    else if (search == Search::no_memory)
        zeb::furl::report(Outcome::no_memory);
    return search == Search::found ? text : nullptr;
}

// Walks the entries of a window or dialog in stored order. They have no fixed length, so each
// entry before the wanted one has to be decoded and skipped in full to find where the next begins.
char* entry_user_data(int type, int id, int ctl_id, int tag)
{
    IndexEntry entry{};
    if (!zeb::furl::find(type, id, entry))
        return nullptr;
    ResourceBytes in(entry);
    std::uint16_t count = 0;
    if (!zeb::furl::read_word(in, count))
        return user_data(Search::corrupt, nullptr);
    for (std::uint16_t i = 0; i < count; ++i) {
        zeb::furl::EntryFields f{};
        const Outcome outcome = zeb::furl::decode(in, zeb::furl::kEntryScanLayout, &f);
        if (outcome != Outcome::done)
            return user_data(failed(outcome), nullptr);
        // A ctl_id of 0 takes the first entry, whatever its own id is. Other ids are compared as
        // 16 bits, and the first match decides the result, even when its list lacks the tag.
        if (ctl_id == 0 ? i == 0 : f.id == static_cast<std::uint16_t>(ctl_id)) {
            char* text = nullptr;
            const Search search = tagged_text(in, tag, text);
            return user_data(search, text);
        }
        // The order follows the data: the tagged strings come first, then a tail that only text
        // edit entries have. The short circuit keeps the tail from being read when the list before
        // it could not be skipped.
        if (!zeb::furl::skip_tagged(in) ||
            (f.kind == zeb::furl::kTextEditKind &&
             zeb::furl::decode(in, zeb::furl::kTailSkipLayout, &f) != Outcome::done))
            return user_data(Search::corrupt, nullptr);
    }
    // No entry matched. Like an absent tag, this is not reported.
    return nullptr;
}

// Searches the items depth first: an item is compared before its submenu is entered, and the
// submenu before the next item of the same level. All levels read from the one stream in.
Search item_user_data(ResourceBytes& in, int depth, int item_tag, int tag, char*& text)
{
    std::uint16_t count = 0;
    // The limit bounds the recursion when damaged data nests without end. It is tested before the
    // count is read; the outermost menu has depth 0, so a depth equal to kMaxMenuDepth is still
    // accepted.
    if (depth > zeb::furl::kMaxMenuDepth || !zeb::furl::read_word(in, count))
        return Search::corrupt;
    for (std::uint16_t i = 0; i < count; ++i) {
        zeb::furl::ItemFields f{};
        const Outcome outcome = zeb::furl::decode(in, zeb::furl::kItemScanLayout, &f);
        if (outcome != Outcome::done)
            return failed(outcome);
        if (f.tag == static_cast<std::uint16_t>(item_tag))
            return tagged_text(in, tag, text);
        // An item's tagged strings lie between its fields and its submenu, so they are skipped
        // before the submenu flag is looked at.
        if (!zeb::furl::skip_tagged(in))
            return Search::corrupt;
        if ((f.flags & zeb::furl::kItemHasSubmenu) != 0) {
            const Search inner = item_user_data(in, depth + 1, item_tag, tag, text);
            if (inner != Search::absent)
                return inner;
        }
    }
    return Search::absent;
}

}  // namespace

extern "C" {

// A missing string is reported as an error, besides giving null.
ZEB_API char* furl_get_string(int id)
{
    return bytes_of(FURL_TYPE_STRING, id, true);
}

// A missing raw resource gives null without a report, so callers can ask for one that may not
// exist.
ZEB_API char* furl_get_raw(int id)
{
    return bytes_of(FURL_TYPE_RAW, id, false);
}

// The strings decoded into the fields pass to the definition by pointer, without a second copy.
// The caller releases the whole with furl_free_font_def.
ZEB_API FURL_FONT_DEF* furl_get_font_def(int id)
{
    IndexEntry entry{};
    if (!zeb::furl::find(FURL_TYPE_FONT, id, entry))
        return nullptr;
    ResourceBytes in(entry);
    zeb::furl::FontFields f{};
    const Outcome outcome = zeb::furl::decode(in, zeb::furl::kFontLayout, &f);
    // Memory is taken only after a good decode, so a null def stands for either failure. The
    // outcome tells them apart below: done means that the allocation failed.
    auto* def = outcome == Outcome::done
                    ? static_cast<FURL_FONT_DEF*>(zebv_mem_zalloc(sizeof(FURL_FONT_DEF)))
                    : nullptr;
    if (def == nullptr) {
        // Until the definition takes them over, only f holds the decoded strings, so they must be
        // freed on both failures.
        zeb::furl::free_texts(zeb::furl::kFontLayout, &f);
        zeb::furl::report(outcome == Outcome::done ? Outcome::no_memory : outcome);
        return nullptr;
    }
    *def = {static_cast<short>(f.size), f.style, f.family, f.native};
    return def;
}

ZEB_API void furl_free_font_def(FURL_FONT_DEF* def)
{
    if (def == nullptr)
        return;
    // The strings go first, since their pointers are read from the structure that is freed last.
    zebv_mem_free(def->family);
    zebv_mem_free(def->native);
    zebv_mem_free(def);
}

ZEB_API FURL_IMAGE_DEF* furl_get_image_def(int id)
{
    IndexEntry entry{};
    if (!zeb::furl::find(FURL_TYPE_IMAGE, id, entry))
        return nullptr;
    ResourceBytes in(entry);
    zeb::furl::ImageFields f{};
    const Outcome outcome = zeb::furl::decode(in, zeb::furl::kImageLayout, &f);
    // Works as in furl_get_font_def: a null def covers a failed decode and failed memory, and the
    // outcome picks the report.
    auto* def = outcome == Outcome::done
                    ? static_cast<FURL_IMAGE_DEF*>(zebv_mem_zalloc(sizeof(FURL_IMAGE_DEF)))
                    : nullptr;
    if (def == nullptr) {
        zeb::furl::free_texts(zeb::furl::kImageLayout, &f);
        zeb::furl::report(outcome == Outcome::done ? Outcome::no_memory : outcome);
        return nullptr;
    }
    *def = {f.flags, f.filename};
    return def;
}

ZEB_API void furl_free_image_def(FURL_IMAGE_DEF* def)
{
    if (def == nullptr)
        return;
    zebv_mem_free(def->filename);
    zebv_mem_free(def);
}

// Gives -1 for a missing image as well as for a corrupt one; only the corrupt one is reported
// here.
ZEB_API long furl_get_image_size(int id)
{
    IndexEntry entry{};
    if (!zeb::furl::find(FURL_TYPE_IMAGE, id, entry))
        return -1;
    ResourceBytes in(entry);
    long size = 0;
    // The size lies behind the scanned fields and the tagged strings, so both are passed first.
    // The variable is only a target for the scan until read_long sets it. A stated size of 100
    // with 80 bytes remaining counts as corrupt.
    if (zeb::furl::decode(in, zeb::furl::kImageScanLayout, &size) != Outcome::done ||
        !zeb::furl::skip_tagged(in) || !zeb::furl::read_long(in, size) || size > in.remaining()) {
        zeb::furl::report(Outcome::corrupt);
        return -1;
    }
    return size;
}

ZEB_API char* furl_get_window_userdata(int win_id, int ctl_id, int tag)
{
    return entry_user_data(FURL_TYPE_WINDOW, win_id, ctl_id, tag);
}

ZEB_API char* furl_get_dialog_userdata(int dlg_id, int ctl_id, int tag)
{
    return entry_user_data(FURL_TYPE_DIALOG, dlg_id, ctl_id, tag);
}

ZEB_API char* furl_get_menu_userdata(int menu_id, int item_tag, int tag)
{
    IndexEntry entry{};
    if (!zeb::furl::find(FURL_TYPE_MENU, menu_id, entry))
        return nullptr;
    ResourceBytes in(entry);
    char* text = nullptr;
    const Search search = item_user_data(in, 0, item_tag, tag, text);
    return user_data(search, text);
}

ZEB_API char* furl_get_image_userdata(int image_id, int tag)
{
    IndexEntry entry{};
    if (!zeb::furl::find(FURL_TYPE_IMAGE, image_id, entry))
        return nullptr;
    ResourceBytes in(entry);
    long unused = 0;
    // The scan is made only to move the stream to the tagged strings; the value it stores is not
    // used.
    if (zeb::furl::decode(in, zeb::furl::kImageScanLayout, &unused) != Outcome::done)
        return user_data(Search::corrupt, nullptr);
    char* text = nullptr;
    const Search search = tagged_text(in, tag, text);
    return user_data(search, text);
}

}  // extern "C"
