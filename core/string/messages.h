// Message ids that the text functions report.
#pragma once

#include "zeb/types.h"

namespace zeb::str {

constexpr MSG_ID kInvalidMultibyte = 0x01220010;  // "Invalid multibyte character encountered"
constexpr MSG_ID kNullBuffer = 0x0121000B;        // "NULL buffer pointer"
constexpr MSG_ID kBadArgument = 0x01250001;
constexpr MSG_ID kValueTooLow = 0x01250004;    // "Value too low"
constexpr MSG_ID kOutOfMemory = 0x01510001;    // a copy or conversion could not be allocated
constexpr MSG_ID kParseOverflow = 0x01590008;  // "Overflow of value during parse"
constexpr MSG_ID kBadSize = 0x00260000;        // "Bad size"

}  // namespace zeb::str
