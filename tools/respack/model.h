// The resources of a description, held the way the resource data stores them: kind codes,
// control flags and units are already the values written to the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace respack {

// Where a definition stands in its description, for messages.
struct Origin {
    std::string file;
    long line = 0;
};

// One entry of a tagged-string list: the application's data attached to a resource or entry.
struct TaggedText {
    std::uint16_t tag = 0;
    std::string text;
};
using UserData = std::vector<TaggedText>;

// A window, dialog or control entry.
struct Entry {
    std::uint16_t kind = 0;  // kind code
    std::uint16_t id = 0;    // control id; 0 for the window or dialog itself
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::uint16_t reference = 0;  // menu bar of a window, icon of an icon control
    std::uint32_t flags = 0;      // file bits
    std::uint16_t units = 0;
    std::uint16_t font = 0;  // font resource of a text edit
    std::string title;
    UserData data;
    bool text_edit = false;  // carries the tail below
    std::uint32_t attributes = 0;
    std::uint16_t margin = 0;
    std::uint16_t limit = 0;
    Origin origin;
};

// A window or dialog: its own entry first, then its controls.
struct Layout {
    std::uint16_t id = 0;
    std::vector<Entry> entries;
    Origin origin;
};

// An accelerator key: a character code or a virtual key, and ACCEL_ modifiers.
struct Key {
    std::uint16_t code = 0;
    std::uint16_t modifiers = 0;
};

struct MenuItem {
    std::uint16_t tag = 0;  // 0 until a separator's tag is chosen
    std::uint16_t mnemonic = 0;
    bool disabled = false;
    bool checkable = false;
    bool checked = false;
    bool separator = false;
    bool cascade = false;  // has a submenu, perhaps an empty one
    bool has_key = false;
    Key key;
    std::string title;
    UserData data;
    std::vector<MenuItem> submenu;
    Origin origin;
};

struct Menu {
    std::uint16_t id = 0;
    bool bar = true;  // also a menu bar widget in the UID file
    std::vector<MenuItem> items;
    Origin origin;
};

struct Accelerator {
    std::uint16_t tag = 0;
    Key key;
    Origin origin;
};

struct AcceleratorTable {
    std::uint16_t id = 0;
    std::vector<Accelerator> entries;
    Origin origin;
};

struct Font {
    std::uint16_t id = 0;
    std::uint16_t size = 0;
    std::uint32_t style = 0;  // FONT_STYLE_ bits
    std::string family;
    std::string native;  // native descriptor, empty for none
    Origin origin;
};

struct Image {
    std::uint16_t id = 0;
    bool external = false;  // only the name is stored; the file is read at run time
    std::string file_name;
    UserData data;
    std::vector<std::uint8_t> bytes;  // the BMP file of an embedded image
    Origin origin;
};

// A string or a raw data resource: bytes, stored as they are.
struct Blob {
    std::uint16_t id = 0;
    std::string bytes;
    Origin origin;
};

// A two-colour icon of the UID file: rows of '#' (foreground) and '.' (background).
struct Icon {
    std::uint16_t id = 0;
    std::vector<std::string> rows;
    Origin origin;
};

// A UIL file that the module includes as it stands.
struct Include {
    std::string path;
    Origin origin;
};

struct Description {
    std::vector<Blob> strings;
    std::vector<Blob> raw;
    std::vector<Layout> windows;
    std::vector<Layout> dialogs;
    std::vector<Menu> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<Font> fonts;
    std::vector<Image> images;
    std::vector<Icon> icons;
    std::vector<Include> includes;
    std::vector<std::string> sources;  // every file read, for the build's dependencies
};

}  // namespace respack
