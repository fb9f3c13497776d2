/*
 * Ties a save observer to the save controller's events and gives it one text entry in the
 * key-value store. Subscribe registers two lambdas that call the derived class's handlers, and
 * Dispose removes them. ReadStored turns each obstacle into "nothing to load", while WriteStored
 * throws when there is no store.
 */
#include "Systems/QuestSystem/Observers/SaveObs/AbstractObserver.h"

#include <stdexcept>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"

namespace Systems::QuestSystem::Observers::SaveObs {

using Patterns::SaveSystems::SaveController;

// The registered lambdas capture this, so they must be removed before the object goes away.
AbstractObserver::~AbstractObserver() { Dispose(); }

void AbstractObserver::Subscribe() {
    // One live token is enough to refuse, so a repeated call does not register the handlers twice.
    if (save_ || load_) return;
    save_ = SaveController::OnSave().Add(SAVE_KEY() + " save observer", [this](int slot) { OnSaveHandler(slot); });
    load_ = SaveController::OnLoad().Add(SAVE_KEY() + " save observer", [this](int slot) { OnLoadHandler(slot); });
}

void AbstractObserver::Dispose() {
    if (save_) SaveController::OnSave().Remove(save_);
    if (load_) SaveController::OnLoad().Remove(load_);
    // Cleared tokens turn a second Dispose, such as the destructor's after an explicit one, into a
    // no-op.
    save_ = {};
    load_ = {};
}

std::optional<std::string> AbstractObserver::ReadStored() const {
    // no slot database open yet: nothing to read (and asking would open one)
    if (!Game::DataBase::DataBaseManager::HasInstance() || !SaveController::IsLaunched()) return std::nullopt;
    auto store = Game::DataBase::DataBaseManager::DataBasePrefs();
    std::string text;
    if (!store || !store->TryGetKey<std::string>(SAVE_KEY(), text) || text.empty()) return std::nullopt;
    return text;
}

void AbstractObserver::WriteStored(const std::string& text) const {
    auto store =
        Game::DataBase::DataBaseManager::HasInstance() ? Game::DataBase::DataBaseManager::DataBasePrefs() : nullptr;
    if (!store) throw std::runtime_error("no slot store to save \"" + SAVE_KEY() + "\" into");
    store->WriteKey<std::string>(SAVE_KEY(), text);
}

}  // namespace Systems::QuestSystem::Observers::SaveObs
