// The string module's context: the text mode and the state of the end-of-line scanner.
#pragma once

namespace zeb::str {

// The scan that zebv_str_find_eol continues when it is called without data.
struct EolScan {
    const char* data;  // NULL while no scan runs
    long size;
    long position;
    int sequence_length;  // 0 until the first end of line of the data is met
    char sequence[3];     // that end of line: one or two characters and a zero
};

struct StrInfo {
    EolScan eol;
    char getstr_buffer[100];
    bool multibyte;  // attribute 713 when the context was bound
};

StrInfo& strinfo();

// Whether the text functions step through multibyte characters. Fixed at the first call.
bool multibyte_mode();

}  // namespace zeb::str
