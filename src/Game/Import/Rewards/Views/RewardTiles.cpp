/*
 * Turns a reward item into tile contents: the icon comes from the item controller, the rarity
 * sprite and colours from the rewards model. Either source may be null, and its part is then left
 * out. The tap action is built here but finds the description controller when it runs.
 */
#include "Game/Import/Rewards/Views/RewardTiles.h"

#include "Game/Import/Rewards/RewardsModel.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "Game/UI/ItemDescriptionController.h"

void RewardTiles::SetUpItem(RewardItemView& tile, const Scripts::Rewards::RewardItem& item,
                            const Scripts::Rewards::RewardsModel* model,
                            const Scripts::Shop::Views::Reward::ItemController* items,
                            std::function<Game::UI::ItemDescriptionController*()> descriptions) {
    std::shared_ptr<Engine::Sprite> icon = items ? items->GetItemEntity(item.ItemName).ItemIcon : nullptr;
    std::shared_ptr<Engine::Sprite> rare = model ? model->GetRareSprite(item) : nullptr;
    // The click action outlives this call, so it captures a Ref to the tile and a copy of the
    // name, not the item reference, which may be gone by then.
    Engine::Ref<RewardItemView> self(&tile);
    const std::string name = item.ItemName;
    tile.Initialize(
        CountText(item.Count),
        [self, name, descriptions] {
            auto* shown = self.Get();
            auto* controller = descriptions ? descriptions() : nullptr;
            // The tile's transform is passed along with the name; the tap is ignored when the tile
            // or the controller cannot be resolved.
            if (shown && controller) controller->ShowDescription(name, &shown->GetTransform());
        },
        icon, rare);
    const std::optional<RareColor> colour = model ? model->GetRareColor(item) : std::nullopt;
    if (colour) {
        tile.SetFrameColor(colour->RColor);
        tile.SetLight(colour->Light, colour->LColor);
    } else {
        // Both are set without a colour too, so that nothing from the template or an earlier
        // set-up remains: the frame is hidden and the glow turns white.
        tile.SetFrameColor(std::nullopt);
        tile.SetLight(nullptr, std::nullopt);
    }
}
