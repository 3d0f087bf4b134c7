// How the values and flag bits of the resource data become the toolkit's.
#pragma once

#include <array>
#include <cstdint>

#include "zeb/furl.h"
#include "zeb/windef.h"

namespace zeb::furl {

// Entry kind codes of window and dialog resources, by code; 0 for a code that has no type.
constexpr std::array<int, 22> kKindTypes = {
    1,   // document window
    2,   // plain window
    3,   // double-bordered window
    7,   // window without border
    10,  // modal dialog
    11,  // modeless dialog
    12,  // push button
    13,  // radio button
    14,  // check box
    15,  // horizontal scroll bar
    16,  // vertical scroll bar
    17,  // edit field
    18,  // static text
    19,  // list box
    23,  // text edit
    24,  // icon
    21,  // list edit
    20,  // list button
    22,  // group box
    0,  0,
    9,  // modal document window
};

constexpr int kind_type(std::uint16_t code)
{
    return code < kKindTypes.size() ? kKindTypes[code] : 0;
}

constexpr bool is_window_type(int type)
{
    return type == 1 || type == 2 || type == 3 || type == 7 || type == 9;
}

constexpr bool is_dialog_type(int type)
{
    return type == 10 || type == 11;
}

constexpr int kTextEditType = 23;
constexpr int kIconType = 24;

// Coordinate units; a code beyond them is taken for pixels.
constexpr int units_of(std::uint16_t code)
{
    return code <= 2 ? code : 0;
}

// Accelerator modifiers.
constexpr FURL_CVT kModifierBits[] = {
    {0x1, ACCEL_CTRL, FALSE},
    {0x2, ACCEL_SHIFT, FALSE},
    {0x4, ACCEL_ALT, FALSE},
    {0, 0, FALSE},
};

// Window creation flags.
constexpr FURL_CVT kWindowBits[] = {
    {0x1, 0x1, FALSE},       {0x2, 0x2, FALSE},       {0x4, 0x4, FALSE},     {0x8, 0x8, FALSE},
    {0x10, 0x10, FALSE},     {0x20, 0x20, FALSE},     {0x40, 0x40, FALSE},   {0x80, 0x80, FALSE},
    {0x100, 0x100, FALSE},   {0x200, 0x200, FALSE},   {0x400, 0x800, FALSE}, {0x800, 0x1000, FALSE},
    {0x1000, 0x2000, FALSE}, {0x2000, 0x8000, FALSE}, {0, 0, FALSE},
};

// Dialog flags: the data has the two in the other order.
constexpr FURL_CVT kDialogBits[] = {
    {0x2, 0x1, FALSE},
    {0x1, 0x2, FALSE},
    {0, 0, FALSE},
};

// Text edit attributes; 0x20 and 0x40 of the data mean nothing to the text edit.
constexpr FURL_CVT kTextEditBits[] = {
    {0x1, 0x1, FALSE},       {0x2, 0x2, FALSE},       {0x4, 0x4, FALSE},
    {0x8, 0x8, FALSE},       {0x10, 0x10, FALSE},     {0x80, 0x80, FALSE},
    {0x100, 0x100, FALSE},   {0x200, 0x200, FALSE},   {0x400, 0x400, FALSE},
    {0x800, 0x800, FALSE},   {0x1000, 0x1000, FALSE}, {0x2000, 0x2000, FALSE},
    {0x4000, 0x4000, FALSE}, {0x8000, 0x8000, FALSE}, {0, 0, FALSE},
};

// Control flags.
constexpr FURL_CVT_LONG kControlBits[] = {
    {0x1, 0x1, FALSE},      {0x2, 0x4, FALSE},      {0x4, 0x8, FALSE},
    {0x8, 0x10, FALSE},     {0x10, 0x20, FALSE},    {0x20, 0x200, FALSE},
    {0x40, 0x400, FALSE},   {0x80, 0x2000, FALSE},  {0x100, 0x4000, FALSE},
    {0x200, 0x8000, FALSE}, {0x400, 0x800, FALSE},  {0x800, 0x1000, FALSE},
    {0x1000, 0x80, FALSE},  {0x2000, 0x100, FALSE}, {0x8000, 0x10000, FALSE},
    {0, 0, FALSE},
};

// Menu item flags: the data marks the disabled items, the toolkit the enabled ones.
constexpr FURL_CVT kItemBits[] = {
    {0x1, MENU_ITEM_ENABLED, TRUE},
    {0x4, MENU_ITEM_CHECKED, FALSE},
    {0x2, MENU_ITEM_CHECKABLE, FALSE},
    {0x8, MENU_ITEM_SEPARATOR, FALSE},
    {0, 0, FALSE},
};

// The font styles that a font resource may give.
constexpr FURL_CVT_LONG kFontStyles[] = {
    {0x1, 0x1, FALSE},
    {0x2, 0x2, FALSE},
    {0x10, 0x10, FALSE},
    {0x20, 0x20, FALSE},
    {0x40, 0x40, FALSE},
    {0x80, 0x80, FALSE},
    {0x100, 0x100, FALSE},
    {0x200, 0x200, FALSE},
    {0x8000, 0x8000, FALSE},
    {0x10000, 0x10000, FALSE},
    {0x20000, 0x20000, FALSE},
    {0x40000, 0x40000, FALSE},
    {0x80000, 0x80000, FALSE},
    {0x2000000, 0x2000000, FALSE},
    {0, 0, FALSE},
};

}  // namespace zeb::furl
