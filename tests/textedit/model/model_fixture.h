// A text model on a fixed-width measure, with a view that keeps the rows it would show.
#pragma once

#include <string>
#include <vector>

#include "textedit/model/control_block.h"
#include "textedit/model/text_view.h"

namespace zeb::test {

// Every character is kCharWidth pixels wide.
constexpr int kCharWidth = 7;

struct FixedWidth : tx::TextMeasure {
    int text_width(const tx::txcb& cb, const char* text, long count) override;
    long calls = 0;
};

// Keeps the text of each row it shows, changing them only as the model's reports say. After
// any operation the rows must equal what a full repaint shows.
struct ScreenView : tx::TextView {
    explicit ScreenView(int row_count) : rows(static_cast<std::size_t>(row_count)) {}
    void lines_changed(tx::txcb& cb, std::uint16_t par, std::uint16_t first,
                       std::uint16_t last) override;
    void lines_moved(tx::txcb& cb, std::uint16_t par, std::uint16_t line, long delta) override;
    void repaint_all(tx::txcb& cb) override;
    void scroll_values_changed(tx::txcb& cb, bool top_line, bool line_total) override;
    void remove_highlight(tx::txcb&) override { ++highlights_removed; }
    void show_position(tx::txcb&, const tx::TextPos&) override {}
    void suspend(tx::txcb& cb) override;
    void resume(tx::txcb& cb) override;

    // The rows as a full repaint would show them.
    std::vector<std::string> fresh(const tx::txcb& cb) const;

    std::vector<std::string> rows;
    int highlights_removed = 0;
    int suspensions = 0;
    bool scroll_values_right = true;
};

struct Model {
    explicit Model(std::uint16_t attributes = TXATTR_WRAP, std::uint16_t margin = 10 * kCharWidth,
                   int row_count = 6);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    void add(const std::vector<std::string>& paragraphs);
    std::vector<std::string> text() const;
    std::string line(std::uint16_t par, std::uint16_t line) const;
    std::vector<std::uint64_t> starts(std::uint16_t par) const;
    // Puts the top line at the nth line of the text and repaints.
    void scroll_to(long line_number);

    FixedWidth measure;
    ScreenView screen;
    tx::txcb cb{};
};

// The line starts a plain greedy wrap gives, measuring every candidate from the line start.
std::vector<std::uint64_t> reference_wrap(const std::string& text, int width, long tab);

// Puts the string functions in UTF-8 multibyte mode; call first in the case.
bool use_utf8();

}  // namespace zeb::test
