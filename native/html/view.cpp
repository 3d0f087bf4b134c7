// The HTML view: the widget, its documents from the local file system, and the anchors the
// user follows.
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <XmHTML/XmHTML.h>
#include <stdlib.h>
#include <unistd.h>

#include "native/fsys/pathname.h"
#include "native/html/gif_decoder.h"
#include "native/html/html.h"
#include "native/html/local_file.h"
#include "native/window/helpers.h"
#include "native/xt/arguments.h"
#include "zeb/dm.h"
#include "zeb/memory.h"
#include "zeb/str.h"
#include "zeb/window.h"

namespace {

namespace xt = zeb::xt;
using zeb::HtmlState;

// Shows local HTML files in an XmHTML widget and decides what happens when the user follows an
// anchor. The window record and the widget find each other through the HtmlState pointer and the
// clientData resource, both set in zebxi_html_attach. An anchor reaches on_activate, which goes
// through the application's intercept or straight to loading, the browser or a jump. Loading
// resolves the address against the directory of the current page, reads the file, hands the text
// to the widget and only then records the new address and directory. The process's current
// directory changes during a load and is put back afterwards.
constexpr xt::Resource<XtPointer> client_data{"clientData"};
constexpr xt::Resource<String> mime_type{"mimeType"};
constexpr xt::Resource<Boolean> anchor_buttons{"anchorButtons"};
constexpr xt::Resource<Boolean> smooth_scrolling{"smoothScrolling"};
constexpr xt::Resource<XmImageGifProc> decode_gif_proc{"decodeGIFProc"};

// Kept in lower case, because starts_with_file_scheme folds only the address before it compares.
constexpr std::string_view kFileScheme = "file://";

// What following an anchor does, by the widget's reading of its address.
enum class Follow { load, browse, jump, ignore, unknown };

struct UrlRule {
    URLType type;
    Follow follow;
};
constexpr UrlRule kUrlRules[] = {
    {ANCHOR_FILE_LOCAL, Follow::load}, {ANCHOR_FILE_REMOTE, Follow::load},
    {ANCHOR_FTP, Follow::browse},      {ANCHOR_HTTP, Follow::browse},
    {ANCHOR_MAILTO, Follow::browse},   {ANCHOR_NEWS, Follow::browse},
    {ANCHOR_JUMP, Follow::jump},       {ANCHOR_EXEC, Follow::ignore},
    {ANCHOR_GOPHER, Follow::ignore},   {ANCHOR_PIPE, Follow::ignore},
    {ANCHOR_TELNET, Follow::ignore},   {ANCHOR_WAIS, Follow::ignore},
    {ANCHOR_XEXEC, Follow::ignore},
};

// A type that the table lacks gives Follow::unknown, which on_activate reports on stderr without
// touching the page.
Follow follow_of(URLType type)
{
    for (const UrlRule& rule : kUrlRules) {
        if (rule.type == type)
            return rule.follow;
    }
    return Follow::unknown;
}

// The gate for every function that takes a window handle: the handle is checked before its record
// is read, and the type before the HTML member. A null result means that the window must not be
// used as a view.
HtmlState* state_of(WINDOW ctl)
{
    if (zeb::zebxi_any_is_valid(ctl) == FALSE)
        return nullptr;
    const zeb::WindowRecord& w = *zeb::record(ctl);
    return w.type == WC_HTML ? w.part.control.html : nullptr;
}

// Goes from the widget back to its window by the clientData resource. The handle has passed
// state_of, so callers may dereference state_of of the result without another test.
WINDOW view_of(Widget widget)
{
    auto* ctl = static_cast<WINDOW>(xt::get(widget, client_data));
    return state_of(ctl) != nullptr ? ctl : nullptr;
}

void copy_out(char* buffer, long size, std::string_view text)
{
    // The sign is tested before the cast, since a negative size would turn into a huge unsigned
    // one.
    if (buffer == nullptr || size <= 0)
        return;
    zeb::fsys::copy_cut({buffer, static_cast<std::size_t>(size)}, text);
}

bool starts_with_file_scheme(std::string_view address)
{
    if (address.size() < kFileScheme.size())
        return false;
    for (std::size_t i = 0; i < kFileScheme.size(); ++i) {
        const char c = address[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kFileScheme[i])
            return false;
    }
    return true;
}

// Enters directories for the widget, which opens a page's images by their relative names,
// and goes back to where the process was.
class DirectoryGuard {
public:
    DirectoryGuard() : saved_ok_(::getcwd(saved_, sizeof saved_) != nullptr) {}
    // Runs on every return after the guard is made, so a load that fails halfway also goes back.
    ~DirectoryGuard()
    {
        if (saved_ok_ && ::chdir(saved_) != 0)
            saved_ok_ = false;
    }
    DirectoryGuard(const DirectoryGuard&) = delete;
    DirectoryGuard& operator=(const DirectoryGuard&) = delete;
    bool ok() const { return saved_ok_; }

private:
    // Must stay declared before saved_ok_. Members are initialised in this order, and the zeroing
    // of saved_ would otherwise wipe the path that getcwd has just written.
    char saved_[PATH_MAX]{};
    bool saved_ok_;
};

// Where a file address leads, every part checked to fit before anything is loaded.
struct Target {
    char directory[PATH_MAX]{};  // canonical, without a trailing "/"
    char path[zeb::kHtmlPathMax + 1]{};
    char address[zeb::kHtmlPathMax + 1]{};
    // A view and not a copy, so the address given to resolve has to outlive the use of the target.
    std::string_view anchor;  // in the address that was resolved
};

// Joins the parts and ends them with a NUL, or refuses and leaves out untouched; nothing is ever
// cut. Parts of 7 and 9 characters need a buffer of at least 17.
bool join(std::span<char> out, std::initializer_list<std::string_view> parts)
{
    std::size_t length = 0;
    for (std::string_view part : parts)
        length += part.size();
    if (length >= out.size())
        return false;
    char* at = out.data();
    for (std::string_view part : parts) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (part.empty())
            continue;
        std::memcpy(at, part.data(), part.size());
        at += part.size();
    }
    *at = '\0';
    return true;
}

