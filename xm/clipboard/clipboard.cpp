// Copying and pasting through the Motif clipboard, the PRIMARY selection or both.
#include "xm/clipboard/clipboard.h"

#include <climits>
#include <cstring>

#include <X11/Xatom.h>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/memory/module_context.h"
#include "xm/clipboard/motif_clipboard.h"
#include "xm/clipboard/picture_handle.h"
#include "xm/clipboard/selection.h"
#include "zeb/attr.h"
#include "zeb/cb.h"
#include "zeb/memory.h"
#include "zeb/pixmap.h"

namespace {

namespace motif = zeb::motif_clipboard;
using zeb::selection::Item;
using zeb::selection::State;

constexpr MSG_ID kFormatNotRegistered = 0x0024EA64;
constexpr MSG_ID kFormatAtomFailed = 0x0052EA64;
constexpr MSG_ID kCloseFailed = 0x0057EA65;

constexpr const char* kTextFormat = "STRING";
constexpr const char* kPictureFormat = "PIXMAP";

struct Clipboard {
    bool open;
    bool for_writing;
    bool closing;
    long copy_id;  // of the Motif copy in progress
    void* put_buffer;
    long put_size;
    void* get_buffer;               // what the last get answered, when it is not an item's
    zeb::HandleWords held_picture;  // the data of the selection's picture item
    PICTURE last_put;  // a handle that comes back names a picture only when it is this one
};

void free_buffer(void*& buffer)
{
    zebv_mem_free(buffer);
    buffer = nullptr;
}

void term_clipboard(Clipboard& c)
{
    free_buffer(c.put_buffer);
    free_buffer(c.get_buffer);
}

constinit zeb::ModuleContext<Clipboard, nullptr, term_clipboard> clipboard;

struct Mode {
    bool motif;      // the Motif clipboard carries the data
    bool selection;  // PRIMARY is claimed and read
};

Mode current_mode()
{
    switch (zebk_vobj_get_attr(nullptr, ATTR_CB_MODE)) {
        case 1:
            return {false, true};
        case 2:
            return {true, true};
        default:
            return {true, false};
    }
}

bool known_kind(int kind)
{
    return kind == CB_TEXT || kind == CB_PICT || kind == CB_APPL;
}

// The Motif clipboard's name of the kind's format. An application format is registered as
// 8 bits wide at every use; when Motif knows it otherwise, the name still serves.
const char* motif_format(int kind, const char* name)
{
    if (kind == CB_TEXT)
        return kTextFormat;
    if (kind == CB_PICT)
        return kPictureFormat;
    if (!motif::register_format(motif::place(), name))
        ZEB_REPORT(nullptr, SEV_ERROR, kFormatNotRegistered);
    return name;
}

// The selection target of the kind; None after a report when the name cannot be interned.
Atom target_of(const State& s, int kind, const char* name)
{
    if (kind == CB_TEXT)
        return XA_STRING;
    if (kind == CB_PICT)
        return XA_PIXMAP;
    const Atom atom = XInternAtom(s.display, name, False);
    if (atom == None)
        ZEB_REPORT(nullptr, SEV_ERROR, kFormatAtomFailed);
    return atom;
}

void free_reply(void* data)
{
    XFree(data);
}

void release_put_buffer(Clipboard& c)
{
    free_buffer(c.put_buffer);
    c.put_size = 0;
}

bool put_buffer_holds(const Clipboard& c, long length)
{
    return length >= 0 && length <= c.put_size && (length == 0 || c.put_buffer != nullptr);
}

// The window dump of the picture a handle names, in a new get buffer. A handle names a
// picture only in the process that put it, and only while that picture lives.
void* picture_dump(Clipboard& c, PICTURE handle, long* length)
{
    if (handle == nullptr || handle != c.last_put || zebk_pict_is_valid(handle) == FALSE)
        return nullptr;
    long size = 0;
    const void* dump = zebk_pict_lock(handle, &size);
    if (dump == nullptr)
        return nullptr;
    void* copy = size > 0 ? zebv_mem_alloc(static_cast<unsigned long>(size)) : nullptr;
    if (copy != nullptr) {
        std::memcpy(copy, dump, static_cast<std::size_t>(size));
        c.get_buffer = copy;
        *length = size;
    }
    zebk_pict_unlock(handle);
    return copy;
}

BOOLEAN put_selection(Clipboard& c, int kind, const char* name, long length, void* data)
{
    State* s = zeb::selection::state();
    if (s == nullptr || !zeb::selection::owns_primary(*s))
        return FALSE;
    if (kind != CB_PICT && !put_buffer_holds(c, length))
        return FALSE;
    const Atom target = target_of(*s, kind, name);
    Item* item = target != None ? zeb::selection::item_for(*s, target) : nullptr;
    if (item == nullptr)
        return FALSE;
    if (kind == CB_PICT) {
        auto* const picture = static_cast<PICTURE>(data);
        c.held_picture = zeb::handle_words(picture);
        c.last_put = picture;
        zeb::selection::hold(*item, c.held_picture.data(), 8, 32, nullptr);
        return TRUE;
    }
    // The item takes the buffer over.
    zeb::selection::hold(*item, c.put_buffer, length, 8, zebv_mem_free);
    c.put_buffer = nullptr;
    c.put_size = 0;
    return TRUE;
}

BOOLEAN put_motif(Clipboard& c, int kind, const char* name, long length, void* data)
{
    const motif::Place place = motif::place();
    if (kind == CB_PICT) {
        auto* const picture = static_cast<PICTURE>(data);
        const zeb::HandleWords words = zeb::handle_words(picture);
        c.last_put = picture;
        return motif::copy(place, c.copy_id, kPictureFormat, words.data(), sizeof words, kind)
                   ? TRUE
                   : FALSE;
    }
    ZEB_REQUIRE(data == nullptr, 0x0034EA77, FALSE);
    if (!put_buffer_holds(c, length))
        return FALSE;
    const char* format = motif_format(kind, name);
    return motif::copy(place, c.copy_id, format, c.put_buffer, static_cast<unsigned long>(length),
                       kind)
               ? TRUE
               : FALSE;
}

// The data of the target from the selection: this process's own while it owns PRIMARY, else
// the current owner's answer, which the item keeps.
void* get_selection(Clipboard& c, State& s, int kind, const char* name, long* length)
{
    const Atom target = target_of(s, kind, name);
    if (target == None || zeb::selection::item_for(s, target) == nullptr)
        return nullptr;
    if (!zeb::selection::owns_primary(s)) {
        const zeb::selection::Reply reply = zeb::selection::request(s, target);
        // Events were dispatched meanwhile, and an item may have been added.
        Item* item = zeb::selection::item_for(s, target);
        if (item == nullptr) {
            XFree(reply.data);
            return nullptr;
        }
        zeb::selection::hold(*item, reply.data, reply.length, reply.format, free_reply);
    }
    const Item& item = *zeb::selection::item_for(s, target);
    if (item.data == nullptr)
        return nullptr;
    if (kind == CB_PICT) {
        // Another client may answer with anything, xclip with its text.
        if (item.format != 32 || item.length < 8)
            return nullptr;
        return picture_dump(c, zeb::handle_from_words(item.data), length);
    }
    *length = item.length;
    return item.data;
}

void* get_motif(Clipboard& c, int kind, const char* name, long* length)
{
    const motif::Place place = motif::place();
    const char* format = motif_format(kind, name);
    const unsigned long inquired = motif::length_of(place, format);
    if (inquired == 0 || inquired > LONG_MAX)
        return nullptr;
    if (kind == CB_PICT && inquired < sizeof(zeb::HandleWords))
        return nullptr;
    zeb::MemPtr<void> buffer(zebv_mem_alloc(inquired));
    if (buffer == nullptr)
        return nullptr;
    // The owner of the data is another client, which may answer the retrieval otherwise than
    // it answered the inquiry.
    unsigned long received = 0;
    if (!motif::retrieve(place, format, buffer.get(), inquired, received) || received != inquired)
        return nullptr;
    if (kind == CB_PICT)
        return picture_dump(c, zeb::handle_from_words(buffer.get()), length);
    c.get_buffer = buffer.release();
    *length = static_cast<long>(inquired);
    return c.get_buffer;
}

long selection_length(State& s, int kind, const char* name)
{
    const Atom target = target_of(s, kind, name);
    const Item* item = target != None ? zeb::selection::item_for(s, target) : nullptr;
    if (item == nullptr)
        return 0;
    if (zeb::selection::owns_primary(s))
        return item->data != nullptr ? item->length : 0;
    const zeb::selection::Reply reply = zeb::selection::request(s, target);
    XFree(reply.data);
    return reply.length;
}

}  // namespace

