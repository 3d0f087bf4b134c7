// helppack: a help description in, a help file out.
//
//   helppack DESCRIPTION.toml -o FILE.csc
//
// Errors are written as "file:line: reason", one a line, and nothing is written then.
#include <fstream>
#include <iostream>
#include <string>

#include "tools/helppack/description.h"
#include "tools/helppack/writer.h"

namespace {

// The exit code 2 keeps a wrong command line apart from a description or file that fails, which
// gives 1.
int usage()
{
    std::cerr << "usage: helppack DESCRIPTION.toml -o FILE.csc\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string input;
    std::string output;
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        // A trailing "-o" without a value fails this test, and the next one too because of its
        // dash, so it ends in usage. So does a second input name.
        if (argument == "-o" && k + 1 < argc)
            output = argv[++k];
        else if (input.empty() && !argument.empty() && argument[0] != '-')
            input = argument;
        else
            return usage();
    }
    if (input.empty() || output.empty())
        return usage();

    helppack::Diagnostics diagnostics;
    const std::optional<helppack::HelpFile> help = helppack::read_description(input, diagnostics);
    for (const helppack::Diagnostic& d : diagnostics.errors)
        std::cerr << d.origin.file << ':' << d.origin.line << ": " << d.reason << '\n';
    if (!help)
        return 1;

    std::string reason;
    const std::optional<std::string> bytes = helppack::write_help_file(*help, reason);
    if (!bytes) {
        std::cerr << input << ":0: " << reason << '\n';
        return 1;
    }
    // The output is opened only once its bytes are complete, so an earlier failure leaves an
    // existing file as it was.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes what the stream still buffers. The test must come after it, or a write that
    // fails only at the flush would go unnoticed.
    out.close();
    if (!out) {
        std::cerr << output << ":0: cannot write the help file\n";
        return 1;
    }
    return 0;
}