// Resolves the address from the document directory, which must be the current one.
bool resolve(const HtmlState& state, const char* address, Target& target)
{
    zeb::UrlParts url;
    if (!zeb::split_url(address, url))
        return false;
    const zeb::fsys::PathParts parts = zeb::fsys::split_pathname(url.path);
    // An address without a file name is refused here, and the size limits keep the copy into
    // relative below within its buffer.
    if (parts.directory.size() > zeb::kHtmlPartMax || parts.name.size() > zeb::kHtmlPartMax ||
        parts.name.empty())
        return false;
    if (parts.directory.empty()) {
        if (!join(target.directory, {state.document_directory}))
            return false;
    } else {
        char relative[zeb::kHtmlPartMax + 1];
        if (!join(relative, {parts.directory}) || ::realpath(relative, target.directory) == nullptr)
            return false;
    }
    const std::string_view directory(target.directory);
    // Checked now because the directory is later stored in the state, where a cut path would name
    // another place.
    if (directory.size() >= sizeof state.document_directory)
        return false;
    // Only the root directory ends in "/" after realpath; a second one would give "//name".
    const std::string_view separator = directory.ends_with('/') ? "" : "/";
    target.anchor = url.anchor;
    // The path has to be joined first, as the address is built from it.
    return join(target.path, {directory, separator, parts.name}) &&
           join(target.address, {kFileScheme, target.path, url.anchor});
}

void note_not_supported(const char* format, ...) ZEB_PRINTF_FORMAT(1, 2);
void note_not_supported(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    zebk_dm_post_note(format, arguments);
    va_end(arguments);
}

// The widget's own destruction keeps its copy of the text: empty it first.
void forget_state(Widget view, XtPointer state, XtPointer)
{
    XmHTMLTextSetString(view, nullptr);
    // This is the state that zebxi_html_attach registered with the callback, so it lives exactly
    // as long as the widget.
    zebv_mem_free(state);
}

// Lets the application see, change or veto the address; answers whether the view still
// exists. The intercept may destroy it.
bool intercept(WINDOW ctl, const HtmlState& state, const char* href)
{
    // The application gets a copy of its own, which it may change or replace through the pointer.
    // What it leaves there is freed below with zebv_mem_free, so a replacement must come from the
    // matching allocator.
    char* address = zebv_str_duplicate(href);
    if (address == nullptr)
        return true;
    const HTML_URL_INTERCEPT function = state.intercept;
    const BOOLEAN go = function(ctl, &address);
    // The call may have destroyed the window and freed the state, so from here on the handle is
    // looked up afresh and the state reference is not used again.
    const bool alive = state_of(ctl) != nullptr;
    // The application vetoes the address by returning FALSE or by setting the pointer to null.
    if (alive && go != FALSE && address != nullptr)
        zeb::zebxi_html_set_url(ctl, address);
    zebv_mem_free(address);
    return alive;
}

