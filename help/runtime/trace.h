// The help code's debug trace: lines of "file:line text" in a debug file, opened on first use.
#pragma once

#include "zeb/export.h"

ZEB_BEGIN_DECLS

// Trace lines are written while this is nonzero; initially 1.
extern int tr__help_dbg_flag;
// The place that the next trace line names; the caller sets both before each trace.
extern const char* tr__file;
extern int tr__line;

// Names the debug file (at most 127 characters are kept; initially "hpdbg") and returns the
// kept name. A file already open stays open.
char* helpu_set_debug_file(const char* name);
// Opens the debug file when none is open (a failure reports problem 104 and the next trace
// tries again), then writes "tr__file:tr__line ", the formatted text and a newline, and
// flushes. Returns 0 when tracing is off; never fails its caller.
int helpu_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

ZEB_END_DECLS
