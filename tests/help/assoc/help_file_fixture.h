// An open help file's record as the services core leaves it after an open, without a help
// file behind it: a live handle with an empty association list.
#pragma once

#include "help/assoc/assoc.h"
#include "help/core/services.h"
#include "help/runtime/list.h"
#include "help/runtime/live.h"
#include "zeb/memory.h"

namespace zeb::test {

class OpenHelpFile {
public:
    OpenHelpFile()
    {
        record_.self = &record_;
        record_.info.handle = &record_;
        record_.info.assoc_list = helpu_llist_new();
        help::live::add(&record_, help::live::Kind::kHelpHandle);
    }
    // Frees what the close of a help file frees.
    ~OpenHelpFile()
    {
        help::HelpInfo& info = record_.info;
        zebvi_help_end_click(&info);
        for (auto* e = help::first_element(info.assoc_list);
             e != help::end_element(info.assoc_list); e = e->next)
            zebv_mem_free(help::object_of(e));
        helpu_llist_dispose(info.assoc_list);
        zebv_mem_free(info.assoc_hash);
        zebv_mem_free(info.assoc_rows);
        help::live::remove(&record_);
    }
    OpenHelpFile(const OpenHelpFile&) = delete;
    OpenHelpFile& operator=(const OpenHelpFile&) = delete;

    HELP_HANDLE handle() { return help::public_handle(&record_); }
    help::HelpInfo& info() { return record_.info; }
    long associations() const { return help::element_count(record_.info.assoc_list); }

private:
    help::HelpHandle record_{};
};

}  // namespace zeb::test
