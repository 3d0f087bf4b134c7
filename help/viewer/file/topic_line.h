// Reading the fields of a help file: NUL-ended strings, 8-digit numbers and topic lines.
#pragma once

#include <cstdio>

#include "help/core/help_info.h"

namespace zeb::help {

// Every string of a help file holds at most this many bytes before its NUL.
constexpr int kMaxFileString = 255;

// Reads bytes up to and including the next NUL into the buffer. False when the string is
// longer than the limit (at most kMaxFileString) or cut by the end of the file.
bool helpi_scan(std::FILE* stream, char (&buffer)[kMaxFileString + 1], int limit = kMaxFileString);

// The 8-digit number at the offset.
long helpi_get_topic_loc(std::FILE* stream, long offset);

// Reads the topic line at the offset. Each output may be NULL and is then only skipped; the
// title and the keywords are copies that the caller frees (helpi_free_keywords for the
// array). 0, or -1 when the line lies outside the file, breaks a limit or a copy cannot be
// made; the outputs then hold nothing to free. The stream is left after the keywords.
int helpi_read_topicline(HelpInfo* info, long offset, long* id, char** title, unsigned char* kind,
                         long* next, long* previous, unsigned char* keyword_count,
                         char*** keywords);

// A topic's body as read from the file: `length` bytes, then the end code and a NUL. Freed
// with helpu_free.
struct TopicBody {
    char* bytes = nullptr;
    long length = 0;
};

// Reads the 8-digit body length at the stream's place and that many bytes, or as many as the
// file still holds. No bytes for a length of 0 or less or when memory fails; a read error or
// an end of file before the first byte is reported, and the body holds what was read.
TopicBody helpi_read_body(HelpInfo* info);

// Frees a keyword array of helpi_read_topicline; NULL does nothing.
void helpi_free_keywords(char** keywords, int count);

// The line offset of a topic, from the topic table or by halving the index on disk; 0 when
// the file lacks the topic.
long helpi_find_topic(HelpInfo* info, long topic);

// The size of the file behind the stream, or -1.
long helpi_file_size(std::FILE* stream);

}  // namespace zeb::help
