// Short-lived widgets that measure what a standard control needs on this display.
#pragma once

#include <span>

namespace zeb {

enum class ProbeWidget { push_button, toggle_button, text, scroll_bar, label };

// One Motif resource given at creation, by its name without the "XmN" prefix.
struct ProbeSetting {
    const char* resource;
    long value;
};

// Creates a widget of the kind named "temp" under the top shell with the settings in order,
// realises it, reads the size resource (a Dimension), destroys the widget and answers the
// size; -1 when the widget cannot be made (also without a display).
long measure_probe_widget(ProbeWidget kind, const char* size_resource,
                          std::span<const ProbeSetting> settings);

}  // namespace zeb
