/*
 * Looks up object templates by exact name in two lists, one for world objects and one for weapons,
 * with both lookups ending in the same search and error logging.
 */
#include "Game/Core/DataBase/PrefabsManager.h"

#include "engine/log/Debug.h"

Engine::SceneObject* PrefabsManager::Find(const GameObjectList* list, const std::string& name) const {
    if (name.empty()) {
        Engine::Debug::LogException("[PrefabsManager]::GetPrefab::No Prefab " + name, "Exception", this);
        return nullptr;
    }
    // A missing list is treated like a miss: it is logged and gives null.
    if (list)
        for (const auto& templ : list->Modules())
            if (templ && templ->Name() == name) return templ.Get();
    Engine::Debug::LogException("Null prefab: " + name, "Exception", this);
    return nullptr;
}

Engine::SceneObject* PrefabsManager::GetPrefab(const std::string& objectName) const {
    return Find(PrefabsList.get(), objectName);
}

Engine::SceneObject* PrefabsManager::GetWeaponPrefab(const std::string& weaponName) const {
    std::string search = weaponName;
    for (const std::string& word : tirs)
        if (!word.empty() && weaponName.find(word) != std::string::npos) {
            // The cut removes the word's length from the front: "SkilfulAxe" loses 7 characters
            // and becomes "Axe". A bare "Skilful" leaves an empty name, which Find rejects.
            search = weaponName.substr(word.size());
            break;
        }
    return Find(WeaponsList.get(), search);
}
