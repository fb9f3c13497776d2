/*
 * Places, stores and restores the wrecks around one spot at sea. Activation tries the saved set
 * first and rolls a random one only when there is none; both paths end in `Place()`, which parents
 * the object and lists it in `spawned`. That list is the shared state: saving and counting read
 * it, despawning and destroying empty it. It holds references, not owned objects, so a looted
 * wreck can vanish behind it, and the methods that walk it check every entry first.
 */
#include "Game/ShipWreck/ShipWreckGenerator.h"

#include <charconv>
#include <optional>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/SaveSystems/Obsolete/SerialArray.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/types/TypeRegistry.h"

namespace Game::ShipWreck {

using Engine::Quaternion;
using Engine::Vector3;
using Game::Core::Development::Components::GameIdComponent;
using Game::Interaction::GameInteractables::StorageHandlerComponent;
using Patterns::SaveSystems::Obsolete::SerialArray;
using Patterns::SaveSystems::Obsolete::SerialObject;

namespace {

// Live, not on its way out.
Engine::SceneObject* Live(const Engine::Ref<Engine::SceneObject>& ref) {
    // An object queued for destruction can still resolve through its reference, so the flag is
    // tested too; otherwise a wreck on its way out would be counted, saved or handed to the pool.
    Engine::SceneObject* object = ref.Get();
    return object && !object->DestroyPending() ? object : nullptr;
}

// The template's name: the object's name up to its first '(' ("ShipWreck(Clone)" -> "ShipWreck").
std::string TemplateName(const std::string& name) { return name.substr(0, name.find('(')); }

// Without a box (a template the content got wrong) there is nothing to test: it counts as free.
bool Overlaps(Engine::SceneObject& object, Engine::QueryTriggerInteraction triggers) {
    auto* box = object.GetComponent<Engine::BoxCollider>();
    if (!box) return false;
    const Engine::Transform& transform = object.GetTransform();
    // The query takes half extents: a box of 4 x 2 x 6 is tested as 2 x 1 x 3. The object's own
    // box is passed as the one to ignore, or it would find itself.
    const Vector3 half = box->Size() * 0.5f;
    return !Engine::Physics::OverlapBox(transform.Position(), half, transform.Rotation(), Engine::Physics::AllLayers,
                                        triggers, box)
                .empty();
}

// The handler id of the wreck's stored loot rows: its bound loot storage's, else its entity id; none
// for a wreck without loot (debris) or not identified yet.
std::optional<std::int32_t> LootId(const Engine::SceneObject& object) {
    if (const auto* holder = object.GetComponent<StorageHandlerComponent>())
        if (const auto& storage = holder->BoundStorage()) return storage->HandlerId();
    // 0 marks an entity without an id yet, so it yields no value rather than a record naming id 0.
    if (const auto* id = object.GetComponent<GameIdComponent>())
        if (id->HandlerId() != 0) return id->HandlerId();
    return std::nullopt;
}

// Accepts only text that is entirely a decimal number, fits 32 bits and is not 0. "417" gives 417;
// "417x" stops before the end, "" has no digits and "99999999999" overflows, so all three give no
// value.
std::optional<std::int32_t> ParseLootId(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value == 0) return std::nullopt;
    return value;
}

}  // namespace

// Handler id 42 gives "42WRECK". Generators sharing a handler id would overwrite each other's
// record, so the ids must differ. `Save()`, `Load()` and `Delete()` test for the empty result
// before they touch the preferences.
std::string ShipWreckGenerator::SaveKey() const {
    const auto* id = IdModule.Get();
    return id ? std::to_string(id->HandlerId()) + WRECK_KEY : std::string();
}

// Switched-off wrecks count here although `Save()` skips them, so this number can exceed the
// records written.
int ShipWreckGenerator::PlacedCount() const {
    int count = 0;
    for (const auto& ref : spawned)
        if (Live(ref)) ++count;
    return count;
}

// The flag is written last: during `Load()`, `Spawn()` and `Despawn()`, `IsActive()` still reports
// the old state.
void ShipWreckGenerator::SetActive(bool state) {
    if (auto* marker = info.Get()) marker->SetActive(state);
    if (state == _isActive) return;
    if (state) {
        // A saved set comes back as it was; a fresh one only without a record, so restarts during an
        // event never add a second set.
        if (!Load()) Spawn();
        // Needed after a restored set as well as a fresh one. It also leaves the marker switched
        // off again, after the first line of this method switched it on.
        Initialize();
    } else {
        Despawn();
    }
    _isActive = state;
}

void ShipWreckGenerator::Initialize() {
    auto* marker = info.Get();
    if (!marker) return;
    Game::GlobalMap::IslandData row;
    row.DisplayName = DisplayName;
    row.Danger = Game::GlobalMap::Danger::Safe;
    row.PvpEnabled = false;
    row.Resources = 0;
    marker->Initialize({row});
    marker->SetActive(false);
}

