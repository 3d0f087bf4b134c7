// The lists that the search dialog shows. They read every topic line of the file, so the
// entries are gathered once and sorted, not inserted one by one into a sorted list: with
// thousands of topics that would be quadratic. The result is the same as that of inserting
// in index order: the first of several equal names is kept.
#include "help/viewer/topic/search_lists.h"

#include <algorithm>
#include <cstring>

#include <zeb/str.h>

#include "core/memory/allocator.h"
#include "help/runtime/list.h"
#include "help/runtime/memory.h"
#include "help/viewer/file/topic_line.h"

namespace zeb::help {
namespace {

constexpr long kIndexEntrySize = 8;

struct Topic {
    char* title;
    long id;
};

struct KeywordUse {
    const char* keyword;
    std::size_t topic;  // in index order
};

bool collates_before(const char* a, const char* b)
{
    return zebv_str_collate(a, b) < 0;
}

HelpListNode* append(HelpList list, const char* name, long value)
{
    return helpu_llist_add(list, list->prev->prev, name, value);
}

// Reads the topic lines through the index until one cannot be read or memory fails. Titles
// are kept; each topic's keywords go to `uses` when it is given.
struct Scan {
    Vector<Topic> topics;
    Vector<char*> keywords;
    Vector<KeywordUse> uses;

    Scan() = default;
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;
    ~Scan()
    {
        for (const Topic& t : topics)
            helpu_free(t.title, __FILE__, __LINE__);
        for (char* k : keywords)
            helpu_free(k, __FILE__, __LINE__);
    }

    void read(HelpInfo* info, bool with_keywords)
    {
        for (long k = 0; k < info->topic_count; ++k) {
            const long offset =
                helpi_get_topic_loc(info->stream, info->index_offset + kIndexEntrySize * k);
            Topic topic{};
            unsigned char count = 0;
            char** words = nullptr;
            if (helpi_read_topicline(info, offset, &topic.id, &topic.title, nullptr, nullptr,
                                     nullptr, &count, with_keywords ? &words : nullptr) != 0)
                return;
            const bool kept = try_grow([&] {
                topics.reserve(topics.size() + 1);
                keywords.reserve(keywords.size() + count);
                uses.reserve(uses.size() + count);
            });
            if (!kept) {
                helpu_free(topic.title, __FILE__, __LINE__);
                helpi_free_keywords(words, count);
                return;
            }
            topics.push_back(topic);
            for (int w = 0; words != nullptr && w < count; ++w) {
                keywords.push_back(words[w]);
                uses.push_back({words[w], topics.size() - 1});
            }
            helpu_free(words, __FILE__, __LINE__);
        }
    }
};

// Sorts topics by title and leaves out a title that collates equal to one kept before it.
HelpList title_list(Vector<const Topic*>& topics)
{
    HelpList list = helpu_llist_new();
    if (list == nullptr)
        return nullptr;
    std::stable_sort(topics.begin(), topics.end(), [](const Topic* a, const Topic* b) {
        return collates_before(a->title, b->title);
    });
    const char* previous = nullptr;
    for (const Topic* t : topics) {
        if (previous != nullptr && zebv_str_collate(previous, t->title) == 0)
            continue;
        if (append(list, t->title, t->id) == nullptr)
            break;
        previous = t->title;
    }
    return list;
}

}  // namespace

HelpList helpi_get_topic_titles_list(HelpInfo* info)
{
    Scan scan;
    scan.read(info, false);
    Vector<const Topic*> topics;
    if (!try_grow([&] { topics.reserve(scan.topics.size()); }))
        return helpu_llist_new();
    for (const Topic& t : scan.topics)
        topics.push_back(&t);
    return title_list(topics);
}

HelpList helpi_get_keyword_list(HelpInfo* info)
{
    Scan scan;
    scan.read(info, true);
    HelpList list = helpu_llist_new();
    if (list == nullptr)
        return nullptr;

    // Group the uses by the keyword's bytes, each group in index order; then order the groups
    // by collation, the group seen first leading among equals.
    Vector<KeywordUse>& uses = scan.uses;
    std::stable_sort(uses.begin(), uses.end(), [](const KeywordUse& a, const KeywordUse& b) {
        return std::strcmp(a.keyword, b.keyword) < 0;
    });
    struct Group {
        std::size_t first;  // into uses
        std::size_t end;
    };
    Vector<Group> groups;
    if (!try_grow([&] { groups.reserve(uses.size()); }))
        return list;
    for (std::size_t k = 0; k < uses.size(); ++k) {
        if (groups.empty() || std::strcmp(uses[groups.back().first].keyword, uses[k].keyword) != 0)
            groups.push_back({k, k + 1});
        else
            groups.back().end = k + 1;
    }
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        return uses[a.first].topic < uses[b.first].topic;
    });
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        return collates_before(uses[a.first].keyword, uses[b.first].keyword);
    });

    const char* previous = nullptr;
    Vector<const Topic*> topics;
    for (const Group& g : groups) {
        const char* keyword = uses[g.first].keyword;
        if (previous != nullptr && zebv_str_collate(previous, keyword) == 0)
            continue;
        topics.clear();
        if (!try_grow([&] { topics.reserve(g.end - g.first); }))
            break;
        for (std::size_t k = g.first; k < g.end; ++k)
            topics.push_back(&scan.topics[uses[k].topic]);
        HelpList titles = title_list(topics);
        if (titles == nullptr)
            break;
        if (append(list, keyword, reinterpret_cast<long>(titles)) == nullptr) {
            helpu_llist_dispose(titles);
            break;
        }
        previous = keyword;
    }
    return list;
}

void helpi_dispose_keyword_list(HelpList list)
{
    if (list == nullptr)
        return;
    const HelpListNode* last = list->prev;
    for (const HelpListNode* e = list->next->next; e != nullptr && e != last; e = e->next)
        helpu_llist_dispose(reinterpret_cast<HelpList>(e->value));
    helpu_llist_dispose(list);
}

}  // namespace zeb::help