namespace zeb {

void zebxi_cb_forget_picture(PICTURE picture)
{
    Clipboard& c = clipboard.get();
    if (c.last_put == picture)
        c.last_put = nullptr;
}

}  // namespace zeb

extern "C" {

ZEB_API BOOLEAN zebk_cb_open(BOOLEAN for_writing)
{
    Clipboard& c = clipboard.get();
    ZEB_REQUIRE(!c.open, 0x0034EA75, FALSE);
    const Mode mode = current_mode();
    const motif::Place place = motif::place();
    if (mode.motif) {
        const bool started =
            for_writing != FALSE ? motif::start_copy(place, c.copy_id) : motif::lock(place);
        if (!started)
            return FALSE;
    }
    if (mode.selection) {
        State* s = zeb::selection::state();
        if (s == nullptr)
            return FALSE;
        if (for_writing != FALSE) {
            zeb::selection::clear_all(*s);
            // Without PRIMARY, mode 2 still copies to the Motif clipboard.
            if (!zeb::selection::claim(*s) && !mode.motif)
                return FALSE;
        }
    }
    free_buffer(c.get_buffer);
    c.open = true;
    c.for_writing = for_writing != FALSE;
    return TRUE;
}

ZEB_API BOOLEAN zebk_cb_close(void)
{
    Clipboard& c = clipboard.get();
    // A message box below may run events that close the clipboard again.
    if (c.closing)
        return TRUE;
    c.closing = true;
    free_buffer(c.get_buffer);
    release_put_buffer(c);
    BOOLEAN result = TRUE;
    if (current_mode().motif && c.open) {
        const motif::Place place = motif::place();
        const bool ended = c.for_writing ? motif::end_copy(place, c.copy_id) : motif::unlock(place);
        if (!ended) {
            ZEB_REPORT(nullptr, SEV_ERROR, kCloseFailed);
            result = FALSE;
        }
    }
    c.open = false;
    c.for_writing = false;
    c.closing = false;
    return result;
}

ZEB_API void* zebk_cb_alloc_data(long length)
{
    Clipboard& c = clipboard.get();
    release_put_buffer(c);
    if (length < 0)
        return nullptr;
    // A buffer of no bytes is still a buffer.
    c.put_buffer = zebv_mem_alloc(length > 0 ? static_cast<unsigned long>(length) : 1);
    c.put_size = c.put_buffer != nullptr ? length : 0;
    return c.put_buffer;
}

ZEB_API void zebk_cb_free_data(void)
{
    release_put_buffer(clipboard.get());
}

ZEB_API BOOLEAN zebk_cb_put_data(int kind, const char* name, long length, void* data)
{
    Clipboard& c = clipboard.get();
    ZEB_REQUIRE(c.open && c.for_writing, 0x0034EA76, FALSE);
    ZEB_REQUIRE(known_kind(kind), 0x0034EA73, FALSE);
    ZEB_REQUIRE(kind != CB_APPL || name != nullptr, 0x0034EA74, FALSE);
    const Mode mode = current_mode();
    // In mode 2 the selection answers only the standard targets.
    return mode.motif ? put_motif(c, kind, name, length, data)
                      : put_selection(c, kind, name, length, data);
}

ZEB_API void* zebk_cb_get_data(int kind, const char* name, long* length)
{
    ZEB_REQUIRE(length != nullptr, 0x0034EA78, nullptr);
    *length = 0;
    ZEB_REQUIRE(known_kind(kind), 0x0034EA73, nullptr);
    ZEB_REQUIRE(kind != CB_APPL || name != nullptr, 0x0034EA74, nullptr);
    Clipboard& c = clipboard.get();
    free_buffer(c.get_buffer);
    const Mode mode = current_mode();
    if (mode.selection) {
        State* s = zeb::selection::state();
        void* data = s != nullptr ? get_selection(c, *s, kind, name, length) : nullptr;
        if (data != nullptr || !mode.motif)
            return data;
    }
    return get_motif(c, kind, name, length);
}

ZEB_API BOOLEAN zebk_cb_has_format(int kind, const char* name)
{
    if (kind == CB_TEXT && name == nullptr && zebk_vobj_get_attr(nullptr, ATTR_CB_CHECK_TEXT) == 0)
        return TRUE;
    ZEB_REQUIRE(known_kind(kind), 0x0034EA73, FALSE);
    ZEB_REQUIRE(kind != CB_APPL || name != nullptr, 0x0034EA74, FALSE);
    const Mode mode = current_mode();
    if (mode.selection) {
        State* s = zeb::selection::state();
        if (s != nullptr && selection_length(*s, kind, name) > 0)
            return TRUE;
        if (!mode.motif)
            return FALSE;
    }
    return motif::length_of(motif::place(), motif_format(kind, name)) > 0 ? TRUE : FALSE;
}

}  // extern "C"
