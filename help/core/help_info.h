// The records that both help libraries share: the help handle, the help-info record of an open
// help file, the service table through which the two libraries differ, and the help list.
#pragma once

#include <cstdio>

#include <zeb/filespec.h>
#include <zeb/memory.h>
#include <zeb/types.h>

namespace zeb::help {

struct TopicRow;
struct FontEntry;

// A sorted, doubly linked list of named elements between two sentinels. The head's name is
// null, its value is the number of real elements, its next is the first sentinel (name "\x01",
// no prev) and its prev the last sentinel (name "\xff\xff", no next).
struct HelpListNode {
    char* name;
    long value;
    HelpListNode* next;
    HelpListNode* prev;
};
using HelpList = HelpListNode*;

// Bits of HelpInfo::open_flags.
constexpr unsigned long HELP_OPEN_INDEX_ON_DISK = 0x1;
constexpr unsigned long HELP_OPEN_QUIET_MISSING = 0x2;
constexpr unsigned long HELP_OPEN_NO_MENU_ASSOC = 0x4;
constexpr unsigned long HELP_OPEN_FILE_TITLE = 0x8;
constexpr unsigned long HELP_OPEN_MODAL_OK = 0x10;
constexpr unsigned long HELP_OPEN_CLOSE_TASK = 0x20;
constexpr unsigned long HELP_OPEN_ONE_WINDOW = 0x10000;
constexpr unsigned long HELP_OPEN_TASK_CLOSED = 0x20000;

// Bits of HelpInfo::state.
constexpr long HELP_STATE_OBJCLICK = 0x1;

struct AssocObject;
constexpr int kAssocSlots = 513;

// A row of the association file, sorted by parent, then kind, then id.
struct AssocRow {
    long kind;
    long parent;
    long id;
    long topic;
};

struct HelpHandle;

// Moves that the display service takes for its pending window.
enum PendingMove : int {
    kMoveNewTopic = 0,
    kMoveBack = 1,
    kMoveForward = 2,
    kMoveRedisplay = 3,
    kMoveNextInSequence = 4,
    kMovePreviousInSequence = 5,
};

// One per open help file: the block that the services and the viewer receive. Zeroed at
// creation and again at close.
struct HelpInfo {
    HelpHandle* handle;
    char* path;
    unsigned long open_flags;
    long state;
    short saved_cursor;
    char topic_caption[86];
    AssocObject** assoc_hash;  // kAssocSlots chains, allocated on first use
    HelpList assoc_list;
    POINT last_pointer;  // screen coordinates, during object-click mode
    WINDOW objclick_window;
    AssocRow* assoc_rows;
    long assoc_row_count;

    // The in-process viewer's state.
    short fonts_mapped;
    std::FILE* stream;
    int version;
    char* title;
    int font_count;
    FontEntry* fonts;
    long topic_count;
    long index_offset;
    GMEM topic_memory;
    TopicRow* topics;     // locked address of topic_memory
    WINDOW topic_window;  // reused for every topic under HELP_OPEN_ONE_WINDOW
    WINDOW popup_window;
    short link_top, link_left, link_height, link_width;  // the clicked link, screen coordinates
    int tab_width;
    HelpList topic_windows;
    WINDOW pending_window;
    int pending_move;  // PendingMove
};

// The pointer handed out as a help file handle. Valid while self == this.
struct HelpHandle {
    HelpHandle* self;
    HelpInfo info;
};

// What the two libraries fill differently: 4 the in-process viewer, 3 the viewer process.
struct HelpServices {
    char extension[8];
    int flavor;
    void (*init)();
    void (*term)();
    long (*open)(HelpInfo* info);
    void (*close)(HelpInfo* info);
    void (*display)(HelpInfo* info, long topic);
    void* (*search)(HelpInfo* info, long topic, const char* keyword);
};

}  // namespace zeb::help

// Fills the service table; each help library defines it once.
extern "C" void zebv_attach_services(zeb::help::HelpServices* services);
