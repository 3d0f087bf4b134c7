/*
 * Turns one TOML description into model objects appended to a Description. The top-level tables
 * are walked in turn: 'strings' is handled directly, and the others are matched by name against
 * kKinds, whose function pointer reads one resource from a Fields. A Context carries the file
 * name, its directory, the diagnostics and the output through the readers. These return no
 * verdict; a fault is recorded in the diagnostics, and the final result compares the number of
 * errors before and after. A reader must ask for its keys before it returns, since finish() runs
 * next and reports those left over.
 */
#include "tools/respack/toml_reader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/respack/keys.h"
#include "tools/respack/toml_fields.h"
#include "tools/respack/toml_resources.h"
#include "tools/respack/uil_text.h"

namespace respack {
namespace {

constexpr std::size_t kMaxFile = 64u << 20;
constexpr std::size_t kMaxIconSide = 100;
constexpr std::size_t kMaxFamily = 255;
constexpr std::size_t kMaxXlfd = 199;

// Shared by the readers of one description and valid only while read_description runs, since it
// refers to the caller's objects. Because out and diagnostics are references, a function that
// takes a const Context, such as read_file, can still append and report.
struct Context {
    const std::string& file;
    std::filesystem::path directory;
    Diagnostics& diagnostics;
    Description& out;
};

// Reads a file named in a description. A relative name is resolved against the directory of the
// description, and an absolute one replaces it, as operator/ does for paths.
std::optional<std::vector<std::uint8_t>> read_file(const Context& c, const std::string& name,
                                                   const Origin& where)
{
    const std::filesystem::path path = c.directory / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        c.diagnostics.error(where, "cannot read '" + path.string() + "'");
        return std::nullopt;
    }
    c.out.sources.push_back(path.string());
    std::vector<std::uint8_t> bytes;
    char buffer[4096];
    // The last block is usually short: read then fails but gcount is above 0, and the block still
    // counts. A file of 5000 bytes comes as 4096 and 904. The size is tested after each block, so
    // a huge file is given up soon after the limit instead of being loaded whole.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > kMaxFile) {
            c.diagnostics.error(where, "'" + path.string() + "' is larger than 64 MiB");
            return std::nullopt;
        }
    }
    return bytes;
}

