// The error system's own message ids and replaceable strings.
#pragma once

#include "zeb/types.h"

namespace zeb::errid {

constexpr MSG_ID kHandlersLeftOnFrameExit = 0x01830001;
constexpr MSG_ID kApiMarkLeftOnFrameExit = 0x01830002;
constexpr MSG_ID kPopOfMissingHandler = 0x01830004;
constexpr MSG_ID kPushInsideHandler = 0x01830005;
constexpr MSG_ID kTooManyErrors = 0x01830006;
constexpr MSG_ID kNoRoomForApiMark = 0x01830007;
constexpr MSG_ID kApiMarksOutOfSync = 0x01830008;
constexpr MSG_ID kHeapAllocationFailed = 0x01510001;

// Labels of the message box text.
constexpr MSG_ID kWarningLabel = 0x01810001;
constexpr MSG_ID kErrorLabel = 0x01810002;
constexpr MSG_ID kFatalLabel = 0x01810003;
constexpr MSG_ID kCategoryLabel = 0x01820001;
constexpr MSG_ID kFunctionLabel = 0x01820002;
constexpr MSG_ID kFileLabel = 0x01820003;
constexpr MSG_ID kLineLabel = 0x01820004;
constexpr MSG_ID kInternalCall = 0x01820005;
constexpr MSG_ID kBoxLayout = 0x01820006;

// String resources that replace built-in texts.
constexpr long kStrFatalInDefaultHandler = 31404;
constexpr long kStrInvalidMessage = 31405;
constexpr long kStrUnknownFile = 31406;

}  // namespace zeb::errid
