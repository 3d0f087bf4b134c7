// What many.toml describes: the resources that make_many writes, each following from its id
// alone. make_many writes the description from these, and readers of many.uid compare what they
// read with them.
#pragma once

#include <string>

namespace zeb::test::many {

struct Ids {
    int first;
    int last;
};

struct Box {
    int x, y, width, height;
};

// "string <id>".
constexpr Ids kStrings{1, 210};
inline std::string string_text(int id)
{
    return "string " + std::to_string(id);
}

// "raw <id>" repeated (id - 1000) times.
constexpr Ids kRaw{1001, 1060};
inline std::string raw_text(int id)
{
    std::string text;
    for (int k = 0; k < id - 1000; ++k)
        text += "raw " + std::to_string(id);
    return text;
}

// Document windows that resize and close, with user data on the window and push buttons
// 1 to button_count, without flags.
constexpr Ids kWindows{2001, 2060};
constexpr Box kWindowBox{10, 10, 300, 200};
constexpr int kWindowDataTag = 1;
inline std::string window_title(int id)
{
    return "window " + std::to_string(id);
}
inline std::string window_data(int id)
{
    return "window data " + std::to_string(id);
}
constexpr int button_count(int id)
{
    return id % 5 + 1;
}
constexpr Box button_box(int button)
{
    return {10 * button, 10, 60, 24};
}
inline std::string button_title(int button)
{
    return "button " + std::to_string(button);
}

// Modal dialogs in character units: check box 1, checked, and a wrapping text edit 2 without
// title or margin.
constexpr Ids kDialogs{3001, 3060};
constexpr Box kDialogBox{0, 0, 40, 12};
constexpr Box kCheckBox{1, 1, 20, 1};
constexpr const char* kCheckTitle = "check";
constexpr Box kTextEditBox{1, 3, 38, 6};
constexpr int kTextEditFont = 5001;
constexpr int kTextEditLimit = 500;
inline std::string dialog_title(int id)
{
    return "dialog " + std::to_string(id);
}

// "~File" (tag menu_tag) holding "Item <tag + 1>" with the key Ctrl+<menu_key>, a separator and
// "Sub" (tag + 2), which holds "Deep" (tag + 3), checkable and checked. The even ones are also
// menu bars.
constexpr Ids kMenus{4001, 4060};
constexpr int menu_tag(int id)
{
    return (id - 4000) * 10;
}
constexpr char menu_key(int id)
{
    return static_cast<char>('A' + id % 26);
}
constexpr bool is_menu_bar(int id)
{
    return id % 2 == 0;
}

// Table 9001 gathers the menus' keys; each of the others holds tag id - 9000 on F<function_key>.
constexpr int kMenuAccelerators = 9001;
constexpr Ids kAcceleratorTables{9002, 9030};
constexpr int function_key(int id)
{
    return id % 16 + 1;
}

// Bold "times" without a native descriptor.
constexpr Ids kFonts{5001, 5060};
constexpr const char* kFontFamily = "times";
constexpr int font_size(int id)
{
    return id % 40 + 6;
}

// The odd ones name an external file; the even ones embed tiny.bmp and carry user data.
constexpr Ids kImages{6001, 6060};
constexpr const char* kEmbeddedFile = "tiny.bmp";
constexpr int kImageDataTag = 2;
constexpr bool is_external(int id)
{
    return id % 2 != 0;
}
inline std::string image_file(int id)
{
    return is_external(id) ? "image" + std::to_string(id) + ".bmp" : kEmbeddedFile;
}
inline std::string image_data(int id)
{
    return "image " + std::to_string(id);
}

// tiny.bmp: a 2 x 2 picture of 24-bit pixels.
constexpr unsigned char kTinyBmp[] = {
    'B', 'M', 70,  0,    0,    0,   0, 0,    0,    0, 54, 0, 0, 0,  // file header
    40,  0,   0,   0,    2,    0,   0, 0,    2,    0, 0,  0, 1, 0,   24, 0, 0, 0, 0, 0, 16,
    0,   0,   0,   0x13, 0x0B, 0,   0, 0x13, 0x0B, 0, 0,  0, 0, 0,   0,  0, 0, 0, 0,  // info header
    0,   0,   255, 255,  255,  255, 0, 0,    255,  0, 0,  0, 0, 255, 0,  0};

// Icons of the UID file only: squares of side icon_side.
constexpr Ids kIcons{1, 5};
constexpr int icon_side(int id)
{
    return 4 + id;
}

}  // namespace zeb::test::many
