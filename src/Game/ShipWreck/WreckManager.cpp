/*
 * Ties timed events to wreck generators. Each time the map is shown, the events are checked and
 * answer by calling `AddEvent()` or `RemoveEvent()`, which switch a generator on or off. `Active`
 * remembers which generator each key got; saving, the countdown on the map pointers and the
 * summary all read it. Checks happen only at start and when the map is shown, so a generator can
 * stay active for a while after its event has run out.
 */
#include "Game/ShipWreck/WreckManager.h"

#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/ShipWreck/GameTimeEvent.h"
#include "Game/ShipWreck/ShipWreckGenerator.h"
#include "Game/UI/PointerUIController.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Game::ShipWreck {

using Game::GlobalMap::MapManager;
using Patterns::SaveSystems::SaveController;

// Generators are bound and reset before the first check of the events, because that check may
// activate one at once.
void WreckManager::Initialize() {
    ComponentsManager::Initialize();
    for (const auto& ref : Awalible) {
        if (ShipWreckGenerator* generator = ref.Get()) {
            // The overload with an argument binds the component to this manager; the one without
            // sets up the marker and runs on activation.
            generator->Initialize(static_cast<Engine::Component*>(this));
            // A generator that was never activated returns early here, so this just switches its
            // marker off.
            generator->SetActive(false);
        }
    }
    // Again the binding overload: the one without an argument would start the event's timer.
    for (const auto& ref : AllEvents)
        if (GameTimeEvent* event = ref.Get()) event->Initialize(static_cast<Engine::Component*>(this));
    ListenSetActive(true);
}

// The tokens are kept because `OnDisable()` needs them to unsubscribe. While disabled, the manager
// neither checks events nor saves wrecks.
void WreckManager::OnEnable() {
    mapToken_ = MapManager::OnGlobalMapSetActive().Add(this, &WreckManager::ListenSetActive);
    saveToken_ = SaveController::OnSave().Add(this, &WreckManager::Save);
}

void WreckManager::OnDisable() {
    MapManager::OnGlobalMapSetActive().Remove(mapToken_);
    SaveController::OnSave().Remove(saveToken_);
}

void WreckManager::ListenSetActive(bool state) {
    if (!state) return;
    // A snapshot: a check may not change the list, but nothing here relies on that.
    const std::vector<Engine::Ref<GameTimeEvent>> events = AllEvents;
    for (const auto& ref : events)
        if (GameTimeEvent* event = ref.Get()) event->UpdateEvent();
}

// `RemoveEvent()` leaves the entry in place, so a key gets a generator once per run and later
// calls with it return at the first line.
void WreckManager::AddEvent(const std::string& key, ShipWreckGenerator* generator) {
    if (Active.contains(key)) return;
    if (!generator) {
        Engine::Debug::LogWarning("[WreckManager] No generators for " + key, this);
        return;
    }
    Engine::Debug::Log("[WreckManager] SetActive true" + key, this);
    // An active generator keeps the set it has; activation brings back its saved set or places one.
    generator->SetActive(true);
    // Enabling is a separate switch from `SetActive()`: a fresh activation has just left the
    // marker inactive.
    if (auto* marker = generator->info.Get()) marker->SetEnabled(true);
    Active[key] = generator;
}

// Can be called again for an ended event: it logs once more, but the generator is already inactive
// and keeps its state.
void WreckManager::RemoveEvent(const std::string& key) {
    auto it = Active.find(key);
    if (it == Active.end()) return;
    Engine::Debug::Log("[WreckManager] SetActive false" + key, this);
    if (ShipWreckGenerator* generator = it->second.Get()) generator->SetActive(false);
}

// Being listed in `Active` is not enough, as entries outlive their events; the generator must also
// be active. The slot number is not used.
void WreckManager::Save(int /*slot*/) {
    for (const auto& ref : Awalible) {
        ShipWreckGenerator* generator = ref.Get();
        if (!generator) continue;
        bool picked = false;
        for (const auto& [key, active] : Active)
            if (active.Get() == generator) picked = true;
        // A generator whose event has ended keeps no record: the next event it is picked for places a
        // fresh set rather than restoring an empty one.
        if (picked && generator->IsActive())
            generator->Save();
        else
            generator->Delete();
    }
}

// Returns the first match in array order, so event keys should be unique.
GameTimeEvent* WreckManager::Event(const std::string& key) const {
    for (const auto& ref : AllEvents) {
        GameTimeEvent* event = ref.Get();
        if (event && event->EVENT_KEY() == key) return event;
    }
    return nullptr;
}

void WreckManager::OnFrame() {
    auto* pointers = PointersManager.Get();
    if (!pointers) return;
    for (const auto& ref : AllEvents) {
        GameTimeEvent* event = ref.Get();
        if (!event || !event->TimeEvent()) continue;
        // Looked up with `find`, not `[]`: the latter would insert an empty entry, and
        // `AddEvent()` would then take the key as already handled.
        auto it = Active.find(event->EVENT_KEY());
        ShipWreckGenerator* generator = it != Active.end() ? it->second.Get() : nullptr;
        auto* marker = generator ? generator->info.Get() : nullptr;
        // Every link from event to text may be missing, for example when the marker has no
        // pointer; the event is then passed over for this frame.
        Game::UI::PointerUIController* pointer = marker ? pointers->GetPointer(marker) : nullptr;
        if (auto* text = pointer ? pointer->text.Get() : nullptr)
            text->SetText(event->TimeEvent()->SecondsToEndString());
    }
}

// Builds the active generators, then the state of each event. One generator without a running
// event reads like "Reef active (no event, 3 placed); GAME_DELAYED_WRECK ended".
std::string WreckManager::Describe() const {
    std::string generators;
    for (const auto& ref : Awalible) {
        const ShipWreckGenerator* generator = ref.Get();
        if (!generator || !generator->IsActive()) continue;
        std::string key;
        const Systems::TimeManager::TimeEvent* time = nullptr;
        // A generator can stand under several keys. The first in the map's sorted order whose
        // event is still active supplies the name and the time.
        for (const auto& [k, active] : Active) {
            const GameTimeEvent* event = active.Get() == generator ? Event(k) : nullptr;
            if (event && event->TimeEvent() && event->TimeEvent()->IsActive()) {
                key = k;
                time = event->TimeEvent();
                break;
            }
        }
        if (!generators.empty()) generators += ", ";
        generators += generator->Owner()->Name() + " active (" + (key.empty() ? "no event" : key);
        if (time) generators += ", " + time->SecondsToEndString() + " left";
        generators += ", " + std::to_string(generator->PlacedCount()) + " placed)";
    }
    std::string events;
    for (const auto& ref : AllEvents) {
        const GameTimeEvent* event = ref.Get();
        if (!event) continue;
        const Systems::TimeManager::TimeEvent* time = event->TimeEvent();
        // "waits" is what remains: a created event that is neither active nor ended.
        const char* state = !time ? "not created" : time->IsActive() ? "active" : time->IsEnded() ? "ended" : "waits";
        if (!events.empty()) events += ", ";
        events += event->EVENT_KEY() + " " + state;
    }
    return (generators.empty() ? std::string("none active") : generators) + "; " + events;
}

ENGINE_TYPE(WreckManager, "Game.ShipWreck.WreckManager").Base<Patterns::Modularity::ComponentsManager>();

}  // namespace Game::ShipWreck
