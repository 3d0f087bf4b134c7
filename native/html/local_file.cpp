/*
 * Splits an address into path and anchor, and turns a local file into content plus the class that
 * tells the widget how to take it. load_file opens the path, checks the descriptor, lets
 * classify_file choose the class and then fills the content. Classification goes by path, so it
 * opens the file afresh, while text is read from the descriptor load_file already holds. Nothing
 * is kept between calls.
 */
#include "native/html/local_file.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include <XmHTML/XmHTML.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes examined for a mark; a first line that runs longer is judged by its beginning.
constexpr std::size_t kFirstLineMax = 127;

struct Extension {
    std::string_view text;
    zeb::MimeClass mime;
};
// Matched against everything from the last dot, so ".htmlp" is not taken for ".htm" and the order
// of the rows does not matter.
constexpr Extension kExtensions[] = {
    {".html", zeb::MimeClass::html},
    {".htm", zeb::MimeClass::html},
    {".htmlp", zeb::MimeClass::html_perfect},
};

constexpr std::string_view kHtmlMarks[] = {"<!doctype", "<html", "<head", "<body", "<!--"};

struct MimeName {
    zeb::MimeClass mime;
    const char* type;
};
// Classes without a row here make mime_type_of return NULL, which is how load_file refuses them.
constexpr MimeName kMimeTypes[] = {
    {zeb::MimeClass::html, "text/html"},
    {zeb::MimeClass::html_perfect, "text/html-perfect"},
    {zeb::MimeClass::image, "image/"},
    {zeb::MimeClass::plain_text, "text/plain"},
};

// Folds ASCII letters only, so the result does not depend on the locale and other bytes stay as
// they are.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool contains_ignoring_case(std::string_view text, std::string_view part)
{
    // Written as a sum because the sizes are unsigned: text.size() - part.size() would wrap for a
    // text shorter than the part.
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        if (equal_ignoring_case(text.substr(at, part.size()), part))
            return true;
    }
    return false;
}

// A descriptor closed when it goes out of scope.
class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe that has no writer would block before regular_size could
    // turn it down.
    explicit OpenFile(const char* path) : fd_(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The size of the regular file behind the descriptor, -1 for anything else.
long long regular_size(int fd)
{
    struct stat status {};
    // A failed open arrives here as a negative descriptor, so callers need no check of their own.
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return static_cast<long long>(status.st_size);
}

// Reads up to size bytes; what was read, fewer at an early end of the file.
std::size_t read_up_to(int fd, char* into, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        // A read error stops the loop just as the end of the file does; the bytes already read
        // still count.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

zeb::MimeClass by_first_line(const char* path)
{
    const OpenFile file(path);
    if (regular_size(file.fd()) < 0)
        return zeb::MimeClass::unreadable;
    char line[kFirstLineMax];
    const std::string_view head(line, read_up_to(file.fd(), line, sizeof line));
    // With no newline find gives npos and substr keeps the whole head. An empty file has no mark
    // and becomes plain text.
    const std::string_view first = head.substr(0, head.find('\n'));
    for (std::string_view mark : kHtmlMarks) {
        if (contains_ignoring_case(first, mark))
            return zeb::MimeClass::html;
    }
    return zeb::MimeClass::plain_text;
}

zeb::MimeClass by_image_type(unsigned char type)
{
    const auto supported = [](Boolean present) {
        return present != False ? zeb::MimeClass::image : zeb::MimeClass::unsupported_image;
    };
    switch (type) {
        case IMAGE_JPEG:
            return supported(XmHTMLImageJPEGSupported());
        case IMAGE_PNG:
            return supported(XmHTMLImagePNGSupported());
        case IMAGE_GZF:
            return supported(XmHTMLImageGZFSupported());
        default:
            return zeb::MimeClass::image;
    }
}

}  // namespace

namespace zeb {

bool split_url(std::string_view address, UrlParts& parts)
{
    const std::size_t slashes = address.find("//");
    std::string_view path =
        slashes == std::string_view::npos ? address : address.substr(slashes + 2);
    path = path.substr(0, path.find('#'));
    const std::size_t hash = address.find('#');
    const std::string_view anchor =
        hash == std::string_view::npos ? std::string_view{} : address.substr(hash);
    if (path.size() > kHtmlPathMax || anchor.size() > kHtmlPathMax)
        return false;
    parts = UrlParts{path, anchor};
    return true;
}

const char* mime_type_of(MimeClass mime)
{
    for (const MimeName& name : kMimeTypes) {
        if (name.mime == mime)
            return name.type;
    }
    return nullptr;
}

MimeClass classify_file(const char* path)
{
    const std::string_view name(path);
    const std::size_t dot = name.rfind('.');
    // A dot inside a directory name is no extension: in "/docs.html/readme" a slash follows the
    // last dot, so detection goes on to the content.
    if (dot != std::string_view::npos && name.find('/', dot) == std::string_view::npos) {
        for (const Extension& extension : kExtensions) {
            if (equal_ignoring_case(name.substr(dot), extension.text))
                return extension.mime;
        }
    }
    {
        // The widget's detection opens the file by its name: only a regular one may get there.
        const OpenFile file(path);
        if (regular_size(file.fd()) < 0)
            return MimeClass::unreadable;
    }
    const unsigned char type = XmHTMLImageGetType(const_cast<char*>(path), nullptr, 0);
    if (type == IMAGE_ERROR)
        return MimeClass::unreadable;
    if (type == IMAGE_UNKNOWN)
        return by_first_line(path);
    return by_image_type(type);
}

bool load_file(const char* path, LoadedFile& file)
{
    const OpenFile opened(path);
    const long long size = regular_size(opened.fd());
    if (size < 0)
        return false;
    const MimeClass mime = classify_file(path);
    if (mime_type_of(mime) == nullptr)
        return false;
    try {
        if (mime == MimeClass::image) {
            file.content.assign(path);
        } else {
            // resize beyond max_size throws std::length_error, which the handler for bad_alloc
            // below would not catch.
            if (static_cast<unsigned long long>(size) >= String{}.max_size())
                return false;
            file.content.resize(static_cast<std::size_t>(size));
            // Trims the content to what was really read, should the file have shrunk since its
            // size was taken.
            file.content.resize(read_up_to(opened.fd(), file.content.data(), file.content.size()));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    file.mime = mime;
    return true;
}

}  // namespace zeb
