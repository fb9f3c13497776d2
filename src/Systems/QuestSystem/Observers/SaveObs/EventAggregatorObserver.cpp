/*
 * Moves the recorder's event map to and from the slot store. A save copies the map into a fresh
 * snapshot and writes its text; a load parses the text into _snapshot, which ApplySnapshot then
 * hands to the recorder.
 */
#include "Systems/QuestSystem/Observers/SaveObs/EventAggregatorObserver.h"

#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/log/Debug.h"

namespace Systems::QuestSystem::Observers::SaveObs {

void EventAggregatorObserver::Construct(std::shared_ptr<Events::EventAggregator> eventAggregator) {
    Subscribe();
    _eventAggregator = std::move(eventAggregator);
    // The subscription only catches later loads, so the current slot is read here, after
    // _eventAggregator is set because applying needs it.
    OnLoadHandler(Patterns::SaveSystems::SaveController::GlobalSaveId());
}

void EventAggregatorObserver::OnSaveHandler(int) {
    if (!_eventAggregator) return;
    EventAggregatorSnapshot snapshot;
    snapshot.RecievedEvents = _eventAggregator->GetRecievedEvents();
    WriteStored(snapshot.GetData());
}

void EventAggregatorObserver::OnLoadHandler(int) {
    auto text = ReadStored();
    if (!text) return;
    std::string error;
    // A failed parse also empties _snapshot, so a later ApplySnapshot cannot bring back an earlier
    // load.
    _snapshot = EventAggregatorSnapshot::Parse(*text, error);
    if (!_snapshot) {
        Engine::Debug::LogError("[Quests] stored \"" + KEY + "\" is damaged (" + error +
                                "); the recorded events are not restored");
        return;
    }
    ApplySnapshot();
}

void EventAggregatorObserver::ApplySnapshot() {
    if (_snapshot && _eventAggregator) _eventAggregator->SetRecievedEvents(_snapshot->RecievedEvents);
}

}  // namespace Systems::QuestSystem::Observers::SaveObs