// The sphere sample is flattened by dropping y: with radius 3, a sample of (0.5, 0.8, -0.2) gives
// the offset (1.5, 0, -0.6) before `additivePosition`. Flattening a ball this way favours the
// middle of the disc over its rim.
Vector3 ShipWreckGenerator::RandomPoint(const WreckData& wreck) const {
    const Vector3 s = Engine::Random::InsideUnitSphere();
    return GetTransform().Position() + Vector3(s.x * radius, 0.0f, s.z * radius) + wreck.additivePosition;
}

// Both spawn paths must end here: an object that is not listed is neither saved, counted nor
// despawned.
void ShipWreckGenerator::Place(Engine::SceneObject& object) {
    object.GetTransform().SetParent(&GetTransform(), true);
    spawned.emplace_back(&object);
}

void ShipWreckGenerator::Spawn() {
    // Spawning appends to the list, so the log at the end reports the difference, not the whole
    // size.
    const std::size_t before = spawned.size();
    for (const WreckData& wreck : data) {
        for (int attempt = 0; static_cast<float>(attempt) < wreck.count; ++attempt) {
            // Attempts are independent: a count of 4 with a chance of 0.5 places two on average,
            // but anything from 0 to 4 can come out.
            if (!(Engine::Random::Value() < wreck.chance)) continue;
            Engine::SceneObject* source = wreck.obj.Get();
            const Vector3 point = RandomPoint(wreck);
            if (!source) {
                Engine::Debug::LogError("[ShipWreckGenerator] A wreck without a template in " + Owner()->Name(), this);
                continue;
            }
            Engine::SceneObject* object =
                Engine::Runtime::Current().Instantiate(*source, point, Quaternion::Euler(wreck.rotation));
            // A copy may come out inactive; left so, `Save()` would take it for a looted wreck and
            // drop it.
            if (!object->ActiveSelf()) object->SetActive(true);
            if (!object->GetComponent<Engine::BoxCollider>())
                Engine::Debug::LogWarning("[ShipWreckGenerator] The wreck " + source->Name() +
                                              " has no box collider: placed without the overlap test",
                                          this);
            Engine::Transform& transform = object->GetTransform();
            // The extra turn, given in world axes, applied in the object's own frame.
            const Vector3 turn = transform.InverseTransformDirection(wreck.randomRotation * Engine::Random::Value());
            transform.SetRotation(transform.Rotation() * Quaternion::Euler(turn));
            // Tested only after the final rotation is set, since the box is checked as turned.
            // With the moves below this makes at most eleven tests; a move changes the position
            // and keeps the rotation.
            bool overlapping = Overlaps(*object, Engine::QueryTriggerInteraction::UseGlobal);
            for (int move = 0; overlapping && move < MaxMoves; ++move) {
                transform.SetPosition(RandomPoint(wreck));
                overlapping = Overlaps(*object, Engine::QueryTriggerInteraction::Ignore);
            }
            Place(*object);
        }
    }
    Engine::Debug::Log(
        "[ShipWreckGenerator] " + Owner()->Name() + " placed " + std::to_string(spawned.size() - before) + " wrecks",
        this);
}

// Replays a stored set. Only the template is taken from the matching `WreckData`; its chance,
// count and offsets are not consulted, so changing them affects fresh sets alone. A skipped record
// is also absent from the next save, which writes just the listed objects.
void ShipWreckGenerator::Spawn(const SerialArray& records) {
    for (const SerialObject& record : records.SerialObjects) {
        const WreckData* match = nullptr;
        for (const WreckData& wreck : data) {
            const Engine::SceneObject* source = wreck.obj.Get();
            // Saved names were cut at the first '(', so a template name must not contain one to be
            // found again. When entries share a name, the first wins.
            if (source && source->Name() == record.ObjectName()) {
                match = &wreck;
                break;
            }
        }
        if (!match) {
            Engine::Debug::LogWarning("[ShipWreckGenerator] No wreck template " + record.ObjectName() + " in " +
                                          Owner()->Name() + ": the record is skipped",
                                      this);
            continue;
        }
        Engine::SceneObject* object =
            Patterns::Pool::SmartPool::Instance()->Spawn(match->obj.Get(), record.Position(), record.Rotation());
        if (!object) continue;
        if (!record.getExtendedInfo().empty()) RestoreLoot(*object, record.getExtendedInfo());
        Place(*object);
    }
}

