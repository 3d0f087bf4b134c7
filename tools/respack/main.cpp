// respack: turns resource descriptions into the UIL module of an application's UID file.
//
//   respack [--block-size N] [--menubar N] INPUT... -o OUTPUT.uil
//
// Inputs ending in .uil are included by the module as they stand; all others are descriptions,
// read in order, a later one replacing resources of the same kind and id. The output appears
// only when every input is sound.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "tools/respack/blocks.h"
#include "tools/respack/encoder.h"
#include "tools/respack/menu_rules.h"
#include "tools/respack/merge.h"
#include "tools/respack/toml_reader.h"
#include "tools/respack/uil_module.h"
#include "tools/respack/uil_text.h"

namespace {

// Exit status for faults found in the inputs, and also for an output or dependency file that
// cannot be written.
constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;
// Compared with resource_count, so icons and included UIL files do not count towards it.
constexpr std::size_t kMaxResources = 0xFFFF;

struct Options {
    std::vector<std::string> inputs;
    std::string output;
    std::size_t block_size = respack::kDefaultBlockSize;
    // Left unset, settle_menus does not ask for any particular bar.
    std::optional<std::uint16_t> menubar;
    // Empty means that no dependency rule is written.
    std::string depfile;
};

constexpr std::string_view kUsage =
    "usage: respack [--block-size N] [--menubar N] [--depfile FILE] INPUT... -o OUTPUT.uil\n"
    "  INPUT            a resource description (TOML), or a .uil file to include\n"
    "  -o OUTPUT.uil    the UIL module to write\n"
    "  --block-size N   bytes of resource data in each UID block, 1 to 32000 (8000)\n"
    "  --menubar N      fail unless menu bar N, the task window's, is defined\n"
    "  --depfile FILE   also write the files the output was made from, as a make rule\n";

// The whole text must be one number within min and max, both included. from_chars takes neither a
// leading blank nor a plus sign, and end shows where it stopped: "80x" stops at the x and is
// refused, as is an empty text.
std::optional<long> number(std::string_view text, long min, long max)
{
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Options and inputs may come in any order, and a repeated option keeps its last value. A value is
// taken as it stands, even with a leading dash: "-o --menubar 5" makes "--menubar" the output and
// 5 an input. An empty result makes main print the usage.
std::optional<Options> parse_options(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "-o" && has_value) {
            o.output = argv[++i];
        } else if (arg == "--block-size" && has_value) {
            const auto n = number(argv[++i], 1, long{respack::kMaxBlockSize});
            if (!n)
                return std::nullopt;
            o.block_size = static_cast<std::size_t>(*n);
        } else if (arg == "--menubar" && has_value) {
            const auto n = number(argv[++i], 1, 32767);
            if (!n)
                return std::nullopt;
            o.menubar = static_cast<std::uint16_t>(*n);
        } else if (arg == "--depfile" && has_value) {
            o.depfile = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            // Reached by an unknown option and also by a known one that ends the command line,
            // since has_value is then false and its own branch is passed over.
            return std::nullopt;
        } else {
            o.inputs.emplace_back(arg);
        }
    }
    if (o.inputs.empty() || o.output.empty())
        return std::nullopt;
    return o;
}

bool is_uil(const std::string& path)
{
    // The comparison is exact, so "menu.UIL" is read as a description.
    return std::filesystem::path(path).extension() == ".uil";
}

// uil finds an included file by the name as written, relative to the including module, so
// the module names it by its absolute path; that path must fit a quoted uil line.
void add_include(respack::Description& d, const std::string& path, respack::Diagnostics& diag)
{
    const respack::Origin where{path, 1};
    std::error_code ec;
    // With ec given, a failed lookup yields false instead of throwing, so a missing file and a
    // directory end in the same message.
    if (!std::filesystem::is_regular_file(path, ec)) {
        diag.error(where, "cannot read the file");
        return;
    }
    // Dots are resolved in the text alone, without following links: "/a/b/../c.uil" becomes
    // "/a/c.uil".
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    const bool plain = std::all_of(absolute.begin(), absolute.end(), [](char ch) {
        // Bytes above 0x7F fail on either kind of char: as negative values they are below the
        // blank, as unsigned ones they are not below 0x7F.
        return ch >= ' ' && ch < 0x7F && ch != '\'' && ch != '\\';
    });
    if (!plain || absolute.size() + 16 > respack::kMaxLine) {
        diag.error(where, "uil cannot include a file by this path; use a shorter, plain one");
        return;
    }
    d.includes.push_back({absolute, where});
    // The dependency rule names the file as the command line did, while the module gets the
    // absolute path.
    d.sources.push_back(path);
}

