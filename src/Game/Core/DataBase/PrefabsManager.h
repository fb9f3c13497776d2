#pragma once
// Object templates by object name: world objects (constructions and the like) and weapons, whose
// names may carry a quality word.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/GameObjectList.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"

class PrefabsManager : public Patterns::Portable::Singletons::SingletonMono<PrefabsManager> {
public:
    using GameObjectList = Patterns::Modularity::ScriptableModularSystem::GameObjectList;

    // Editor-set.
    std::shared_ptr<GameObjectList> PrefabsList;
    std::shared_ptr<GameObjectList> WeaponsList;
    std::vector<std::string> tirs{"Makeshift", "Skilful"};

    // The first world-object template of exactly that name (letter case counts). An empty name logs
    // "[PrefabsManager]::GetPrefab::No Prefab " + name, a miss "Null prefab: " + name, both as
    // exceptions, and gives none.
    Engine::SceneObject* GetPrefab(const std::string& objectName) const;
    // The same over the weapons, after cutting the first quality word the name contains off its front.
    Engine::SceneObject* GetWeaponPrefab(const std::string& weaponName) const;

private:
    Engine::SceneObject* Find(const GameObjectList* list, const std::string& name) const;
};
