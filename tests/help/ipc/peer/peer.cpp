// A viewer process for the help client's tests, in plain Xlib: it announces a window the way a
// viewer must, listens for anyone, and writes its arguments and every request it receives, one
// line each, to the file that ZEB_PEER_LOG names. It answers nothing. On request 13 it leaves
// the root list and exits.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// A message is 288 bytes and arrives in chunks of at most 16. The root list is an 8-byte head,
// marker and count, with room behind it for entries of 12 bytes.
constexpr int kMessageSize = 288;
constexpr int kListSize = 152;

// Set once in main, before the functions below are called; all of them rely on it.
Display* display;
Atom flag;
Atom list;
Window own;

// Opens for appending and closes again for each line, so a line is in the file before the next
// event is handled, and several viewers can add to one log. Without a log path it does nothing.
void log_line(const std::string& line)
{
    const char* path = std::getenv("ZEB_PEER_LOG");
    if (path == nullptr)
        return;
    if (FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s\n", line.c_str());
        std::fclose(log);
    }
}

// Replaces the whole property, so the window listens for one id at a time. The id is followed by a
// space, which is part of the stored text.
void listen_for(const char* id)
{
    const std::string text = std::string(id) + " ";
    XChangeProperty(display, own, flag, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}

// The root list's 152 bytes, or a fresh list.
void read_list(unsigned char (&bytes)[kListSize])
{
    std::memset(bytes, 0, sizeof bytes);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length is asked for in units of 32 bits, so 152 bytes are 38. The property counts as a
    // list only if it holds bytes and starts with the marker and its NUL; a shorter one leaves the
    // rest of the array zero.
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, kListSize / 4, False,
                           XA_STRING, &type, &format, &items, &after, &data) == Success &&
        data != nullptr && format == 8 && items >= 4 && std::memcmp(data, "DoQ", 4) == 0)
        std::memcpy(bytes, data, items < sizeof bytes ? items : sizeof bytes);
    else
        std::memcpy(bytes,
                    "DoQ\0"
                    "0",
                    5);
    // Xlib allocates the data even when the property is rejected, so it is freed on both paths.
    if (data != nullptr)
        XFree(data);
}

// The count field, for counts of 0 to 11.
void put_count(unsigned char (&bytes)[kListSize], int count)
{
    // Two digits and the NUL are the most that is written, which stays within the four bytes
    // before the first entry.
    const std::string text = std::to_string(count);
    std::memcpy(bytes + 4, text.c_str(), text.size() + 1);
}

// The count field, 0 for one that is not a list's.
int count_of(const unsigned char (&bytes)[kListSize])
{
    const int count = std::atoi(reinterpret_cast<const char*>(bytes + 4));
    return count >= 0 && count <= 11 ? count : 0;
}

void write_list(unsigned char (&bytes)[kListSize])
{
    XChangeProperty(display, DefaultRootWindow(display), list, XA_STRING, 8, PropModeReplace, bytes,
                    kListSize);
    // Waits until the server has handled the change, so that whoever reads the list after the next
    // step sees it.
    XSync(display, False);
}

void announce()
{
    unsigned char bytes[kListSize];
    read_list(bytes);
    const int count = count_of(bytes);
    // Eleven entries are the limit; with a full list the window stays unannounced.
    if (count >= 11)
        return;
    // The new entry goes behind the last one: with two entries present it starts at 8 + 24 = 32.
    // It is the window id in decimal, ended by a NUL.
    std::snprintf(reinterpret_cast<char*>(bytes + 8 + 12 * count), 12, "%lu", own);
    put_count(bytes, count + 1);
    write_list(bytes);
}

void leave()
{
    unsigned char bytes[kListSize];
    read_list(bytes);
    const int count = count_of(bytes);
    for (int i = 0; i < count; ++i) {
        if (std::strtoul(reinterpret_cast<char*>(bytes + 8 + 12 * i), nullptr, 10) != own)
            continue;
        // Closes the gap: removing the first of three moves 24 bytes from offset 20 down to 8. The
        // last slot, now a duplicate, is then cleared before the count drops.
        std::memmove(bytes + 8 + 12 * i, bytes + 8 + 12 * (i + 1), 12 * (count - i - 1));
        std::memset(bytes + 8 + 12 * (count - 1), 0, 12);
        put_count(bytes, count - 1);
        write_list(bytes);
        return;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string args = "args";
    for (int i = 1; i < argc; ++i)
        args += std::string(" ") + argv[i];
    display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 2;
    flag = XInternAtom(display, "WIRM_IPC_FLAG", False);
    list = XInternAtom(display, "WIRM_IPC_ROOT_LIST", False);
    // The window is never mapped; it exists only to carry the property and receive messages.
    own = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    listen_for("0");
    announce();
    // Logged last, so that a test that sees this line can count on the window being announced and
    // listening.
    log_line(args + " window " + std::to_string(own) + " pid " + std::to_string(getpid()));

    unsigned char message[kMessageSize + 1] = {};  // a NUL after the text, whatever it holds
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.message_type != flag)
            continue;
        short first = 0;
        short last = 0;
        // A chunk starts with two shorts, the first and last byte it covers in the message; up to
        // 16 bytes of content follow them.
        std::memcpy(&first, event.xclient.data.b, 2);
        std::memcpy(&last, event.xclient.data.b + 2, 2);
        // Keeps the copy below within the message and the event: the span must lie in 0 to 287,
        // run forwards and cover no more than 16 bytes.
        if (first < 0 || last >= kMessageSize || first > last || last - first >= 16)
            continue;
        std::memcpy(message + first, event.xclient.data.b + 4, last - first + 1);
        // The message is complete when the chunk that ends at byte 287 arrives. Earlier chunks are
        // only stored.
        if (last != kMessageSize - 1)
            continue;
        // The request number is at 74, behind the length at 72, and the text starts at 76.
        short request = 0;
        std::memcpy(&request, message + 74, 2);
        const char* text = reinterpret_cast<const char*>(message + 76);
        log_line("request " + std::to_string(request) + " length " + std::to_string(message[72]) +
                 " mark " + std::string(1, static_cast<char>(message[0])) + " text " + text);
        // The text of request 12 is the id the client gives this viewer, and from here on it
        // listens for that id instead of 0.
        if (request == 12)
            listen_for(text);
        if (request == 13) {
            // The list has to be changed while the connection is still open, and before the window
            // disappears with it.
            leave();
            XCloseDisplay(display);
            return 0;
        }
    }
}
