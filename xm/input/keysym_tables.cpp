// The keysym tables of the default key translation.
#include <X11/keysym.h>
#include <Xm/VirtKeys.h>

#include "xm/input/keys.h"

namespace zeb {

namespace {

// Characters: the code is the character itself.
constexpr KeysymRow character(int code, unsigned long keysym)
{
    // With virtual_key false, search hands the code out as a plain character. keypad_only keeps
    // its default of false, so the row counts wherever on the keyboard the keysym comes from.
    return {code, keysym, false};
}
// VKEY_ codes.
constexpr KeysymRow vkey(int code, unsigned long keysym)
{
    // The true ends up as virtual_key in the event, which is how a receiver tells the 127 of
    // XK_Delete from a character with that number.
    return {code, keysym, true};
}
// Plain arrows that the keypad sends on some keyboards; other keys keep their meaning.
constexpr KeysymRow keypad_arrow(int code, unsigned long keysym)
{
    // The last true is keypad_only, which makes search pass over the row unless the key code also
    // carries a keypad keysym. Under NumLock, XK_Down from the keypad therefore gives 320, while
    // XK_Down from a separate arrow key misses here and ends at 302 in the normal table.
    return {code, keysym, true, true};
}

// This table is searched last whatever the modifiers are, so it also serves modified keys that the
// other tables leave out: Shift+Left has no shift row and comes out as 304 with the shift field
// set. Several keysyms may share a code, as XK_Up and osfXK_Up do, but one keysym needs a single
// row, since search stops at the first match. XK_KP_5 has no row, so without modifiers it is left
// to the byte of the lookup.
constexpr KeysymRow kNormalKeys[] = {
    character(8, XK_BackSpace),
    character(8, osfXK_BackSpace),
    character(9, XK_Tab),
    character(9, XK_KP_Tab),
    character(10, XK_Linefeed),
    character(13, XK_Return),
    character(13, XK_KP_Enter),
    character(13, osfXK_Activate),
    character(19, XK_Pause),
    character(27, XK_Escape),
    character(27, osfXK_Cancel),
    vkey(331, XK_F1),
    vkey(331, osfXK_Help),
    vkey(332, XK_F2),
    vkey(333, XK_F3),
    vkey(334, XK_F4),
    vkey(334, osfXK_Menu),
    vkey(335, XK_F5),
    vkey(336, XK_F6),
    vkey(337, XK_F7),
    vkey(338, XK_F8),
    vkey(339, XK_F9),
    vkey(340, XK_F10),
    vkey(340, osfXK_MenuBar),
    vkey(341, XK_F11),
    vkey(342, XK_F12),
    vkey(343, XK_F13),
    vkey(344, XK_F14),
    vkey(345, XK_F15),
    vkey(301, XK_Up),
    vkey(301, osfXK_Up),
    vkey(302, XK_Down),
    vkey(302, osfXK_Down),
    vkey(303, XK_Right),
    vkey(303, osfXK_Right),
    vkey(304, XK_Left),
    vkey(304, osfXK_Left),
    vkey(305, XK_Prior),
    vkey(305, osfXK_PageUp),
    vkey(306, XK_Next),
    vkey(306, osfXK_PageDown),
    vkey(307, XK_Begin),
    vkey(307, XK_Home),
    vkey(307, osfXK_BeginLine),
    vkey(308, XK_End),
    vkey(308, osfXK_EndLine),
    vkey(312, XK_Insert),
    vkey(312, osfXK_Insert),
    vkey(316, XK_Help),
    vkey(317, XK_Clear),
    vkey(127, XK_Delete),
    vkey(127, osfXK_Delete),
    vkey(372, XK_KP_Multiply),
    vkey(373, XK_KP_Subtract),
    vkey(375, XK_KP_Divide),
    vkey(374, XK_KP_Add),
    vkey(376, XK_KP_Decimal),
    vkey(377, XK_KP_Equal),
    vkey(312, XK_KP_0),
    vkey(312, XK_KP_Insert),
    vkey(310, XK_KP_1),
    vkey(310, XK_KP_End),
    vkey(381, XK_KP_2),
    vkey(381, XK_KP_Down),
    vkey(306, XK_KP_3),
    vkey(306, XK_KP_Next),
    vkey(378, XK_KP_4),
    vkey(378, XK_KP_Left),  // keypad 4 without NumLock
    vkey(379, XK_KP_6),
    vkey(379, XK_KP_Right),
    vkey(309, XK_KP_7),
    vkey(309, XK_KP_Begin),
    vkey(380, XK_KP_8),
    vkey(380, XK_KP_Up),
    vkey(305, XK_KP_9),
    vkey(305, XK_KP_Prior),
    vkey(376, XK_KP_Delete),
    vkey(375, XK_F25),
    vkey(372, XK_F26),
    vkey(373, XK_F24),
};

// Keypad keys under NumLock give digits; the F keys are the keypads that send them.
constexpr KeysymRow kKeypadKeys[] = {
    vkey(319, XK_F33),          vkey(321, XK_F35),           vkey(323, XK_F31),
    vkey(325, XK_F27),          vkey(327, XK_F29),           keypad_arrow(320, XK_Down),
    keypad_arrow(322, XK_Left), keypad_arrow(324, XK_Right), keypad_arrow(326, XK_Up),
    vkey(318, XK_KP_Insert),    vkey(319, XK_KP_End),        vkey(320, XK_KP_Down),
    vkey(321, XK_KP_Next),      vkey(378, XK_KP_Left),       vkey(324, XK_KP_Right),
    vkey(325, XK_KP_Begin),     vkey(326, XK_KP_Up),         vkey(327, XK_KP_Prior),
    vkey(376, XK_KP_Decimal),   vkey(376, XK_KP_Delete),     vkey(318, XK_KP_0),
    vkey(319, XK_KP_1),         vkey(320, XK_KP_2),          vkey(321, XK_KP_3),
    vkey(322, XK_KP_4),         vkey(323, XK_KP_5),          vkey(324, XK_KP_6),
    vkey(325, XK_KP_7),         vkey(326, XK_KP_8),          vkey(327, XK_KP_9),
};

// Rows belong here when Control changes the code or when the search should end before the shift
// table. Control+Home gives 309 where the normal table has 307, and Control+Left gives 313 instead
// of 304. XK_KP_4 keeps its normal 378, and its row stops Control+Shift from reaching the 304 of
// the shift table. The codes for F1 to F15 stand in the normal, control and shift tables alike, so
// a change to one of them has to be made in all three.
constexpr KeysymRow kControlKeys[] = {
    vkey(372, XK_KP_Multiply), vkey(373, XK_KP_Subtract),  vkey(375, XK_KP_Divide),
    vkey(374, XK_KP_Add),      vkey(377, XK_KP_Equal),     vkey(376, XK_KP_Decimal),
    vkey(312, XK_KP_0),        vkey(312, XK_KP_Insert),    vkey(310, XK_KP_1),
    vkey(310, XK_KP_End),      vkey(302, XK_KP_2),         vkey(302, XK_KP_Down),
    vkey(306, XK_KP_3),        vkey(306, XK_KP_Next),      vkey(378, XK_KP_4),
    vkey(378, XK_KP_Left),     vkey(323, XK_KP_5),         vkey(303, XK_KP_6),
    vkey(303, XK_KP_Right),    vkey(309, XK_KP_7),         vkey(309, XK_KP_Begin),
    vkey(301, XK_KP_8),        vkey(301, XK_KP_Up),        vkey(305, XK_KP_9),
    vkey(305, XK_KP_Prior),    vkey(376, XK_KP_Delete),    vkey(309, XK_Begin),
    vkey(309, XK_Home),        vkey(309, osfXK_BeginLine), vkey(310, XK_End),
    vkey(310, osfXK_EndLine),  vkey(308, XK_F33),          vkey(313, XK_Left),
    vkey(313, osfXK_Left),     vkey(314, XK_Right),        vkey(314, osfXK_Right),
    vkey(331, XK_F1),          vkey(332, XK_F2),           vkey(333, XK_F3),
    vkey(334, XK_F4),          vkey(335, XK_F5),           vkey(336, XK_F6),
    vkey(337, XK_F7),          vkey(338, XK_F8),           vkey(339, XK_F9),
    vkey(340, XK_F10),         vkey(341, XK_F11),          vkey(342, XK_F12),
    vkey(343, XK_F13),         vkey(344, XK_F14),          vkey(345, XK_F15),
};

// Reached when the shift field is set and neither the keypad table under NumLock nor the control
// table under Control had the key. Shift+Tab becomes 315 instead of the character 9, and XK_KP_4
// becomes 304 instead of 378. Plain arrows have no rows, so with Shift they take their normal
// codes and differ only in the modifier fields.
constexpr KeysymRow kShiftKeys[] = {
    vkey(372, XK_KP_Multiply), vkey(373, XK_KP_Subtract), vkey(375, XK_KP_Divide),
    vkey(374, XK_KP_Add),      vkey(376, XK_KP_Decimal),  vkey(377, XK_KP_Equal),
    vkey(312, XK_KP_0),        vkey(312, XK_KP_Insert),   vkey(310, XK_KP_1),
    vkey(310, XK_KP_End),      vkey(302, XK_KP_2),        vkey(302, XK_KP_Down),
    vkey(306, XK_KP_3),        vkey(306, XK_KP_Next),     vkey(304, XK_KP_4),
    vkey(304, XK_KP_Left),     vkey(323, XK_KP_5),        vkey(303, XK_KP_6),
    vkey(303, XK_KP_Right),    vkey(309, XK_KP_7),        vkey(309, XK_KP_Begin),
    vkey(301, XK_KP_8),        vkey(301, XK_KP_Up),       vkey(305, XK_KP_9),
    vkey(305, XK_KP_Prior),    vkey(376, XK_KP_Delete),   vkey(315, XK_Tab),
    vkey(315, XK_KP_Tab),      vkey(308, XK_End),         vkey(308, osfXK_EndLine),
    vkey(331, XK_F1),          vkey(332, XK_F2),          vkey(333, XK_F3),
    vkey(334, XK_F4),          vkey(335, XK_F5),          vkey(336, XK_F6),
    vkey(337, XK_F7),          vkey(338, XK_F8),          vkey(339, XK_F9),
    vkey(340, XK_F10),         vkey(341, XK_F11),         vkey(342, XK_F12),
    vkey(343, XK_F13),         vkey(344, XK_F14),         vkey(345, XK_F15),
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// takes its length from the array; a new row needs no count to be updated.
std::span<const KeysymRow> normal_keys()
{
    return kNormalKeys;
}

// Under NumLock these rows come before those of Control and Shift: Control with XK_KP_7 gives 327
// here, but 309 from the control table once NumLock is off.
std::span<const KeysymRow> keypad_keys()
{
    return kKeypadKeys;
}

// A miss here is not final: Control+Shift+Tab finds no control row and goes on to 315 in the shift
// table.
std::span<const KeysymRow> control_keys()
{
    return kControlKeys;
}

// Control is asked first, so with both modifiers held XK_KP_6 gets its 303 from the control table
// and these rows are not consulted.
std::span<const KeysymRow> shift_keys()
{
    return kShiftKeys;
}

}  // namespace zeb