std::size_t resource_count(const respack::Description& d)
{
    return d.strings.size() + d.raw.size() + d.windows.size() + d.dialogs.size() + d.menus.size() +
           d.accelerators.size() + d.fonts.size() + d.images.size();
}

// Writes beside the target and renames, so that the output is whole or absent.
bool write_output(const std::string& output, const std::string& text)
{
    // mkstemp replaces the X's in this string, so temporary afterwards holds the real name for
    // rename and remove. Staying in the directory of the output keeps the rename within one file
    // system, where it replaces the target in one step.
    std::string temporary = output + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const bool written = [&] {
        std::size_t done = 0;
        while (done < text.size()) {
            // write may take fewer bytes than it was offered, so the loop goes on from done until
            // the text is used up. An empty text succeeds without a call.
            const ssize_t n = write(fd, text.data() + done, text.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }();
    // mkstemp creates the file for its owner alone; fchmod opens it to other readers and is not
    // subject to the umask.
    const bool readable = fchmod(fd, 0644) == 0;
    // Closed before the outcome is judged, so the descriptor is released after a failed write too,
    // and an error that shows up at close still counts.
    const bool closed = close(fd) == 0;
    // The rename is tried last and only if all the steps before it succeeded. Otherwise the
    // temporary file goes and an earlier output stays as it was.
    if (!written || !readable || !closed || std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// "output: source ...", with the blanks in names escaped as make wants them.
std::string dependency_rule(const std::string& output, const std::vector<std::string>& sources)
{
    const auto escaped = [](const std::string& name) {
        std::string e;
        for (const char ch : name) {
            if (ch == ' ' || ch == '#')
                e += '\\';
            if (ch == '$')
                e += '$';
            e += ch;
        }
        return e;
    };
    // Each source goes on a line of its own, joined to the one before by a backslash at the line's
    // end. Without sources the rule is just "output:".
    std::string rule = escaped(output) + ':';
    for (const std::string& s : sources)
        rule += " \\\n  " + escaped(s);
    return rule + '\n';
}

}  // namespace

// Faults are collected in diagnostics and each later stage runs only while there are none, so
// nothing is written until reading, settling, encoding and block planning have all succeeded.
int main(int argc, char** argv)
{
    const std::optional<Options> options = parse_options(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return kBadUsage;
    }

    respack::Description description;
    respack::Diagnostics diagnostics;
    // The place to blame for faults that belong to no single line, such as too many resources. It
    // starts as the last input in case all are UIL files, then moves to each description in turn.
    respack::Origin last_description{options->inputs.back(), 1};
    for (const std::string& input : options->inputs) {
        if (is_uil(input)) {
            add_include(description, input, diagnostics);
            continue;
        }
        // A fresh description for each input, so one that fails to read adds nothing to the total.
        // The loop still goes on, and one run reports the faults of the later inputs too.
        respack::Description next;
        if (respack::read_description(input, next, diagnostics))
            respack::absorb(description, std::move(next));
        last_description = {input, 1};
    }
    if (diagnostics.ok()) {
        // Sorting first lets settle_menus visit the menus in id order, so which of two clashing
        // keys counts as the earlier one does not depend on the order of the inputs.
        respack::sort_by_id(description);
        respack::settle_menus(description, options->menubar, last_description, diagnostics);
    }
    if (diagnostics.ok() && resource_count(description) > kMaxResources)
        diagnostics.error(last_description, "more than 65535 resources");

    std::optional<respack::BlockPlan> plan;
    std::vector<std::uint8_t> data;
    if (diagnostics.ok()) {
        data = respack::encode(description);
        std::string reason;
        plan = respack::plan_blocks(data.size(), options->block_size, reason);
        // A missing plan always records an error here, and the check below then returns; that is
        // why plan can be dereferenced further down.
        if (!plan)
            diagnostics.error(last_description, reason);
    }
    if (!diagnostics.ok()) {
        respack::print(std::cerr, diagnostics);
        return kBadInput;
    }

    std::ostringstream uil;
    respack::write_module(uil, description, data, *plan);
    if (!write_output(options->output, uil.str())) {
        std::cerr << options->output << ":1: cannot be written\n";
        return kBadInput;
    }
    // Written after the module, so a failure here leaves the new output in place although the exit
    // status reports an error.
    if (!options->depfile.empty() &&
        !write_output(options->depfile, dependency_rule(options->output, description.sources))) {
        std::cerr << options->depfile << ":1: cannot be written\n";
        return kBadInput;
    }
    return 0;
}