void on_activate(Widget widget, XtPointer, XtPointer call)
{
    auto* anchor = static_cast<XmHTMLAnchorCallbackStruct*>(call);
    if (anchor == nullptr || anchor->reason != XmCR_ACTIVATE || anchor->href == nullptr)
        return;
    const WINDOW ctl = view_of(widget);
    if (ctl == nullptr)
        return;
    const HtmlState& state = *state_of(ctl);
    const Follow follow = follow_of(anchor->url_type);
    // Only addresses that would load a page or start the browser are offered to the application.
    // Jumps within the page and ignored types never reach it.
    if (state.intercept != nullptr && (follow == Follow::load || follow == Follow::browse)) {
        // Whatever the application did, the widget must not trust the page it had.
        intercept(ctl, state, anchor->href);
        anchor->doc_modified = True;
        return;
    }
    switch (follow) {
        case Follow::load: {
            // Loading frees the page that the anchor's text lives in.
            char* href = zebv_str_duplicate(anchor->href);
            if (href == nullptr)
                return;
            anchor->doit = True;
            // A failed load leaves the old text in the widget, so the page is reported as modified
            // only on success.
            if (zeb::zebxi_html_load_url_file(widget, href))
                anchor->doc_modified = True;
            // Freed only after the load, which still reads the anchor name out of this copy.
            zebv_mem_free(href);
            return;
        }
        case Follow::browse:
            zebk_scr_launch_browser(anchor->href);
            return;
        case Follow::jump:
            // Lets the widget do the scrolling itself.
            anchor->doit = True;
            return;
        case Follow::ignore:
            return;
        case Follow::unknown:
            std::fprintf(stderr, "Don't know this type of url: %s\n", anchor->href);
            return;
    }
}

}  // namespace

