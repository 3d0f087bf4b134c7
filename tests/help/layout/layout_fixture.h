// A window's state laid out against a fixed font table, every byte 6 pixels wide.
#pragma once

#include <string>
#include <vector>

#include "help/viewer/layout/layout.h"

namespace zeb::test {

constexpr int kByteWidth = 6;

class LayoutFixture {
public:
    explicit LayoutFixture(int kind = help::kTopicWindow);
    ~LayoutFixture();
    LayoutFixture(const LayoutFixture&) = delete;
    LayoutFixture& operator=(const LayoutFixture&) = delete;

    // Lays the markup out in a box of the size; the markup is the window's body.
    help::LayoutResult lay_out(const std::string& markup, help::Box box);
    // The popup sizing of the markup on a screen of the size.
    int size_popup(const std::string& markup, help::Box screen);
    // The laid-out elements, sentinels excluded.
    std::vector<help::Tangle*> elements();
    // The text of an element.
    static std::string text_of(const help::Tangle* element);

    help::HelpInfo info{};
    help::PerWindow pw{};
    help::FontEntry fonts[3]{};  // 'A' 12 high, 'B' 16 high, '0'
    help::Tangle first{};
    help::Tangle last{};
    std::vector<char> body;  // exactly the markup's bytes, so that reading past them shows

private:
    void reset();
};

// A picture record as the body holds it, after its code 5.
std::string picture_markup(short width, short height);

}  // namespace zeb::test
