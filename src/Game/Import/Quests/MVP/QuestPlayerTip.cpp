/*
 * Watches the quest manager's uncollected quests and asks over the event bus for a pointer at this
 * element while its quest heads that list. Control runs from enabling, through a frame-by-frame
 * wait, to a subscribed check that starts the delayed request. The stored request handle guards
 * against asking twice, so it is kept after its routine has ended and only a tap clears it.
 */
#include "Game/Import/Quests/MVP/QuestPlayerTip.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Import/Quests/MVP/ShowTip.h"
#include "Game/Import/Quests/QuestManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RectUtility.h"

namespace Game::Import::Quests::MVP {

std::string QuestPlayerTip::_stringBuilder;

QuestManager* QuestPlayerTip::Manager() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    return models ? models->GetModel<QuestManager>() : nullptr;
}

std::string QuestPlayerTip::Key() const {
    // The buffer is shared by all instances, so it is emptied first. An element Tip under Panel
    // under Root in scene Main gets the key TipPanelRootMain; renaming or reparenting one of them
    // makes the flag read from another key.
    _stringBuilder.clear();
    const Engine::SceneObject* top = Owner();
    for (const Engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
        _stringBuilder += t->Owner()->Name();
        top = t->Owner();
    }
    if (top && top->GetScene()) _stringBuilder += top->GetScene()->Name();
    return _stringBuilder;
}

bool QuestPlayerTip::IsShowed() const { return Engine::Prefs::GetInt(Key(), 0) == 1; }

void QuestPlayerTip::SetShowed(bool showed) const { Engine::Prefs::SetInt(Key(), showed ? 1 : 0); }

void QuestPlayerTip::OnEnable() {
    // Stopping the earlier wait keeps a quick disable and enable from leaving two waits that would
    // each subscribe.
    Engine::StopRoutine(_waiting);
    _waiting = Engine::StartRoutine(this, [this] { return WaitForManager(); });
}

Engine::Routine QuestPlayerTip::WaitForManager() {
    while (!Manager()) {
        co_await Engine::NextFrame{};
        // The component may have been disabled during the frame; going on would subscribe it after
        // OnDisable had already run.
        if (!Enabled()) co_return;
    }
    if (IsShowed()) co_return;
    QuestManager* manager = Manager();
    _subscription = manager->OnCollectorsUpdated.Add(this, [this] { CheckTip(); });
    // The event reports later changes only, so the list as it stands now is checked by hand.
    CheckTip();
}

void QuestPlayerTip::CheckTip() {
    QuestManager* manager = Manager();
    // A tapped element never asks again, also while it stays enabled.
    if (!manager || _tipRequest || IsShowed()) return;
    const auto& open = manager->GetNoCollectedQuests();
    if (open.empty()) return;
    const auto& first = open.front();
    if (first->State()->Id() != questId || first->State()->Status() != State::QuestStatus::InProgress) return;
    _tipRequest = Engine::StartRoutine(this, [this] { return TipRequest(); });
}

Engine::Routine QuestPlayerTip::TipRequest() {
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* bus = root ? root->EventManager() : nullptr;
    if (!bus) co_return;
    // The view may be handed back after this element is gone; the reference then yields null and
    // the view is not kept.
    Engine::Ref<QuestPlayerTip> self(this);
    bus->PushEvent(ShowTip(
        Engine::RectUtility::ScreenRect(GetTransform()),
        [self](std::shared_ptr<IClosable> view) {
            if (QuestPlayerTip* tip = self.Get()) tip->_currentClosable = std::move(view);
        },
        anchor, angle));
}

void QuestPlayerTip::OnPointerClick(Engine::PointerData&) {
    SetShowed(true);
    if (_currentClosable) _currentClosable->Close();
    _currentClosable = nullptr;
    // This reopens the guard in CheckTip, which still returns early because the flag was set
    // above.
    _tipRequest.reset();
}

void QuestPlayerTip::OnDisable() {
    if (_subscription) {
        if (QuestManager* manager = Manager()) manager->OnCollectorsUpdated.Remove(*_subscription);
        _subscription.reset();
    }
    if (_currentClosable) _currentClosable->Close();
}

}  // namespace Game::Import::Quests::MVP
