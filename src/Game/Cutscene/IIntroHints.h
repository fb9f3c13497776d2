#pragma once
// The hint engine as the new-game intro uses it. The hint engine watches the game and the game
// includes none of it, so the hint controller hands itself in here while it is enabled. The intro
// looks it up at each use; with none registered, each hint step is skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Cutscene {

class IIntroHints {
public:
    virtual ~IIntroHints() = default;

    // Forgets every shown hint and every received event.
    virtual void CleanTutorial() = 0;
    // Reports the tutorial phase event (1, 2 or 3) to the hint engine's event listener.
    virtual void ReportTutorialPhase(int phase) = 0;
    // The hint engine has chosen that tutorial phase's message.
    virtual bool IsTutorialPhaseShowed(int phase) const = 0;
    // The phase-3 hint saw the use button clicked.
    virtual bool IsUseClicked() const = 0;
    // Marks the tutorial hints shown.
    virtual void CompleteIntro() = 0;

    // `owner` must be the component that implements this interface.
    static void Register(Engine::Component* owner);
    // Only the registered owner unregisters itself.
    static void Unregister(const Engine::Component* owner);
    // The registered hint engine while its component lives, else none.
    static IIntroHints* Current();

private:
    static Engine::Ref<Engine::Component>& Registered();
};

}  // namespace Game::Cutscene
