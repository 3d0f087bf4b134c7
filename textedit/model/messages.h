// Message ids of the text model.
#pragma once

#include "zeb/types.h"

namespace zeb::tx {

constexpr MSG_ID kWrongState = 0x00640000;  // a paragraph or its line table is full
constexpr MSG_ID kSizeTooBig = 0x01260002;  // a text or index beyond the limits
constexpr MSG_ID kNoGlobalMemory = 0x01510002;
constexpr MSG_ID kInternalError = 0x01740001;  // fatal: a broken invariant

}  // namespace zeb::tx
