// Windows and dialogs: the entry of the window or dialog itself, then one per control.
#include <array>
#include <set>

#include "tools/respack/toml_resources.h"

namespace respack {
namespace {

constexpr std::int64_t kMinCoordinate = -32768;
constexpr std::int64_t kMaxCoordinate = 32767;

// Joins the names with ", " for messages that tell which values are accepted; the list is still
// empty at the first name, so no separator leads it.
std::string names_of(std::span<const Name> names)
{
    std::string list;
    for (const Name& n : names)
        list += (list.empty() ? "" : ", ") + std::string(n.name);
    return list;
}

// Turns 'kind' into its code. A missing field takes fallback, and an empty fallback makes the
// field mandatory, as read_control wants. A fallback that is given must itself be in kinds,
// because the error branch below dereferences the node and the name, which exist only when the
// field does.
std::optional<std::uint16_t> kind_of(Fields& f, std::span<const Name> kinds,
                                     std::string_view fallback)
{
    const std::optional<std::string> name = f.text("kind");
    if (!name && f.has("kind"))
        return std::nullopt;
    if (!name && fallback.empty()) {
        f.error("a control needs a 'kind' (" + names_of(kinds) + ")");
        return std::nullopt;
    }
    const std::optional<std::uint16_t> code = find_name(kinds, name ? *name : fallback);
    if (!code)
        f.error(*f.node("kind"), "unknown kind '" + *name + "' (" + names_of(kinds) + ")");
    return code;
}

// rect = [x, y, width, height]; the right and bottom edges must stay within 16 bits.
bool read_rect(Fields& f, Entry& e)
{
    const toml::node* n = f.node("rect");
    if (n == nullptr) {
        f.error("'rect' = [x, y, width, height] is missing");
        return false;
    }
    const toml::array* list = n->as_array();
    std::int64_t v[4] = {};
    // The length is tested before an element is touched, and good in the loop condition stops at
    // the first element that is not an integer. A float such as 10.0 is refused too, since
    // as_integer does not convert.
    bool good = list != nullptr && list->size() == 4;
    for (std::size_t i = 0; good && i < 4; ++i) {
        const toml::value<std::int64_t>* number = (*list)[i].as_integer();
        good = number != nullptr;
        if (good)
            v[i] = number->get();
    }
    if (!good) {
        f.error(*n, "'rect' must be four integers: x, y, width, height");
        return false;
    }
    const auto within = [](std::int64_t a) { return a >= kMinCoordinate && a <= kMaxCoordinate; };
    const bool sizes = v[2] >= 0 && v[3] >= 0 && within(v[2]) && within(v[3]);
    // The operands run left to right, so the sums are formed only once all four values are known
    // to fit 16 bits. With x = 32000 and width = 1000 each value is in range, but the right edge
    // 33000 is not, and the rectangle is refused. A width or height of 0 passes.
    if (!within(v[0]) || !within(v[1]) || !sizes || !within(v[0] + v[2]) || !within(v[1] + v[3])) {
        f.error(*n, "'rect' reaches beyond the coordinates -32768 to 32767");
        return false;
    }
    e.x = static_cast<std::int16_t>(v[0]);
    e.y = static_cast<std::int16_t>(v[1]);
    e.width = static_cast<std::int16_t>(v[2]);
    e.height = static_cast<std::int16_t>(v[3]);
    return true;
}

// Unknown units are reported and then read as the fallback, so that the rest of the entry is still
// read; the recorded error makes read_description return false.
std::uint16_t read_units(Fields& f, std::uint16_t fallback)
{
    const std::optional<std::string> name = f.text("units");
    if (!name)
        return fallback;
    const std::optional<std::uint16_t> code = find_name(kUnits, *name);
    if (!code) {
        f.error(*f.node("units"), "unknown units '" + *name + "' (" + names_of(kUnits) + ")");
        return fallback;
    }
    return *code;
}

// What every entry has: rectangle, units, title and user data.
bool read_common(Fields& f, Entry& e, std::uint16_t units)
{
    e.origin = f.origin();
    e.units = read_units(f, units);
    e.title = f.text("title").value_or("");
    e.data = f.data("data");
    return read_rect(f, e);
}

constexpr std::array<std::string_view, 4> kTextEditFields{"font", "attributes", "margin", "limit"};

// Fields that only some kinds take are refused on the others by name, rather than as unknown.
bool refuse(Fields& f, std::string_view key, std::string_view owner)
{
    if (!f.has(key))
        return true;
    f.error(*f.node(key), "only " + std::string(owner) + " take '" + std::string(key) + "'");
    return false;
}

// Reads on after a fault, with 0 for a value that failed, and gives the entry up only at the end.
// The kind must be known first, as it decides which of the other fields are read and which are
// refused.
std::optional<Entry> read_control(Fields& f, std::uint16_t units)
{
    Entry e;
    const std::optional<std::uint16_t> kind = kind_of(f, kControlKinds, "");
    const std::optional<std::int64_t> id = f.integer("id", 1, 32767);
    // read_common stands first so that && cannot skip it. Behind a failed kind or id it would
    // leave the rectangle and title unread, and finish() would call their keys unknown.
    bool good = read_common(f, e, units) && kind && id;
    if (!f.has("id")) {
        f.error("a control needs an 'id' (1 to 32767)");
        good = false;
    }
    e.kind = kind.value_or(0);
    e.id = static_cast<std::uint16_t>(id.value_or(0));
    e.text_edit = e.kind == kTextEditKind;
    if (e.text_edit) {
        e.font = static_cast<std::uint16_t>(f.integer("font", 0, 32767).value_or(0));
        e.attributes = f.flags("attributes", kTextEditAttributes);
        e.margin = static_cast<std::uint16_t>(f.integer("margin", 0, 32767).value_or(0));
        e.limit = static_cast<std::uint16_t>(f.integer("limit", 0, 32767).value_or(0));
        // refuse is called before good is tested; the other order would skip it after an earlier
        // fault, and finish() would then report the key as unknown.
        good = refuse(f, "flags", "other controls than text edits") && good;
    } else {
        e.flags = f.flags("flags", kControlFlags);
        for (const std::string_view key : kTextEditFields)
            good = refuse(f, key, "text edits") && good;
    }
    if (e.kind == kIconKind)
        e.reference = static_cast<std::uint16_t>(f.integer("icon", 0, 32767).value_or(0));
    else
        good = refuse(f, "icon", "icon controls") && good;
    if (!good)
        return std::nullopt;
    return e;
}

// Appends the controls to layout, whose entry 0 must already be the window or dialog, since its
// units are the default for each control. A layout without the 'controls' key is valid.
bool read_controls(Fields& f, Layout& layout)
{
    const toml::node* n = f.node("controls");
    if (n == nullptr)
        return true;
    const toml::array* list = n->as_array();
    if (list == nullptr) {
        f.error(*n, "'controls' must be a list of tables");
        return false;
    }
    bool good = true;
    std::set<std::uint16_t> ids;
    for (const toml::node& element : *list) {
        const toml::table* table = element.as_table();
        if (table == nullptr) {
            f.error(element, "a control must be a table");
            good = false;
            continue;
        }
        Fields c(*table, "a control", f.file(), f.diagnostics());
        std::optional<Entry> entry = read_control(c, layout.entries[0].units);
        c.finish();
        if (!entry) {
            good = false;
            continue;
        }
        // insert yields false when the id is there already: of two controls with id 5 the first
        // stays and the second is reported at its own table.
        if (!ids.insert(entry->id).second) {
            c.error("control id " + std::to_string(entry->id) + " is used twice in this layout");
            good = false;
            continue;
        }
        layout.entries.push_back(std::move(*entry));
    }
    if (layout.entries.size() > 0xFFFF) {
        f.error(*n, "a layout holds at most 65534 controls");
        good = false;
    }
    return good;
}

// The window or dialog entry, then its controls; every field is read even after a fault, so
// that one run reports them all.
std::optional<Layout> read_layout(std::uint16_t id, Fields& f, std::span<const Name> kinds,
                                  std::string_view default_kind, const FlagTable& flags)
{
    Layout layout{id, {}, f.origin()};
    Entry e;
    const std::optional<std::uint16_t> kind = kind_of(f, kinds, default_kind);
    bool good = read_common(f, e, 0) && kind;
    e.kind = kind.value_or(0);
    e.flags = f.flags("flags", flags);
    // The window's own entry goes in even when faulty, because read_controls needs entries[0] and
    // should report its errors in the same run.
    layout.entries.push_back(std::move(e));
    good = read_controls(f, layout) && good;
    if (!good)
        return std::nullopt;
    return layout;
}

}  // namespace

std::optional<Layout> read_window(std::uint16_t id, Fields& f)
{
    // Read ahead of the layout, so that the key is marked and its range checked even when the
    // layout turns out faulty. An absent field gives reference 0.
    const std::optional<std::int64_t> menubar = f.integer("menubar", 0, 32767);
    std::optional<Layout> layout = read_layout(id, f, kWindowKinds, "document", kWindowFlags);
    if (layout)
        layout->entries[0].reference = static_cast<std::uint16_t>(menubar.value_or(0));
    return layout;
}

std::optional<Layout> read_dialog(std::uint16_t id, Fields& f)
{
    return read_layout(id, f, kDialogKinds, "modal", kDialogFlags);
}

}  // namespace respack
