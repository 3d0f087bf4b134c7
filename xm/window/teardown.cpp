// Widgets and records put aside until the outermost destruction ends.
#include "xm/window/teardown.h"

#include <algorithm>

#include <X11/Intrinsic.h>

#include "core/memory/allocator.h"
#include "core/memory/module_context.h"
#include "zeb/memory.h"

namespace zeb {
namespace {

struct Teardown {
    int depth;
    Vector<Widget> widgets;
    // Chained through their list links, which they no longer need: putting a record aside
    // cannot fail, so none is ever freed early.
    WindowRecord* records;
};

void free_records(WindowRecord* w)
{
    while (w != nullptr) {
        WindowRecord* next = w->next;
        zebv_mem_free(w);
        w = next;
    }
}

void term_teardown(Teardown& t)
{
    Vector<Widget>().swap(t.widgets);
    free_records(t.records);
    t.records = nullptr;
    t.depth = 0;
}

constinit ModuleContext<Teardown, nullptr, term_teardown> teardown;

template <typename T>
bool keep(Vector<T>& list, T item)
{
    return try_grow([&] { list.push_back(item); });
}

bool inside_any(Widget widget, const Vector<Widget>& sorted)
{
    for (Widget up = XtParent(widget); up != nullptr; up = XtParent(up)) {
        if (std::binary_search(sorted.begin(), sorted.end(), up))
            return true;
    }
    return false;
}

// Destroying a widget destroys everything inside it; a widget inside another one of the list
// is gone by the time its turn would come.
void destroy_widgets(Vector<Widget>& widgets)
{
    Vector<Widget> sorted;
    const bool have_index = try_grow([&] {
        sorted = widgets;
        std::sort(sorted.begin(), sorted.end());
    });
    Vector<Widget> outermost;
    for (Widget widget : widgets) {
        if (!have_index || !inside_any(widget, sorted)) {
            if (!try_grow([&] { outermost.push_back(widget); }))
                XtDestroyWidget(widget);
        }
    }
    widgets.clear();
    for (Widget widget : outermost)
        XtDestroyWidget(widget);
}

// Destroying a widget runs destroy callbacks, which may start another destruction; what that
// one puts aside is destroyed before it returns.
void finish(Teardown& t)
{
    Vector<Widget> widgets;
    widgets.swap(t.widgets);
    destroy_widgets(widgets);
    WindowRecord* records = t.records;
    t.records = nullptr;
    free_records(records);
}

}  // namespace

TeardownScope::TeardownScope()
{
    ++teardown->depth;
}

TeardownScope::~TeardownScope()
{
    Teardown& t = teardown.get();
    if (--t.depth == 0)
        finish(t);
}

void destroy_widget_later(WidgetRef widget)
{
    if (widget == nullptr)
        return;
    if (XtIsRealized(widget))
        XUnmapWindow(XtDisplay(widget), XtWindow(widget));
    Teardown& t = teardown.get();
    if (t.depth == 0 || !keep(t.widgets, widget))
        XtDestroyWidget(widget);
}

void free_records_put_aside()
{
    WindowRecord* records = teardown->records;
    teardown->records = nullptr;
    free_records(records);
}

void free_record_later(WindowRecord* w)
{
    // The colour set is the record's own; nothing reads it once the window is gone.
    zebv_mem_free(w->colors.pairs);
    w->colors = COLOR_SET{};
    Teardown& t = teardown.get();
    if (t.depth == 0) {
        zebv_mem_free(w);
        return;
    }
    w->next = t.records;
    t.records = w;
}

}  // namespace zeb