namespace zeb {

WidgetRef zebxi_html_create_widget(WidgetRef parent, const RECT& rect, bool invisible)
{
    xt::Args<10> args;
    args.set(xt::x, rect.left)
        .set(xt::y, rect.top)
        .set(xt::width, rect.right - rect.left)
        .set(xt::height, rect.bottom - rect.top)
        .set(anchor_buttons, False)
        .set(xt::scroll_bar_display_policy, XmAS_NEEDED)
        .set(smooth_scrolling, True)
        .set(decode_gif_proc, &decode_gif_image);
    // The widget is managed below in either case; without this resource, managing it would also
    // put it on the screen.
    if (invisible)
        args.set(xt::mapped_when_managed, False);
    Widget view = XmCreateHTML(parent, const_cast<char*>("html"), args.list(), args.count());
    if (view == nullptr)
        return nullptr;
    XtManageChild(view);
    // No client data is passed: on_activate finds the window through the clientData resource,
    // which is set later, in zebxi_html_attach.
    xt::add_callback(view, "activateCallback", on_activate, nullptr);
    return view;
}

// Ties a widget to its window record; w.main_widget must be set already.
void zebxi_html_attach(WINDOW ctl)
{
    WindowRecord& w = *record(ctl);
    Widget view = w.main_widget;
    // Zeroed memory means no intercept and an empty address until the first page is loaded.
    auto* state = static_cast<HtmlState*>(zebv_mem_zalloc(sizeof(HtmlState)));
    if (state == nullptr)
        return;
    // A current directory too long to keep leaves relative addresses to the process's own.
    if (::getcwd(state->document_directory, sizeof state->document_directory) == nullptr)
        state->document_directory[0] = '\0';
    w.part.control.html = state;
    xt::add_callback(view, "destroyCallback", forget_state, state);
    xt::set(view, client_data, ctl);
    XtManageChild(view);
    XtRealizeWidget(view);
}

void zebxi_html_redisplay(WINDOW ctl)
{
    if (state_of(ctl) != nullptr)
        XmHTMLRedisplay(record(ctl)->main_widget);
}

void zebxi_html_get_title(WINDOW ctl, char* buffer, long size)
{
    // An invalid view and a page without a title both give the empty string, so a usable buffer is
    // written in either case.
    const char* title =
        state_of(ctl) != nullptr ? XmHTMLGetTitle(record(ctl)->main_widget) : nullptr;
    copy_out(buffer, size, title != nullptr ? title : "");
}

// Each step that can fail comes before the widget receives the text. A false result therefore
// means that the page, its address and its document directory are as they were.
bool zebxi_html_load_url_file(WidgetRef view, const char* address)
{
    const WINDOW ctl = view_of(view);
    if (ctl == nullptr || address == nullptr)
        return false;
    HtmlState& state = *state_of(ctl);
    // Made before the first chdir, so that it saves the process's own directory and not the
    // document's.
    const DirectoryGuard guard;
    if (!guard.ok())
        return false;
    // Makes relative addresses count from the current page, as resolve requires.
    if (state.document_directory[0] != '\0' && ::chdir(state.document_directory) != 0)
        return false;
    Target target;
    LoadedFile file;
    if (!resolve(state, address, target) || !load_file(target.path, file))
        return false;
    // The widget opens the page's images by their names while it takes the text.
    if (::chdir(target.directory) != 0)
        return false;
    // Set ahead of the text, which the widget reads according to its type.
    xt::set(view, mime_type, const_cast<char*>(mime_type_of(file.mime)));
    XmHTMLTextSetString(view, file.content.data());
    if (!target.anchor.empty()) {
        // The widget wants a terminated string, and the anchor is only a view into the address.
        // The scroll has to follow the text, since the name is looked up in the new page.
        char anchor[kHtmlPathMax + 1];
        fsys::copy_cut(anchor, target.anchor);
        XmHTMLAnchorScrollToName(view, anchor);
    }
    fsys::copy_cut(state.address, target.address);
    // Not cut, as resolve has checked that it fits; the next relative address starts from here.
    fsys::copy_cut(state.document_directory, target.directory);
    return true;
}

BOOLEAN zebxi_html_set_url(WINDOW ctl, const char* address)
{
    if (state_of(ctl) == nullptr || address == nullptr)
        return FALSE;
    // Only addresses with the file scheme are shown in the view; all others are handed to the
    // browser, whose result is returned.
    if (!starts_with_file_scheme(address))
        return zebk_scr_launch_browser(address);
    return zebxi_html_load_url_file(record(ctl)->main_widget, address) ? TRUE : FALSE;
}

// Gives the full address of the last page that loaded, built from the canonical directory, and not
// the text the caller passed. It is empty before the first load.
void zebxi_html_get_url(WINDOW ctl, char* buffer, long size)
{
    const HtmlState* state = state_of(ctl);
    copy_out(buffer, size, state != nullptr ? state->address : "");
}

}  // namespace zeb

extern "C" {

ZEB_API BOOLEAN zebk_html_set_url(WINDOW view, const char* address)
{
    return zeb::zebxi_html_set_url(view, address);
}

ZEB_API void zebk_html_get_url(WINDOW view, char* buffer, long size)
{
    zeb::zebxi_html_get_url(view, buffer, size);
}

ZEB_API HTML_URL_INTERCEPT zebk_html_get_url_intercept(WINDOW view)
{
    const HtmlState* state = state_of(view);
    return state != nullptr ? state->intercept : nullptr;
}

// A null function turns interception off; an invalid view is ignored.
ZEB_API void zebk_html_set_url_intercept(WINDOW view, HTML_URL_INTERCEPT function)
{
    if (HtmlState* state = state_of(view))
        state->intercept = function;
}

ZEB_API void zebk_html_refresh(WINDOW)
{
    note_not_supported("Not yet supported.");
}

ZEB_API void zebk_html_back(WINDOW)
{
    note_not_supported("Not yet supported.");
}

ZEB_API void zebk_html_forward(WINDOW)
{
    note_not_supported("Not yet supported.");
}

ZEB_API void zebk_html_home(WINDOW)
{
    note_not_supported("Not yet supported.");
}

ZEB_API void zebk_html_search(WINDOW)
{
    note_not_supported("Not yet supported.");
}

ZEB_API void zebk_html_stop(WINDOW)
{
    note_not_supported("Not yet supported.");
}

}  // extern "C"
