/*
 * Carries the manager's trip record between memory and the key-value store as XML text under a
 * single key. The overloads that take a slot number are event entry points: they drop the number
 * and forward to the plain ones. The store is looked up again on each call, and without one
 * nothing is written, read or deleted.
 */
#include "Game/GlobalMap/PathSaveController.h"

#include <memory>
#include <string>

#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/GlobalMap/PathData.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;

void PathSaveController::OnEnable() {
    // `Save` and `Load` are overloaded, so the casts select the `int` versions that match the
    // event. The tokens are kept because `OnDisable` removes exactly these two subscriptions by
    // them.
    saveToken_ =
        SaveController::OnSave().Add(this, static_cast<void (PathSaveController::*)(int)>(&PathSaveController::Save));
    loadToken_ =
        SaveController::OnLoad().Add(this, static_cast<void (PathSaveController::*)(int)>(&PathSaveController::Load));
}

void PathSaveController::OnDisable() {
    SaveController::OnSave().Remove(saveToken_);
    SaveController::OnLoad().Remove(loadToken_);
}

void PathSaveController::Save(int) { Save(); }

void PathSaveController::Load(int) {
    if (loadWithSlot) Load();
}

void PathSaveController::Save() {
    PathManager* manager = Entity();
    // A missing manager or trip gives null, which is still written: it replaces an older trip
    // under the key, so that trip cannot come back on the next load.
    const std::shared_ptr<PathData> data = manager ? manager->DataRecord() : nullptr;
    const std::string xml = Patterns::Base::XmlSerial::GetXML(data);
    Engine::Debug::Log(xml, this);
    if (auto prefs = DataBaseManager::DataBasePrefs()) prefs->WriteKey(PathManager::SaveKey, xml);
}

void PathSaveController::Load() {
    auto prefs = DataBaseManager::DataBasePrefs();
    if (!prefs || !prefs->HasKey(PathManager::SaveKey)) return;
    const std::string text = prefs->GetKey<std::string>(PathManager::SaveKey);
    if (text.empty()) {
        Engine::Debug::LogWarning("SaveGameFiles Not Found;", this);
        return;
    }
    // Absence has two levels here: an empty optional means the text did not parse, a null pointer
    // inside it means that "no trip" was saved. Both reach `Initialize` as null.
    const std::optional<std::shared_ptr<PathData>> result =
        Patterns::Base::XmlSerial::SafeParceXML<std::shared_ptr<PathData>>(text);
    PathManager* manager = Entity();
    if (!manager) return;
    manager->Initialize(result ? *result : nullptr, manager->CurrentBoat());
}

void PathSaveController::Delete() {
    if (auto prefs = DataBaseManager::DataBasePrefs()) prefs->DeleteKey(PathManager::SaveKey);
}

ENGINE_TYPE(PathSaveController, "Game.GlobalMap.PathSaveController")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::GlobalMap