// Joins digits in pairs; high holds the first digit of a pair and is -1 between pairs. "4A 6f"
// gives the bytes 74 and 111. Blanks and line breaks are skipped wherever they stand, even inside
// a pair, and an empty text gives no bytes.
std::optional<std::string> decode_hex(std::string_view text, Fields& f, const toml::node& at)
{
    std::string bytes;
    int high = -1;
    for (const char ch : text) {
        int v = -1;
        if (ch >= '0' && ch <= '9')
            v = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            v = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            v = ch - 'A' + 10;
        else if (ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r')
            continue;
        if (v < 0) {
            f.error(at, "'hex' holds '" + std::string(1, ch) + "', not a hexadecimal digit");
            return std::nullopt;
        }
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0) {
        f.error(at, "'hex' has an odd number of digits");
        return std::nullopt;
    }
    return bytes;
}

void read_string(std::uint16_t id, const toml::node& node, Context& c)
{
    const Origin where = origin_of(c.file, node);
    const toml::value<std::string>* text = node.as_string();
    if (text == nullptr) {
        c.diagnostics.error(where, "string " + std::to_string(id) + " must be a string");
        return;
    }
    if (!check_text(text->get(), where, "a string resource", c.diagnostics))
        return;
    // This limit applies to the text as uil_literal_length measures it, apart from the 16-bit
    // length that check_text enforces.
    if (uil_literal_length(text->get()) > kMaxLiteral) {
        c.diagnostics.error(where,
                            "string " + std::to_string(id) + " is too long for one uil literal");
        return;
    }
    c.out.strings.push_back({id, text->get(), where});
}

void read_raw(std::uint16_t id, Fields& f, Context& c)
{
    const int given = int{f.has("text")} + int{f.has("hex")} + int{f.has("file")};
    if (given != 1) {
        f.error("raw data takes exactly one of 'text', 'hex' and 'file'");
        // The results are not used. These calls mark the keys as known, so that finish() does not
        // add an unknown-field error for each to the one just reported.
        f.node("text");
        f.node("hex");
        f.node("file");
        return;
    }
    Blob blob{id, {}, f.origin()};
    if (const toml::node* n = f.node("text")) {
        const toml::value<std::string>* v = n->as_string();
        if (v == nullptr) {
            f.error(*n, "'text' must be a string");
            return;
        }
        blob.bytes = v->get();
    } else if (const toml::node* h = f.node("hex")) {
        const toml::value<std::string>* v = h->as_string();
        if (v == nullptr) {
            f.error(*h, "'hex' must be a string of hexadecimal digits");
            return;
        }
        std::optional<std::string> bytes = decode_hex(v->get(), f, *h);
        if (!bytes)
            return;
        blob.bytes = std::move(*bytes);
    } else if (const toml::node* file = f.node("file")) {
        const toml::value<std::string>* v = file->as_string();
        if (v == nullptr) {
            f.error(*file, "'file' must be a string");
            return;
        }
        std::optional<std::vector<std::uint8_t>> bytes = read_file(c, v->get(), f.origin(*file));
        if (!bytes)
            return;
        blob.bytes.assign(bytes->begin(), bytes->end());
    }
    c.out.raw.push_back(std::move(blob));
}

void read_font(std::uint16_t id, Fields& f, Context& c)
{
    Font font{id, 0, 0, {}, {}, f.origin()};
    const std::optional<std::string> family = f.text("family");
    const std::optional<std::int64_t> size = f.integer("size", 1, 32767);
    font.style = f.flags("style", kFontStyles);
    if (!family || family->empty() || family->size() > kMaxFamily)
        f.error("a font needs a 'family' of 1 to 255 characters");
    if (!f.has("size"))
        f.error("a font needs a 'size' in points");
    if (f.has("xlfd") && f.has("native"))
        f.error("give either 'xlfd' or 'native', not both");
    if (const std::optional<std::string> xlfd = f.text("xlfd")) {
        // The native descriptor of an X font: the platform, then the name with '/' for '-'.
        if (xlfd->empty() || (*xlfd)[0] != '-' || xlfd->size() > kMaxXlfd) {
            f.error(*f.node("xlfd"), "'xlfd' must be an X font name of at most 199 characters");
        } else {
            // For example, "-misc-fixed-medium" becomes "X1101/misc/fixed/medium". The prefix
            // holds no '-', so the loop may run over the whole string.
            font.native = "X1101" + *xlfd;
            for (char& ch : font.native) {
                if (ch == '-')
                    ch = '/';
            }
        }
    }
    if (const std::optional<std::string> native = f.text("native"))
        font.native = *native;
    if (family && size) {
        font.family = *family;
        font.size = static_cast<std::uint16_t>(*size);
        c.out.fonts.push_back(std::move(font));
    }
}

void read_image(std::uint16_t id, Fields& f, Context& c)
{
    // The braces evaluate left to right and read 'external' and 'data' at once, so both keys are
    // marked before an early return.
    Image image{id, f.boolean("external").value_or(false), {}, f.data("data"), {}, f.origin()};
    const std::optional<std::string> file = f.text("file");
    if (!file || file->empty()) {
        if (!f.has("file"))
            f.error("an image needs a 'file'");
        return;
    }
    image.file_name = *file;
    // An external image keeps only its file name: the file is not opened here, bytes stays empty
    // and sources does not list it.
    if (!image.external) {
        std::optional<std::vector<std::uint8_t>> bytes =
            read_file(c, *file, f.origin(*f.node("file")));
        if (!bytes)
            return;
        // A BMP file: the signature, then a file header and at least the smallest info header.
        if (bytes->size() < 26 || (*bytes)[0] != 'B' || (*bytes)[1] != 'M') {
            f.error(*f.node("file"), "'" + *file + "' is not a BMP file");
            return;
        }
        image.bytes = std::move(*bytes);
    }
    c.out.images.push_back(std::move(image));
}

// Stores the rows with ' ' turned into '.', so that only two characters remain: "# #" is kept as
// "#.#". The first row sets the width, and one bad row drops the whole icon.
void read_icon(std::uint16_t id, Fields& f, Context& c)
{
    Icon icon{id, {}, f.origin()};
    const toml::node* rows = f.node("rows");
    const toml::array* list = rows != nullptr ? rows->as_array() : nullptr;
    if (list == nullptr || list->empty() || list->size() > kMaxIconSide) {
        f.error("an icon needs 'rows': 1 to 100 strings of '#' (foreground) and '.' or ' '");
        return;
    }
    for (const toml::node& row : *list) {
        const toml::value<std::string>* text = row.as_string();
        // A row that is not a string becomes an empty one, which the length test refuses with the
        // same message.
        std::string pixels = text != nullptr ? text->get() : std::string();
        bool good = !pixels.empty() && pixels.size() <= kMaxIconSide;
        for (char& ch : pixels) {
            if (ch == ' ')
                ch = '.';
            good = good && (ch == '.' || ch == '#');
        }
        if (!good) {
            f.error(row, "an icon row is 1 to 100 characters of '#', '.' and ' '");
            return;
        }
        if (!icon.rows.empty() && pixels.size() != icon.rows[0].size()) {
            f.error(row, "all rows of an icon must be as wide as the first");
            return;
        }
        icon.rows.push_back(std::move(pixels));
    }
    c.out.icons.push_back(std::move(icon));
}

// Faulty entries are reported and left out while the rest is read; the table is added anyway, and
// the recorded errors make read_description return false. Entries keep the order of the file,
// which matters when a tag has several keys, as a lookup like BarWriter's key_of takes the first.
void read_accelerators(std::uint16_t id, Fields& f, Context& c)
{
    AcceleratorTable table{id, {}, f.origin()};
    const toml::node* entries = f.node("entries");
    const toml::array* list = entries != nullptr ? entries->as_array() : nullptr;
    if (list == nullptr) {
        f.error("an accelerator table needs 'entries', a list of { tag = ..., key = \"...\" }");
        return;
    }
    for (const toml::node& element : *list) {
        const toml::table* entry = element.as_table();
        if (entry == nullptr) {
            f.error(element, "an accelerator is a table { tag = ..., key = \"...\" }");
            continue;
        }
        Fields e(*entry, "an accelerator", c.file, c.diagnostics);
        const std::optional<std::int64_t> tag = e.integer("tag", 1, kMaxId);
        const std::optional<std::string> key_text = e.text("key");
        e.finish();
        if (!tag || !key_text) {
            e.error("an accelerator needs a 'tag' and a 'key'");
            continue;
        }
        std::string reason;
        if (const std::optional<Key> key = parse_key(*key_text, reason))
            table.entries.push_back({static_cast<std::uint16_t>(*tag), *key, e.origin()});
        else
            e.error(*e.node("key"), reason);
    }
    c.out.accelerators.push_back(std::move(table));
}

// The reader is a template argument, so one body serves windows and dialogs; a faulty layout is
// dropped here, its errors being recorded already.
template <std::optional<Layout> (*read)(std::uint16_t, Fields&)>
void read_layout(std::uint16_t id, Fields& f, std::vector<Layout>& into)
{
    if (std::optional<Layout> layout = read(id, f))
        into.push_back(std::move(*layout));
}

void read_window_resource(std::uint16_t id, Fields& f, Context& c)
{
    read_layout<read_window>(id, f, c.out.windows);
}

void read_dialog_resource(std::uint16_t id, Fields& f, Context& c)
{
    read_layout<read_dialog>(id, f, c.out.dialogs);
}

void read_menu_resource(std::uint16_t id, Fields& f, Context& c)
{
    if (std::optional<Menu> menu = read_menu(id, f))
        c.out.menus.push_back(std::move(*menu));
}

// A kind of resource: its table's name, what one of them is called, and its reader.
struct Kind {
    std::string_view name;
    std::string_view what;
    // Called with a Fields that read_kind made and will finish, so a reader leaves finish() to it.
    void (*read)(std::uint16_t id, Fields& fields, Context& context);
};

// 'strings' is absent because its entries are plain strings and not tables. A new kind needs a
// line here and its name in the message of read_description, which lists the names by hand.
constexpr std::array kKinds{
    Kind{"windows", "a window", read_window_resource},
    Kind{"dialogs", "a dialog", read_dialog_resource},
    Kind{"menus", "a menu", read_menu_resource},
    Kind{"accelerators", "an accelerator table", read_accelerators},
    Kind{"fonts", "a font", read_font},
    Kind{"images", "an image", read_image},
    Kind{"icons", "an icon", read_icon},
    Kind{"raw", "raw data", read_raw},
};

// Runs the reader over the entries of one kind's table. A bad key or an entry that is not a table
// is reported and skipped, and the others are still read.
void read_kind(const Kind& kind, const toml::table& resources, Context& c)
{
    for (auto&& [key, node] : resources) {
        const std::optional<std::uint16_t> id = key_id(key, c.file, c.diagnostics);
        if (!id)
            continue;
        const toml::table* table = node.as_table();
        if (table == nullptr) {
            c.diagnostics.error(origin_of(c.file, node),
                                std::string(kind.what) + " must be a table");
            continue;
        }
        Fields fields(*table, std::string(kind.what), c.file, c.diagnostics);
        kind.read(*id, fields, c);
        // Must come after the reader, since until then no key has been marked as known.
        fields.finish();
    }
}

}  // namespace

