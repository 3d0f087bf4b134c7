// The names under which the toolkit fetches resources from the UID files.
#pragma once

namespace zeb {

// Kinds of resource names.
constexpr int kMenuBarName = 1;  // "ZEB_MB_<id>", a menu bar widget
constexpr int kDialogName = 2;   // "ZEB_DLG_<id>", a dialog widget
constexpr int kStringName = 3;   // "ZEB_STR_<id>", a string literal
constexpr int kIconName = 4;     // "icon_<id>", an icon literal

// The resource name of the id for the kind, in a buffer of the module that the next call
// overwrites. Another kind is fatal and gives an empty name.
char* zebxi_res_rid_str(int id, int kind);

}  // namespace zeb
