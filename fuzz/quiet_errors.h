// Messages while fuzzing: every warning and error that a reader reports is taken silently, so
// that no message box or exit hides what comes after; a fatal message is a fault and aborts,
// which the fuzzer reports with the input that caused it.
#pragma once

namespace zeb::fuzz {

// Installs the handler the first time; later calls do nothing.
void take_messages_quietly();

}  // namespace zeb::fuzz
