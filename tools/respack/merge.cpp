/*
 * Folds descriptions into one, kind by kind, and sorts the result by id. Resources are moved
 * rather than copied, so a description handed to absorb is used up.
 */
#include "tools/respack/merge.h"

#include <algorithm>

namespace respack {
namespace {

// Total 1, 2, 3 and next 2, 4 give 1, the new 2, 3, 4. The search also sees what this call has
// added, so of two equal ids within next the later one wins.
template <typename Resource>
void absorb_kind(std::vector<Resource>& total, std::vector<Resource>&& next)
{
    for (Resource& r : next) {
        const auto same = std::find_if(total.begin(), total.end(),
                                       [&](const Resource& t) { return t.id == r.id; });
        if (same != total.end())
            *same = std::move(r);
        else
            total.push_back(std::move(r));
    }
}

template <typename Resource>
void sort_kind(std::vector<Resource>& resources)
{
    // A stable sort, so equal ids would keep their order.
    std::stable_sort(resources.begin(), resources.end(),
                     [](const Resource& a, const Resource& b) { return a.id < b.id; });
}

}  // namespace

void absorb(Description& total, Description&& next)
{
    absorb_kind(total.strings, std::move(next.strings));
    absorb_kind(total.raw, std::move(next.raw));
    absorb_kind(total.windows, std::move(next.windows));
    absorb_kind(total.dialogs, std::move(next.dialogs));
    absorb_kind(total.menus, std::move(next.menus));
    absorb_kind(total.accelerators, std::move(next.accelerators));
    absorb_kind(total.fonts, std::move(next.fonts));
    absorb_kind(total.images, std::move(next.images));
    absorb_kind(total.icons, std::move(next.icons));
    for (Include& i : next.includes)
        total.includes.push_back(std::move(i));
    // A file stays listed even if all its resources are replaced later, since it was still read.
    for (std::string& s : next.sources)
        total.sources.push_back(std::move(s));
}

void sort_by_id(Description& d)
{
    sort_kind(d.strings);
    sort_kind(d.raw);
    sort_kind(d.windows);
    sort_kind(d.dialogs);
    sort_kind(d.menus);
    sort_kind(d.accelerators);
    sort_kind(d.fonts);
    sort_kind(d.images);
    sort_kind(d.icons);
}

}  // namespace respack
