// docshow: the help viewer that applications on libzebhelpipc talk to. It shows the topics of
// one help file with libzebhelp and does what the clients' requests say.
//
//   docshow HELPFILE [-t TOPIC]
//
// It listens for anyone until a client gives it an id, and never answers.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "tools/docshow/announce.h"
#include "tools/docshow/requests.h"
#include "tools/docshow/trace.h"
#include "zeb/app.h"
#include "zeb/attr.h"
#include "zeb/event.h"
#include "zeb/help.h"
#include "zeb/vobj.h"
#include "zeb/win.h"

namespace {

struct Viewer {
    std::string path;    // of the open help file
    HELP_HANDLE help{};  // NULL while none is open
    long start_topic{};  // shown at start; the first request for it is the same showing
    docshow::Presence presence{};
    WINDOW task{};
};

Viewer viewer;

constexpr short kQuitTag = 101;  // File > Quit

// A topic id in decimal, else 0.
long topic_of(const char* text)
{
    errno = 0;
    char* end = nullptr;
    const long topic = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' ? topic : 0;
}

void open_file(const char* path)
{
    if (viewer.help != nullptr && viewer.path == path)
        return;
    if (viewer.help != nullptr)
        zeb_help_close_helpfile(viewer.help);
    FILE_SPEC file{};
    std::snprintf(file.name, sizeof file.name, "%s", path);
    viewer.help = zeb_help_open_helpfile(&file, 0);
    viewer.path = viewer.help != nullptr ? path : "";
    docshow::trace(viewer.help != nullptr ? "open" : "cannot open", path);
}

void show(long topic)
{
    if (viewer.help == nullptr || topic == 0)
        return;
    docshow::trace("show", std::to_string(topic));
    zeb_help_display_topic(viewer.help, topic);
}

void quit()
{
    docshow::trace("quit");
    docshow::withdraw(viewer.presence);
    zebk_vobj_destroy(viewer.task);
}

void act(const docshow::Request& request)
{
    switch (request.code) {
        case docshow::kGiveId:
            if (topic_of(request.text) != 0) {
                docshow::listen_for(viewer.presence, request.text);
                docshow::trace("listen", request.text);
            }
            break;
        case docshow::kOpenFile:
            open_file(request.text);
            break;
        case docshow::kShowTopic: {
            const long topic = topic_of(request.text);
            const bool shown_at_start = topic == viewer.start_topic;
            viewer.start_topic = 0;
            if (!shown_at_start)
                show(topic);
            break;
        }
        case docshow::kSearch:
            if (viewer.help != nullptr) {
                docshow::trace("search");
                zeb_help_search_topic(viewer.help, 0, "");
            }
            break;
        case docshow::kQuit:
            quit();
            break;
        default:
            break;
    }
}

// The start: announce first, since the client that started us looks for us two seconds
// later and no sooner; then open the file and show the first topic.
long task_handler(WINDOW task, EVENT* event)
{
    if (event->type == E_COMMAND && event->v.cmd.tag == kQuitTag)
        quit();
    if (event->type != E_CREATE)
        return 0;
    viewer.task = task;
    auto* display = reinterpret_cast<Display*>(zebk_vobj_get_attr(nullptr, ATTR_DISPLAY));
    const auto window = static_cast<Window>(zebk_vobj_get_attr(task, ATTR_WIN_XWINDOW));
    viewer.presence = docshow::presence_of(display, window);
    docshow::listen_for(viewer.presence, "0");
    docshow::announce(viewer.presence);
    docshow::receive_requests(viewer.presence.flag, &act);

    open_file(viewer.path.c_str());
    show(viewer.start_topic);
    return 0;
}

// The UID file lies beside the program, wherever the client started it from.
std::string uid_file()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return "docshow.uid";
    std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "docshow.uid";
}

}  // namespace

int main(int argc, char** argv)
{
    // Read before the toolkit starts: Xt would take "-t" for "-title" and eat the topic.
    const bool with_topic = argc == 4 && std::strcmp(argv[2], "-t") == 0;
    if (argc != 2 && !with_topic) {
        std::fprintf(stderr, "usage: docshow HELPFILE [-t TOPIC]\n");
        return 2;
    }
    std::string trace_args = argv[1];
    viewer.path = argv[1];
    if (with_topic) {
        viewer.start_topic = topic_of(argv[3]);
        trace_args += std::string(" -t ") + argv[3];
    }
    docshow::trace("start", trace_args);

    static const std::string uid = uid_file();
    zebk_vobj_set_attr(nullptr, ATTR_UID_FILENAME, reinterpret_cast<long>(uid.c_str()));
    const APP_CONFIG config{1, 0, "docshow", "docshow", "docshow"};
    int toolkit_argc = 1;
    zebk_app_create(toolkit_argc, argv, nullptr, &task_handler, &config);
    return 0;
}
