/*
 * Supplies the text form, comparison and emptiness tests that decide whether vibration or sound
 * counts as present.
 */
#include "Services/ConcreteServices/Notifications/NotificationChannelParams.h"

#include <algorithm>

#include "engine/text/Invariant.h"

namespace Services::ConcreteServices {

std::string NotificationVibrate::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < Vibrations.size(); ++i) {
        // The comma goes before each value but the first, so {0, 100, 100} gives "0,100,100".
        if (i > 0) text += ',';
        text += Engine::Invariant::FormatInt(Vibrations[i]);
    }
    return text;
}

bool operator==(const NotificationVibrate& a, const NotificationVibrate& b) {
    if (a.HasVibrations() && b.HasVibrations()) {
        // Not transitive: {0, 100} equals both {0, 100, 50} and {0, 100, 70}, which differ from
        // each other. Avoid using it for lookups or removing duplicates.
        const std::size_t n = std::min(a.Vibrations.size(), b.Vibrations.size());
        return std::equal(a.Vibrations.begin(), a.Vibrations.begin() + static_cast<std::ptrdiff_t>(n),
                          b.Vibrations.begin());
    }
    return !a.HasVibrations() && !b.HasVibrations();
}

bool NotificationSound::HasSound() const {
    return std::any_of(Sound.begin(), Sound.end(),
                       [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
}

}  // namespace Services::ConcreteServices
