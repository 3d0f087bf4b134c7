// Menu bars of the UID file. Each item widget holds its tag in userData, which is how the
// toolkit's callbacks find it; push and toggle buttons report through zeb_do_menu, and every
// button passes through zeb_create_menu, which gives it its help callback.
#include <algorithm>
#include <string>

#include "tools/respack/keys.h"
#include "tools/respack/uil_module.h"
#include "tools/respack/uil_text.h"

namespace respack {
namespace {

// The help cascade, which Motif places at the right end of the bar.
constexpr std::uint16_t kHelpMenuTag = 32450;

constexpr std::string_view kIndent = "            ";

// Writes one menu bar. prefix_ and count_ give each item a widget name unique within the bar: in
// menu 128 a bar of File and Help gets zeb_mb128_1 and zeb_mb128_2, then two items under File get
// numbers 3 and 4. Each level is named before it is written, as its controls list refers to
// widgets defined further on. keys_ may be null; neither it nor out_ is owned.
class BarWriter {
public:
    BarWriter(std::ostream& out, const Menu& menu, const AcceleratorTable* keys)
        : out_(out), prefix_("zeb_mb" + std::to_string(menu.id) + "_"), keys_(keys)
    {
    }

    void bar(const Menu& menu)
    {
        const std::vector<std::string> names = name_items(menu.items);
        out_ << "object ZEB_MB_" << menu.id << " : exported XmMenuBar {\n";
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            // Only a cascade counts, since the argument names an XmCascadeButton, and the break
            // keeps the argument single if the tag occurs twice.
            if (menu.items[i].cascade && menu.items[i].tag == kHelpMenuTag) {
                out_ << "    arguments {\n        XmNmenuHelpWidget = XmCascadeButton " << names[i]
                     << ";\n    };\n";
                break;
            }
        }
        controls(menu.items, names);
        out_ << "    callbacks {\n        MrmNcreateCallback = procedure zeb_create_menu();\n"
                "    };\n};\n";
        objects(menu.items, names);
    }

private:
    // Used for the controls list and for the object itself, so that both name the same class.
    // check_kind lets at most one of the three flags through, so for menus it accepted the order
    // of the tests does not matter.
    static const char* widget_class(const MenuItem& item)
    {
        if (item.cascade)
            return "XmCascadeButton";
        if (item.checkable)
            return "XmToggleButton";
        if (item.separator)
            return "XmSeparator";
        return "XmPushButton";
    }

    std::vector<std::string> name_items(const std::vector<MenuItem>& items)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < items.size(); ++i)
            names.push_back(prefix_ + std::to_string(++count_));
        return names;
    }

    void controls(const std::vector<MenuItem>& items, const std::vector<std::string>& names)
    {
        if (items.empty())
            return;
        out_ << "    controls {\n";
        for (std::size_t i = 0; i < items.size(); ++i)
            out_ << "        " << widget_class(items[i]) << ' ' << names[i] << ";\n";
        out_ << "    };\n";
    }

    void text_argument(std::string_view resource, std::string_view bytes, bool compound)
    {
        // The head is built as a string because its size tells write_literal how much of the line
        // is taken: for XmNlabelString it is 8 + 14 + 3 + 16 = 41 characters.
        const std::string head =
            "        " + std::string(resource) + " = " + (compound ? "compound_string(" : "");
        out_ << head;
        write_literal(out_, bytes, head.size(), kIndent);
        out_ << (compound ? ")" : "") << ";\n";
    }

    // Returns a pointer into keys_, or null when there is no table or no entry with the tag. Of
    // several entries for one tag the first wins.
    const Accelerator* key_of(const MenuItem& item) const
    {
        if (keys_ == nullptr)
            return nullptr;
        const auto found = std::find_if(keys_->entries.begin(), keys_->entries.end(),
                                        [&](const Accelerator& a) { return a.tag == item.tag; });
        return found != keys_->entries.end() ? &*found : nullptr;
    }

    void arguments(const MenuItem& item)
    {
        out_ << "    arguments {\n";
        if (!item.separator) {
            text_argument("XmNlabelString", item.title, true);
            if (item.mnemonic != 0) {
                out_ << "        XmNmnemonic = keysym(";
                write_literal(out_, std::string(1, static_cast<char>(item.mnemonic)), 0, kIndent);
                out_ << ");\n";
            }
            // The key comes from the table, not from item.key, and a cascade is passed over even
            // if the table has its tag.
            if (const Accelerator* a = item.cascade ? nullptr : key_of(item)) {
                text_argument("XmNaccelerator", key_translation(a->key), false);
                text_argument("XmNacceleratorText", accelerator_text(a->key), true);
            }
            if (item.disabled)
                out_ << "        XmNsensitive = false;\n";
            if (item.checked)
                out_ << "        XmNset = true;\n";
        }
        out_ << "        XmNuserData = " << item.tag << ";\n    };\n";
    }

    void callbacks(const MenuItem& item)
    {
        if (item.separator)
            return;
        out_ << "    callbacks {\n        MrmNcreateCallback = procedure zeb_create_menu();\n";
        if (item.checkable)
            out_ << "        XmNvalueChangedCallback = procedure zeb_do_menu();\n";
        else if (!item.cascade)
            out_ << "        XmNactivateCallback = procedure zeb_do_menu();\n";
        out_ << "    };\n";
    }

    // Writes the widgets of one level. A cascade is followed by its pulldown menu and then, by
    // recursion, by the items in it. An empty submenu still gets its pulldown object, since the
    // cascade refers to it.
    void objects(const std::vector<MenuItem>& level, const std::vector<std::string>& names)
    {
        for (std::size_t i = 0; i < level.size(); ++i) {
            const MenuItem& item = level[i];
            out_ << "object " << names[i] << " : " << widget_class(item) << " {\n";
            arguments(item);
            if (item.cascade)
                out_ << "    controls {\n        XmPulldownMenu " << names[i] << "_menu;\n"
                     << "    };\n";
            callbacks(item);
            out_ << "};\n";
            if (item.cascade) {
                const std::vector<std::string> inner = name_items(item.submenu);
                out_ << "object " << names[i] << "_menu : XmPulldownMenu {\n";
                controls(item.submenu, inner);
                out_ << "};\n";
                objects(item.submenu, inner);
            }
        }
    }

    std::ostream& out_;
    std::string prefix_;
    const AcceleratorTable* keys_;
    int count_ = 0;
};

}  // namespace

// keys may be null for a bar without accelerators. Numbering restarts with each call, so bars are
// kept apart by the menu id in the prefix.
void write_menu_bar(std::ostream& out, const Menu& menu, const AcceleratorTable* keys)
{
    BarWriter(out, menu, keys).bar(menu);
}

}  // namespace respack
