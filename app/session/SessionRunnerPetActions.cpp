// The pet verbs of the session runner: taming a creature through its item-transfer panel, and summoning
// a pet from its inventory item through the inventory's context action.
#include <string>
#include <vector>

#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/core/Runtime.h"

namespace AppHost {

namespace {

// The newest queued tip that starts with `start`, else empty.
std::string TipStarting(const std::string& start) {
    auto* tips = Game::Tips::TipsManager::Instance();
    if (!tips) return {};
    // Walked from the back, so the latest of several matching tips wins. The rfind at position 0
    // is a prefix test: "There is no space" matches "There is no space for animal" but not a
    // message with those words further in.
    const auto& queue = tips->Queue();
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        if ((*it)->Message.rfind(start, 0) == 0) return (*it)->Message;
    return {};
}

// Counts the tame components in the scene; SummonPet compares two of these counts to learn whether
// a pet appeared.
std::size_t PetCount(Engine::Runtime& runtime) {
    return runtime.FindObjectsOfType<Game::Core::Development::Components::TameComponent>().size();
}

}  // namespace

// Opens the transfer panel by holding the creature's "Tame" action, fills it with one click and
// waits for the creature to become tame. The steps depend on each other: the receiver can be read
// only once the panel is open.
void SessionRunner::TameCreature(const SessionStep& step) {
    const std::string& name = step.argument;
    Approach(name, "tame", [](Engine::SceneObject&) { return true; });
    HoldTarget(name, "Tame");
    Frame();
    auto* transfer = runtime_.FindObjectOfType<Game::UI::ItemTransferUIController>();
    Game::UI::IGameItemReceiver* receiver = transfer ? transfer->ActiveItemReceiver() : nullptr;
    // The cast gives null both for no receiver and for one of another kind, so a panel opened for
    // something else is refused too.
    auto* tame = dynamic_cast<Game::Environment::SmartAI::Modules::SmartAITame*>(receiver);
    if (!transfer || !transfer->IsActive() || !tame) throw StepFailed{"the item-transfer panel did not open"};
    if (!transfer->_fillButton) throw StepFailed{"the item-transfer panel has no fill button"};
    // Held as a Ref because the creature may vanish during the frames that follow; each later use
    // tests it first.
    const Engine::Ref<Game::Environment::SmartAI::Modules::SmartAITame> creature(tame);
    transfer->_fillButton->Click();
    Frame();
    // The tip fails the step only while the creature is still untamed, so a tip left in the queue
    // does not spoil a taming that worked.
    if (const std::string tip = TipStarting(Game::UI::ItemTransferUIController::NoItemsTip);
        !tip.empty() && creature && !creature->IsTamed())
        throw StepFailed{tip};
    // A vanished creature stops the wait early and is then reported as not tamed, instead of using
    // up the whole timeout.
    if (!WaitFor([&] { return !creature || creature->IsTamed(); }) || !creature)
        throw StepFailed{name + " was not tamed" + TimedOut()};
}

void SessionRunner::SummonPet(const SessionStep& step) {
    const std::string& item = step.argument;
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    auto record = inventory ? inventory->FilteredRecord(
                                  [&item](const Game::DataBase::Classes::ItemRecord& r) { return r.Name() == item; })
                            : nullptr;
    if (!record) throw StepFailed{"the inventory holds no " + item};
    auto* menu = Game::UI::ContextMenuController::Instance();
    if (!menu || !menu->CanUse(record)) throw StepFailed{item + " has no context action"};
    // Taken before the use, because success is judged by growth: with two pets before, a count of
    // three passes and two fails.
    const std::size_t before = PetCount(runtime_);
    menu->Use(record);
    Frame();
    if (PetCount(runtime_) <= before) {
        // The game's own message is preferred as the reason; the general text serves when no such
        // tip is queued.
        const std::string tip = TipStarting("There is no space for animal");
        throw StepFailed{tip.empty() ? "no pet came from " + item : tip};
    }
}

}  // namespace AppHost
