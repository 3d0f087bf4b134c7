// The standard dialogs' help topic for the length of a dialog.
#pragma once

#include "zeb/dm.h"
#include "zeb/win.h"

namespace zeb {

// Gives the standard dialogs the topic for a scope; dialogs nest, so the previous one comes
// back at its end.
class DialogTopic {
public:
    explicit DialogTopic(HELP_TOPIC topic) : previous_(zebv_win_set_dm_help_topic(topic)) {}
    ~DialogTopic() { zebv_win_set_dm_help_topic(previous_); }
    DialogTopic(const DialogTopic&) = delete;
    DialogTopic& operator=(const DialogTopic&) = delete;

private:
    long previous_;
};

}  // namespace zeb
