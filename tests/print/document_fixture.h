// A print document written by the driver into a scratch folder, and what Ghostscript makes
// of it.
#pragma once

#include <string>
#include <vector>

#include "print/document.h"
#include "tests/support/errors.h"
#include "tests/support/scratch_dir.h"

namespace zeb::test {

// The message boxes the code under test posted, as their texts.
std::vector<std::string>& posted_boxes();

// A page rendered in grey: true where there is ink.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> grey;
    bool ink(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)] < 128; }
    // Inked pixels within the box, edges included.
    int ink_in(int left, int top, int right, int bottom) const;
};

class Document {
public:
    // A record with the defaults; the driver finds its prolog and fonts in the build.
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    PRINT_REC* record() const { return record_; }
    PrintWindow* window() const { return window_; }
    const ScratchDir& dir() const { return dir_; }
    std::string path() const { return dir_.at("out.ps"); }

    // Opens the document; false when the driver refused it.
    bool open(const char* title = nullptr, const std::string& file = {});
    // Ends the document and returns its text.
    std::string close();
    // The text written so far.
    std::string text();
    // Each page of the finished document at the resolution; empty when Ghostscript failed.
    std::vector<Raster> render(int dpi);

private:
    ScratchDir dir_;
    PRINT_REC* record_ = nullptr;
    PrintWindow* window_ = nullptr;
};

// Runs a shell command; its standard output.
std::string run(const std::string& command);
std::string read_file(const std::string& path);

}  // namespace zeb::test
