// The keyword list and the title list that the search dialog shows, read from the help file.
#pragma once

#include "help/core/help_info.h"

namespace zeb::help {

// A help list of the file's keywords in collating order; each value is a help list of
// {topic title, topic id} in collating order of the titles. What could be read, when a topic
// line cannot; NULL when memory fails at once. Freed with helpi_dispose_keyword_list.
HelpList helpi_get_keyword_list(HelpInfo* info);
void helpi_dispose_keyword_list(HelpList list);

// A help list of {topic title, topic id} of every topic, in collating order of the titles; a
// title equal to one already listed is dropped. Freed with helpu_llist_dispose.
HelpList helpi_get_topic_titles_list(HelpInfo* info);

}  // namespace zeb::help
