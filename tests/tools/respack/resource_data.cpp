/*
 * Decodes a packed block of resources and the layouts, menus and accelerator tables inside it,
 * turning the file's flag bits into the toolkit's through lookup tables. parse_resource_data
 * checks the header and index and takes over the bytes; find then copies out one resource, which
 * the caller passes to the decoder for its kind. The readers share Cursor, where one failed read
 * makes the later ones fail too, so a decoder can read a whole record and test afterwards. The
 * data carries no field names, so the order of the reads is the format and must not change.
 */
#include "tests/tools/respack/resource_data.h"

#include <array>

namespace zeb::test {
namespace {

constexpr std::uint32_t kMagic = 0xDEADC0DE;

// {file bit, toolkit bit}: how the toolkit turns the file's flags into its own.
struct Conversion {
    std::uint32_t file;
    std::uint32_t toolkit;
};

// Bits up to 0x200 keep their value; the four above move up, as the toolkit's values skip 0x400
// and 0x4000. File flags 0x401 become 0x801.
constexpr std::array<Conversion, 14> kWindowFlags{{{0x1, 0x1},
                                                   {0x2, 0x2},
                                                   {0x4, 0x4},
                                                   {0x8, 0x8},
                                                   {0x10, 0x10},
                                                   {0x20, 0x20},
                                                   {0x40, 0x40},
                                                   {0x80, 0x80},
                                                   {0x100, 0x100},
                                                   {0x200, 0x200},
                                                   {0x400, 0x800},
                                                   {0x800, 0x1000},
                                                   {0x1000, 0x2000},
                                                   {0x2000, 0x8000}}};
// The two bits trade places, so these flags cannot be copied across unchanged.
constexpr std::array<Conversion, 2> kDialogFlags{{{0x2, 0x1}, {0x1, 0x2}}};
// The values agree on both sides, but the table still filters: 0x20 and 0x40 have no row, so 0x70
// gives 0x10.
constexpr std::array<Conversion, 14> kTextEditAttributes{{{0x1, 0x1},
                                                          {0x2, 0x2},
                                                          {0x4, 0x4},
                                                          {0x8, 0x8},
                                                          {0x10, 0x10},
                                                          {0x80, 0x80},
                                                          {0x100, 0x100},
                                                          {0x200, 0x200},
                                                          {0x400, 0x400},
                                                          {0x800, 0x800},
                                                          {0x1000, 0x1000},
                                                          {0x2000, 0x2000},
                                                          {0x4000, 0x4000},
                                                          {0x8000, 0x8000}}};
// No single shift could replace these rows: 0x200 goes up to 0x8000 while 0x400 goes to 0x800.
// 0x4000 has no row and is dropped.
constexpr std::array<Conversion, 15> kControlFlags{{{0x1, 0x1},
                                                    {0x2, 0x4},
                                                    {0x4, 0x8},
                                                    {0x8, 0x10},
                                                    {0x10, 0x20},
                                                    {0x20, 0x200},
                                                    {0x40, 0x400},
                                                    {0x80, 0x2000},
                                                    {0x100, 0x4000},
                                                    {0x200, 0x8000},
                                                    {0x400, 0x800},
                                                    {0x800, 0x1000},
                                                    {0x1000, 0x80},
                                                    {0x2000, 0x100},
                                                    {0x8000, 0x10000}}};
// Each bit moves up six places: 0x5 becomes 0x140.
constexpr std::array<Conversion, 3> kModifiers{{{0x1, 0x40}, {0x2, 0x80}, {0x4, 0x100}}};

// Bits without a row in the table vanish silently; they do not make decoding fail.
template <std::size_t N>
long convert(std::uint32_t file, const std::array<Conversion, N>& table)
{
    long toolkit = 0;
    for (const Conversion& c : table) {
        if ((file & c.file) != 0)
            toolkit |= static_cast<long>(c.toolkit);
    }
    return toolkit;
}

// Kind code to W_ or WC_ type.
int type_of(std::uint16_t kind)
{
    // The kind is the index: 0 gives 1, 4 gives 10 and 14 gives 23. decode_layout switches on the
    // result, so a wrong value here also changes which fields it reads.
    constexpr std::array<int, 19> kTypes{1,  2,  3,  7,  10, 11, 12, 13, 14, 15,
                                         16, 17, 18, 19, 23, 24, 21, 20, 22};
    if (kind < kTypes.size())
        return kTypes[kind];
    // Kind 21 lies past the end of the table; 19, 20 and anything above 21 give 0, which
    // decode_layout treats as a control.
    return kind == 21 ? 9 : 0;
}

// Does not report failure itself: once the cursor has failed, the remaining entries get tag 0 and
// empty text, and the caller has to ask the cursor.
std::vector<TaggedText> tagged(Cursor& c)
{
    std::vector<TaggedText> list(c.u16());
    for (TaggedText& t : list) {
        t.tag = c.u16();
        t.text = c.text();
    }
    return list;
}

// A submenu's items come straight after the data of the item that owns it, so the recursion has to
// happen before the next item is read.
bool decode_items(Cursor& c, std::vector<MenuItem>& items, int depth)
{
    // Bounds the recursion on malformed data. The top level is depth 0, so 17 levels are accepted.
    if (depth > 16)
        return false;
    items.resize(c.u16());
    for (MenuItem& item : items) {
        item.tag = c.u16();
        item.mnemonic = c.u16();
        const std::uint16_t flags = c.u16();
        item.title = c.text();
        item.data = tagged(c);
        // The file's bit means disabled, the reverse of the field: flags 0x12 give an enabled,
        // checkable item with a submenu.
        item.enabled = (flags & 0x1) == 0;
        item.checkable = (flags & 0x2) != 0;
        item.checked = (flags & 0x4) != 0;
        item.separator = (flags & 0x8) != 0;
        item.has_submenu = (flags & 0x10) != 0;
        if (item.has_submenu && !decode_items(c, item.submenu, depth + 1))
            return false;
        // Also catches a submenu whose count could not be read: that count comes back as 0, and
        // the nested call returns true with an empty list.
        if (c.failed())
            return false;
    }
    return true;
}

}  // namespace

std::uint16_t Cursor::u16()
{
    // pos_ never passes the end, so the subtraction cannot wrap. A failed read leaves pos_ where
    // it was, and the flag is never cleared.
    if (failed_ || bytes_.size() - pos_ < 2) {
        failed_ = true;
        return 0;
    }
    const std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] << 8 | bytes_[pos_ + 1]);
    pos_ += 2;
    return v;
}

