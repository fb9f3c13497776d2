#pragma once
// A screen element that asks for a pointer tip while its quest is the first open quest and in
// progress, until the player taps it; once tapped it never asks again on this device.
//
// - Enable: waits (a frame at a time, stopping when disabled) for a registered QuestManager; when the
//   shown flag is set, stops; otherwise subscribes the tip check to OnCollectorsUpdated and runs it.
// - Tip check: the first uncollected quest is `questId`, InProgress, and no request is pending: a
//   request starts (two end-of-frame waits, then ShowTip on the bus; the view handed back is kept).
// - Tap: sets the shown flag, closes the kept view, forgets the view and the request. A tap during a
//   request's waits does not cancel it.
// - Disable: unsubscribes, closes the kept view; a pending request stays pending (no new one starts).
// Shown flag: the device preference int under the element's name, its ancestors' names up to the
// root and the scene's name, joined without separators; 1 is set.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Game/Import/Quests/MVP/IClosable.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Game::Import::Quests {
class QuestManager;
}

namespace Game::Import::Quests::MVP {

class QuestPlayerTip : public Engine::Component, public Engine::IPointerClickHandler {
public:
    std::int32_t questId = 0;
    Engine::Vector2 anchor;
    float angle = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(Engine::PointerData& data) override;

    bool IsShowed() const;
    void SetShowed(bool showed) const;
    // The key of the shown flag.
    std::string Key() const;
    bool HasPendingRequest() const { return _tipRequest.has_value(); }

private:
    static QuestManager* Manager();
    Engine::Routine WaitForManager();
    Engine::Routine TipRequest();
    void CheckTip();

    static std::string _stringBuilder;
    std::shared_ptr<IClosable> _currentClosable;
    std::optional<Engine::RoutineHandle> _tipRequest;
    std::optional<Engine::EventToken> _subscription;
    Engine::RoutineHandle _waiting;
};

}  // namespace Game::Import::Quests::MVP

ENGINE_TYPE_AS(ImportQuestsMVPQuestPlayerTip, Game::Import::Quests::MVP::QuestPlayerTip,
               "Game.Import.Quests.MVP.QuestPlayerTip")
    .Field("questId", &Game::Import::Quests::MVP::QuestPlayerTip::questId)
    .Field("anchor", &Game::Import::Quests::MVP::QuestPlayerTip::anchor)
    .Field("angle", &Game::Import::Quests::MVP::QuestPlayerTip::angle);