bool read_description(const std::string& path, Description& description, Diagnostics& diagnostics)
{
    const std::size_t errors_before = diagnostics.errors.size();
    description.sources.push_back(path);
    toml::parse_result parsed = toml::parse_file(path);
    if (!parsed) {
        const toml::parse_error& e = parsed.error();
        const long line = static_cast<long>(e.source().begin.line);
        diagnostics.error({path, line > 0 ? line : 1}, std::string(e.description()));
        return false;
    }
    Context c{path, std::filesystem::path(path).parent_path(), diagnostics, description};
    for (auto&& [key, node] : parsed.table()) {
        const Origin where{path, static_cast<long>(key.source().begin.line)};
        const toml::table* table = node.as_table();
        // A 'strings' that is not a table passes on to the checks below and ends at the 'must be a
        // table' error, so kind is not null where it is dereferenced.
        if (key.str() == "strings" && table != nullptr) {
            for (auto&& [id_key, value] : *table) {
                if (const std::optional<std::uint16_t> id = key_id(id_key, path, diagnostics))
                    read_string(*id, value, c);
            }
            continue;
        }
        const Kind* kind = nullptr;
        for (const Kind& k : kKinds) {
            if (k.name == key.str())
                kind = &k;
        }
        if (kind == nullptr && key.str() != "strings") {
            diagnostics.error(where, "unknown resource kind '" + std::string(key.str()) +
                                         "' (strings, windows, dialogs, menus, accelerators, "
                                         "fonts, images, icons, raw)");
        } else if (table == nullptr) {
            diagnostics.error(where, "'" + std::string(key.str()) + "' must be a table");
        } else {
            read_kind(*kind, *table, c);
        }
    }
    // On false, the resources read without a fault stay in description, so the return value must
    // be checked before it is used.
    return diagnostics.errors.size() == errors_before;
}

}  // namespace respack
