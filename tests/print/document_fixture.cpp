/*
 * Drives the print driver for a test: it opens a document in a scratch folder, reads back the
 * PostScript written so far or at the end, and turns it into grey rasters through Ghostscript. A
 * test opens the document, draws through the window or the record, and calls close before render,
 * which works from the file on disk. Error boxes collect in one list shared by the whole test
 * program, so a test that counts them clears it first.
 */
#include "tests/print/document_fixture.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "print/driver.h"
#include "print/error_box.h"
#include "print/window.h"

namespace zeb::test {

namespace {

bool read_ppm(const std::string& path, Raster& raster)
{
    std::ifstream in(path, std::ios::binary);
    // The header's fields, past the comments that Ghostscript puts in it.
    auto field = [&in] {
        std::string word;
        while (in >> word && word[0] == '#')
            std::getline(in, word);
        return word;
    };
    const std::string magic = field();
    raster.width = std::atoi(field().c_str());
    raster.height = std::atoi(field().c_str());
    // The fourth field, the largest sample value, is read and dropped. Exactly one blank parts it
    // from the pixels, hence the single get: skipping more could swallow a first pixel byte that
    // looks like a blank.
    field();
    in.get();
    if (magic != "P6" || raster.width <= 0 || raster.height <= 0)
        return false;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(raster.width * raster.height * 3));
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    raster.grey.resize(rgb.size() / 3);
    for (std::size_t i = 0; i < raster.grey.size(); ++i)
        raster.grey[i] =
            static_cast<unsigned char>((rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
    return static_cast<bool>(in);
}

}  // namespace

std::vector<std::string>& posted_boxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

int Raster::ink_in(int left, int top, int right, int bottom) const
{
    int count = 0;
    // Clamping lets a box hang over the edge of the raster; one that is wholly outside or turned
    // round counts 0.
    for (int y = std::max(top, 0); y <= std::min(bottom, height - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, width - 1); ++x)
            count += ink(x, y) ? 1 : 0;
    }
    return count;
}

Document::Document()
{
    // Overwrites the variable, so a folder set by an earlier test does not carry over. A test that
    // wants its own folder has to set it after the constructor has run.
    setenv("ZEBPATH", ZEB_TEST_SUPPORT_DIR, 1);
    record_ = zebk_print_create(nullptr);
}

Document::~Document()
{
    // The window is closed while the record it was opened on still exists.
    if (window_ != nullptr)
        zebvi_pr_close_print_window(window_);
    zebk_print_destroy(record_);
}

bool Document::open(const char* title, const std::string& file)
{
    const std::string name = file.empty() ? path() : file;
    window_ = zebvi_pr_new_print_window(nullptr, record_, title, name.c_str());
    return window_ != nullptr;
}

std::string Document::close()
{
    zebvi_pr_close_print_window(window_);
    window_ = nullptr;
    return read_file(path());
}

std::string Document::text()
{
    // The driver writes through a buffered FILE; without the flush the file on disk would lag
    // behind what was drawn.
    std::fflush(window_->file);
    return read_file(path());
}

std::vector<Raster> Document::render(int dpi)
{
    const std::string pattern = dir_.at("page%d.ppm");
    const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=ppmraw -r" +
                                std::to_string(dpi) + " -sOutputFile=" + pattern + " " + path() +
                                " 2>&1";
    // The command sends standard error to the pipe too, so with -q an empty answer means that
    // Ghostscript had nothing to complain of.
    const std::string said = run(command);
    EXPECT_EQ(said, "") << "Ghostscript: " << said;
    std::vector<Raster> pages;
    // Ghostscript numbers the page files from 1, and the first one that is absent or cut short
    // ends the list.
    for (int n = 1;; ++n) {
        Raster page;
        if (!read_ppm(dir_.at("page" + std::to_string(n) + ".ppm"), page))
            break;
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "popen failed";
    char buffer[4096];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    pclose(pipe);
    return out;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zeb::test

// The driver's error boxes, recorded in place of the toolkit's, which need a display.
namespace zeb {

void post_print_error(const char* text)
{
    test::posted_boxes().emplace_back(text);
}

}  // namespace zeb
