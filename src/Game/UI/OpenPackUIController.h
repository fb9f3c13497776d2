#pragma once
// The lootbox roulette panel of the shop canvas, in its least form: the box's count, a strip of result
// slots, a roll and the collect.
//
// - SetCount(count): the count text "x" + count.
// - Initialize(box): none hides the content; otherwise the strip holds at least MinStrip results,
//   the box's results repeated in order.
// - Roll() / Roll(random): only while the active box record's count is above 0 (else null): draws a
//   result by weight (SelectionExtension::One; Roll() with a fresh generator), builds its record and
//   hands both to LootboxController::Begin, which takes the box unit and keeps the result in the inbox.
//   The drawn record waits for Collect; null when nothing was drawn or the roll was refused.
// - Collect(toInventory): LootboxController::Finish with the waiting result and the inventory (only
//   when it can take the record whole, else the inbox) or the inbox; then the same box shows again.
// - While enabled it follows LootboxController::OnBeginRoll (the open button hides) and
//   OnRecordChanged (the count text follows the box record).
#include <cstdint>
#include <memory>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Lootbox/Data/ILootbox.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class OpenPackUIController : public Architecture::Core::View::UIController {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    static constexpr std::size_t MinStrip = 12;

    // Set in the scene.
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::SceneObject> openButton;

    void SetCount(std::int32_t count);
    void Initialize(std::shared_ptr<Game::ILootbox> lootbox);
    const std::vector<std::shared_ptr<Game::ILootItem>>& Strip() const { return strip_; }
    const ItemRecordPtr& Result() const { return result_; }

    ItemRecordPtr Roll() {
        Engine::RandomGenerator random;
        return Roll(random);
    }
    template <class R>
    ItemRecordPtr Roll(R& random) {
        if (!CanRoll()) return nullptr;
        std::vector<std::shared_ptr<Extensions::Selection::SelectionExtension::ISelectable>> weighted;
        for (const auto& item : lootbox_->Results())
            weighted.push_back(std::dynamic_pointer_cast<Extensions::Selection::SelectionExtension::ISelectable>(item));
        auto pick = std::dynamic_pointer_cast<Game::ILootItem>(
            Extensions::Selection::SelectionExtension::One(weighted, random));
        return BeginRoll(pick);
    }
    bool CanRoll() const;
    void Collect(bool toInventory);

    void OnEnable() override;
    void OnDisable() override;

protected:
    using UIController::Initialize;

private:
    ItemRecordPtr BeginRoll(const std::shared_ptr<Game::ILootItem>& pick);

    std::shared_ptr<Game::ILootbox> lootbox_;
    std::vector<std::shared_ptr<Game::ILootItem>> strip_;
    ItemRecordPtr result_;
    Engine::EventToken beginRoll_;
    Engine::EventToken recordChanged_;
};

}  // namespace Game::UI