std::uint32_t Cursor::u32()
{
    // The high half is read in a statement of its own because the operands of | have no fixed
    // order of evaluation. Bytes 12 34 56 78 give 0x12345678.
    const std::uint32_t high = u16();
    return high << 16 | u16();
}

std::vector<std::uint8_t> Cursor::bytes(std::size_t n)
{
    if (failed_ || bytes_.size() - pos_ < n) {
        failed_ = true;
        return {};
    }
    std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

std::string Cursor::text()
{
    const std::vector<std::uint8_t> b = bytes(u16());
    return std::string(b.begin(), b.end());
}

std::optional<std::vector<std::uint8_t>> ResourceData::find(std::uint16_t type,
                                                            std::uint16_t id) const
{
    // Offsets count from the start of the whole data. The ranges need no check here, since
    // parse_resource_data has tested each one; if two entries share type and id, the first wins.
    for (const IndexEntry& e : index) {
        if (e.type == type && e.id == id)
            return std::vector<std::uint8_t>(bytes.begin() + e.offset,
                                             bytes.begin() + e.offset + e.size);
    }
    return std::nullopt;
}

std::optional<ResourceData> parse_resource_data(std::vector<std::uint8_t> bytes)
{
    ResourceData d;
    Cursor c(bytes);
    d.magic = c.u32();
    d.version = c.u16();
    const std::uint16_t count = c.u16();
    d.index_offset = c.u32();
    // An index offset equal to the size passes, which suits an empty index; with a count above 0
    // the first entry's read then fails.
    if (c.failed() || d.magic != kMagic || d.index_offset > bytes.size())
        return std::nullopt;
    Cursor index(std::span<const std::uint8_t>(bytes).subspan(d.index_offset));
    for (std::uint16_t i = 0; i < count; ++i) {
        IndexEntry e{};
        e.id = index.u16();
        e.type = index.u16();
        e.size = index.u32();
        e.offset = index.u32();
        // The size is compared with what remains after the offset because the sum could wrap in 32
        // bits: offset 0x10 and size 0xFFFFFFF8 would add up to 8 and seem to fit.
        if (index.failed() || e.offset > bytes.size() || e.size > bytes.size() - e.offset)
            return std::nullopt;
        d.index.push_back(e);
    }
    // Moved last, as the cursors and the range checks above still use the parameter.
    d.bytes = std::move(bytes);
    return d;
}

std::optional<std::vector<Entry>> decode_layout(std::span<const std::uint8_t> bytes)
{
    Cursor c(bytes);
    std::vector<Entry> entries(c.u16());
    for (Entry& e : entries) {
        const std::uint16_t kind = c.u16();
        e.type = type_of(kind);
        e.id = c.u16();
        // Positions and sizes are signed 16-bit values: 0xFFFF is -1, not 65535.
        e.x = static_cast<std::int16_t>(c.u16());
        e.y = static_cast<std::int16_t>(c.u16());
        e.width = static_cast<std::int16_t>(c.u16());
        e.height = static_cast<std::int16_t>(c.u16());
        e.reference = c.u16();
        // Kept unconverted until the type's table is chosen below. Text edits ignore the value,
        // but its four bytes must still be consumed.
        const std::uint32_t flags = c.u32();
        e.units = c.u16();
        e.font = c.u16();
        e.title = c.text();
        e.data = tagged(c);
        switch (e.type) {
            case 1:
            case 2:
            case 3:
            case 7:
            case 9:
                e.flags = convert(flags, kWindowFlags);
                break;
            case 10:
            case 11:
                e.flags = convert(flags, kDialogFlags);
                break;
            case 23:
                // Text edits carry three more fields after the tagged texts: 32 bits of
                // attributes, which take the place of the flags, then margin and limit.
                e.flags = convert(c.u32(), kTextEditAttributes);
                e.margin = c.u16();
                e.limit = c.u16();
                break;
            default:
                e.flags = convert(flags, kControlFlags);
                break;
        }
    }
    // Both tests are needed: a read that fails with no bytes left also stands at the end, and
    // leftover bytes mean that the fields were read out of step.
    if (c.failed() || !c.at_end())
        return std::nullopt;
    return entries;
}

std::optional<std::vector<MenuItem>> decode_menu(std::span<const std::uint8_t> bytes)
{
    Cursor c(bytes);
    std::vector<MenuItem> items;
    if (!decode_items(c, items, 0) || !c.at_end())
        return std::nullopt;
    return items;
}

std::optional<std::vector<Accelerator>> decode_accelerators(std::span<const std::uint8_t> bytes)
{
    Cursor c(bytes);
    std::vector<Accelerator> entries(c.u16());
    for (Accelerator& a : entries) {
        a.tag = c.u16();
        a.key = c.u16();
        a.modifiers = static_cast<int>(convert(c.u16(), kModifiers));
    }
    if (c.failed() || !c.at_end())
        return std::nullopt;
    return entries;
}

}  // namespace zeb::test