// Swaps the wreck's new id for the saved one. With saved id 417 and new id 902, the wreck stays
// 902 if 417 is reserved or registered to another component; otherwise it becomes 417. Each early
// return leaves both the id and the storage as they were.
void ShipWreckGenerator::RestoreLoot(Engine::SceneObject& object, const std::string& extendedInfo) {
    const std::optional<std::int32_t> saved = ParseLootId(extendedInfo);
    auto* id = object.GetComponent<GameIdComponent>();
    if (!saved || !id) {
        Engine::Debug::LogWarning("[ShipWreckGenerator] The loot id \"" + extendedInfo + "\" of " + object.Name() +
                                      " cannot be restored: its loot is rolled afresh",
                                  this);
        return;
    }
    // When the ids already agree, only the storage step at the end remains.
    const std::int32_t current = id->HandlerId();
    if (current != *saved) {
        auto* runner = Patterns::ECS::SystemsManager::Instance();
        // Without a systems runner or identity system there is no register to check against, and
        // the saved id is simply set.
        auto* ids = runner ? runner->GetSystem<Game::Core::Development::Systems::GameIdentifierSystem>() : nullptr;
        auto* holder = ids ? ids->Registered(*saved) : nullptr;
        if (ids && (ids->IsReserved(*saved) || (holder && holder != id))) {
            Engine::Debug::LogWarning("[ShipWreckGenerator] The loot id " + extendedInfo + " of " + object.Name() +
                                          " is held by another entity: its loot is rolled afresh",
                                      this);
            return;
        }
        if (ids && current != 0 && ids->Registered(current) == id) {
            // Already identified: the new id is given up for the saved one.
            ids->Release(id);
            id->SetHandlerId(*saved);
            ids->InitializeComponent(id);
        } else {
            // Not identified yet: the identity system takes the saved id when the entity is created.
            id->SetHandlerId(*saved);
        }
    }
    // A loot storage bound under the new id shows the saved rows instead.
    if (auto* storageHolder = object.GetComponent<StorageHandlerComponent>())
        if (const auto& storage = storageHolder->BoundStorage(); storage && storage->HandlerId() != *saved)
            storage->SetHandler(*saved);
}

// The list is emptied before the first object goes back, so code that runs during the despawning
// finds no half-cleared list.
void ShipWreckGenerator::Despawn() {
    std::vector<Engine::Ref<Engine::SceneObject>> placed;
    placed.swap(spawned);
    for (const auto& ref : placed)
        if (Engine::SceneObject* object = Live(ref)) Patterns::Pool::SmartPool::Instance()->Despawn(object);
}

// Unlike `Despawn()`, this bypasses the pool and also takes objects whose destruction is still
// pending.
void ShipWreckGenerator::DestroyAll() {
    std::vector<Engine::Ref<Engine::SceneObject>> placed;
    placed.swap(spawned);
    for (const auto& ref : placed)
        if (Engine::SceneObject* object = ref.Get()) Engine::Runtime::Current().DestroyImmediate(object);
}

// An empty set is written too. That record is what keeps a fully looted place empty after a
// restart, because `Load()` then finds a key.
void ShipWreckGenerator::Save() {
    const std::string key = SaveKey();
    if (key.empty()) {
        Engine::Debug::LogError("[ShipWreckGenerator] No id module on " + Owner()->Name() + ": wrecks not saved", this);
        return;
    }
    SerialArray records;
    for (const auto& ref : spawned) {
        Engine::SceneObject* object = Live(ref);
        if (!object || !object->ActiveSelf()) continue;  // gone or switched off by its loot
        const std::optional<std::int32_t> loot = LootId(*object);
        // The name is cut to the template's, since that is what the restoring `Spawn()` compares
        // with.
        records.SerialObjects.emplace_back(*object, TemplateName(object->Name()),
                                           loot ? std::to_string(*loot) : std::string());
    }
    if (auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs())
        prefs->WriteKey(key, Engine::JsonUtility::ToJson(records));
}

// True means that a record was read, even one with no wrecks in it or only unknown templates;
// `SetActive()` then places no fresh set. False leads to a random one.
bool ShipWreckGenerator::Load() {
    const std::string key = SaveKey();
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (key.empty() || !prefs || !prefs->HasKey(key)) return false;
    const std::string text = prefs->GetKey<std::string>(key);
    auto records = Engine::JsonUtility::FromJson<SerialArray>(text);
    if (!records.Ok()) {
        // The next save writes the fresh set over it.
        Engine::Debug::LogError("[ShipWreckGenerator] Cant read " + key + ": " + records.Error(), this);
        return false;
    }
    const std::size_t before = spawned.size();
    Spawn(records.Value());
    Engine::Debug::Log("[ShipWreckGenerator] " + Owner()->Name() + " restored " +
                           std::to_string(spawned.size() - before) + " wrecks from " + key,
                       this);
    return true;
}

// Silent without a key or preferences, unlike `Save()`: there is no record to remove.
void ShipWreckGenerator::Delete() {
    const std::string key = SaveKey();
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!key.empty() && prefs) prefs->DeleteKey(key);
}

ENGINE_TYPE(ShipWreckGenerator, "Game.ShipWreck.ShipWreckGenerator")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::ShipWreck
