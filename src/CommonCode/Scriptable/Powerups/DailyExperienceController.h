#pragma once
// The daily experience bonus: on the player's start it grants its bonus effect to the player at most
// once a day. The slot key "emit_pxe_ylyad" holds the earliest game-clock time of the next grant
// ("MM/dd/yyyy HH:mm:ss").
//
// - No key: grant, then store now + 1 day.
// - A stored time: logged ("[DailyExperience]emit_pxe_ylyad " + text). Now before it: nothing is
//   granted or written. Otherwise grant and store now + 1 day. A text that is not a time logs
//   "Cant parse time " + text and stores now + 1 day without a grant.
// A grant replaces a bonus that still runs (one copy on the player).
#include <memory>

#include "CommonCode/Scriptable/Powerups/ExperienceBonusEffect.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class DailyExperienceController : public Engine::Component {
public:
    static constexpr const char* ExperienceBonusKey = "emit_pxe_ylyad";

    void ListenPlayerStart();
    void AddEffect();

    void OnEnable() override;
    void OnDisable() override;

    // Editor-set.
    std::shared_ptr<ExperienceBonusEffect> _effect;

private:
    Engine::EventToken onPlayerStart_;
};

}  // namespace Effects::PowerupEffects
