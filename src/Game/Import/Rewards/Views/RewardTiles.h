#pragma once
// What the reward panels share: tile copies under a parent, the item tile's set-up (amount text from
// 2, icon, rarity sprite, frame colour and glow, the tap that asks for the item's description) and
// destroying the shown tiles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Import/Rewards/RewardItem.h"
#include "Game/Import/Rewards/Views/RewardAsset.h"
#include "Game/Import/Rewards/Views/RewardItemView.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Scripts::Rewards {
class RewardsModel;
}
namespace Scripts::Shop::Views::Reward {
class ItemController;
}
namespace Game::UI {
class ItemDescriptionController;
}

class RewardTiles {
public:
    // An active copy of the template's object under parent; null (logged) without a template.
    template <class T>
    static T* Spawn(T* prefab, Engine::Transform* parent) {
        if (!prefab) {
            Engine::Debug::LogError("[RewardTiles] No tile template");
            return nullptr;
        }
        Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*prefab->Owner(), parent);
        if (!copy) return nullptr;
        copy->SetActive(true);
        return copy->GetComponent<T>();
    }

    // The amount text: the count from 2, else empty.
    static std::string CountText(std::int32_t count) { return count >= 2 ? std::to_string(count) : std::string(); }

    // Sets an item tile up. The description controller is looked up through `descriptions` at the tap.
    static void SetUpItem(RewardItemView& tile, const Scripts::Rewards::RewardItem& item,
                          const Scripts::Rewards::RewardsModel* model,
                          const Scripts::Shop::Views::Reward::ItemController* items,
                          std::function<Game::UI::ItemDescriptionController*()> descriptions);

    // Destroys every tile's object (at the end of the frame) and empties the list.
    template <class T>
    static void Clear(std::vector<Engine::Ref<T>>& spawned) {
        for (auto& tile : spawned)
            if (auto* t = tile.Get()) Engine::Runtime::Current().Destroy(t->Owner());
        spawned.clear();
    }
};
