// What a help description holds once it is read: the file's title, fonts and topics, each
// topic's body already in the help file's markup bytes.
#pragma once

#include <string>
#include <vector>

namespace helppack {

// Where a piece of the description came from, for messages.
struct Origin {
    std::string file;
    long line = 0;
};

struct Font {
    std::string code;
    std::string spec;
};

struct Topic {
    long id = 0;
    int kind = 0;
    std::string title;
    long next = 0;
    long previous = 0;
    std::vector<std::string> keywords;
    std::string body;  // markup bytes
    Origin origin;
};

struct HelpFile {
    int version = 200;
    std::string title;
    std::vector<Font> fonts;
    std::vector<Topic> topics;  // in ascending order of id once read
};

struct Diagnostic {
    Origin origin;
    std::string reason;
};

struct Diagnostics {
    std::vector<Diagnostic> errors;

    void error(const Origin& origin, std::string reason)
    {
        errors.push_back({origin, std::move(reason)});
    }
    bool ok() const { return errors.empty(); }
};

}  // namespace helppack
