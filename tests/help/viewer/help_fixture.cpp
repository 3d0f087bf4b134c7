/*
 * Builds help files by writing a description and running the packer on it, then opens them with a
 * bare window record in place of a real window. Opening fills the file state first, then the
 * per-window state that hangs on the record, and the destructor undoes this in reverse. Showing a
 * topic names that record as the pending window before the display is called.
 */
#include "tests/help/viewer/help_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <zeb/registry.h>

#include "help/runtime/problems.h"
#include "help/viewer/file/helpfile.h"
#include "help/viewer/topic/perwindow.h"
#include "tests/tools/respack/respack_run.h"

namespace zeb::test {
namespace {

// Shared by all captures, because the handler is a plain function and has no object to store codes
// in.
std::vector<int>& problem_codes()
{
    static std::vector<int> codes;
    return codes;
}

long take_problem(int code, const char*)
{
    problem_codes().push_back(code);
    return 0;
}

}  // namespace

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string pack_help(const ScratchDir& dir, std::string_view name, std::string_view toml)
{
    const std::string description = dir.at(std::string(name) + ".toml");
    std::string output = dir.at(std::string(name) + ".csc");
    write_file(description, toml);
    const Outcome outcome = run_program({HELPPACK_PATH, description, "-o", output});
    // A failed packing marks the test but does not stop it; the path is returned even if no file
    // was made.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return output;
}

ProblemCapture::ProblemCapture()
{
    problem_codes().clear();
    helpu_set_problems_func(take_problem);
}

ProblemCapture::~ProblemCapture()
{
    problem_codes().clear();
}

const std::vector<int>& ProblemCapture::codes()
{
    return problem_codes();
}

OpenHelp::OpenHelp(const std::string& path, unsigned long flags, int kind) : path_(path)
{
    // Points into the member string, which therefore must not change or move while the file is
    // open.
    info_.path = path_.data();
    info_.open_flags = flags;
    // After a failed open the window state stays null and the record is not registered, so tests
    // check opened() before they use window().
    opened_ = help::open_helpfile(&info_) != 0;
    if (!opened_)
        return;
    info_.fonts_mapped = 1;
    pw_ = help::helpi_init_win_data(&info_, kind);
    view_.drawing_area = RECT{0, 0, 400, 600};
    pw_->view = &view_;
    record_.head.magic = WINDOW_MAGIC;
    record_.head.app_data = pw_;
    zebv_any_list_add(reinterpret_cast<WINDOW>(&record_));
    pw_->window = reinterpret_cast<WINDOW>(&record_);
}

OpenHelp::~OpenHelp()
{
    zebv_any_list_remove(reinterpret_cast<WINDOW>(&record_));
    // The view is a member of this object, so it is detached before the per-window data is freed.
    if (pw_ != nullptr)
        pw_->view = nullptr;
    help::helpi_free_win_data(&info_, pw_);
    help::close_helpfile(&info_);
}

void OpenHelp::show(long topic, int move)
{
    // Both fields are set anew for every call, since they tell the display which window to use and
    // how to move in its history.
    info_.pending_window = reinterpret_cast<WINDOW>(&record_);
    info_.pending_move = move;
    help::display_topic(&info_, topic);
}

std::string OpenHelp::body() const
{
    if (pw_ == nullptr || pw_->body == nullptr)
        return {};
    return std::string(pw_->body, static_cast<std::size_t>(pw_->body_length));
}

}  // namespace zeb::test
