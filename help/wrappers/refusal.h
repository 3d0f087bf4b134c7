// How the public wrappers refuse an argument: the message goes out with no object (unless one
// is named), from the wrapper family's own source name, and the wrapper returns its failure
// value.
#pragma once

#include "core/error/frame.h"
#include "zeb/errmsg.h"

namespace zeb::help::wrappers {

constexpr MSG_ID kNullHandle = 0x00210000;
constexpr MSG_ID kIncorrectObjectType = 0x00230000;
constexpr MSG_ID kFailedToAllocate = 0x00510000;
constexpr MSG_ID kNullWindow = 0x01210002;
constexpr MSG_ID kNullPalette = 0x01210004;
constexpr MSG_ID kNullPixmap = 0x01210006;
constexpr MSG_ID kNullImage = 0x01210007;
constexpr MSG_ID kInvalidWindow = 0x01220002;
constexpr MSG_ID kInvalidPalette = 0x01220004;
constexpr MSG_ID kInvalidPixmap = 0x01220006;
constexpr MSG_ID kInvalidImage = 0x01220007;
constexpr MSG_ID kIncorrectWindowType = 0x01230001;
constexpr MSG_ID kRectangleFormat = 0x01240003;
constexpr MSG_ID kBadValue = 0x01250001;
constexpr MSG_ID kValueTooLow = 0x01250004;
constexpr MSG_ID kDuringUpdate = 0x01610001;

inline void refuse(const char* source, int line, MSG_ID id, int severity = SEV_ERROR,
                   void* object = nullptr)
{
    zebv_errmsg_dispatch(object, severity, id, source, static_cast<unsigned short>(line));
}

}  // namespace zeb::help::wrappers

// In a wrapper whose file defines kSource: when the condition fails, reports the id and
// returns what follows (nothing for a void wrapper).
#define WRAP_CHECK(condition, id, ...)                              \
    do {                                                            \
        if (!(condition)) {                                         \
            ::zeb::help::wrappers::refuse(kSource, __LINE__, (id)); \
            return __VA_ARGS__;                                     \
        }                                                           \
    } while (false)
