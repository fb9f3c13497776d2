/*
 * Puts the values given by the tile's owner into its widgets, skipping widgets that are not set.
 * The button listener is added in OnCreate and reads OnClick at the moment of the tap, so
 * Initialize changes the action by assigning that member and never touches the listener.
 */
#include "Game/Import/Rewards/Views/RewardItemView.h"

#include "engine/core/SceneObject.h"

void RewardItemView::OnCreate() {
    if (auto* b = button.Get())
        b->OnClick().AddListener(this, [this] {
            if (OnClick) OnClick();
        });
}

void RewardItemView::Initialize(const std::string& description, std::function<void()> click,
                                std::shared_ptr<Engine::Sprite> sprite, std::shared_ptr<Engine::Sprite> rareSprite) {
    SetRare(std::move(rareSprite));
    SetIcon(std::move(sprite));
    SetDescription(description);
    OnClick = std::move(click);
}

void RewardItemView::SetRare(std::shared_ptr<Engine::Sprite> sprite) {
    // A null sprite leaves the rarity image as it is, unlike SetIcon, which disables its image.
    if (sprite && rareIcon) rareIcon->SetSprite(std::move(sprite));
}

void RewardItemView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    auto* image = icon.Get();
    if (!image) return;
    image->SetEnabled(sprite != nullptr);
    if (sprite) image->SetSprite(std::move(sprite));
}

void RewardItemView::SetDescription(const std::string& text) {
    if (auto* label = count.Get()) label->SetText(text);
}

void RewardItemView::SetFrameColor(std::optional<Engine::Color> color) {
    auto* frame = rareFrame.Get();
    if (!frame) return;
    // The colour is written even when the frame is about to be hidden, so a hidden frame holds
    // white and not its previous colour.
    frame->SetColor(color.value_or(Engine::Color::White()));
    frame->Owner()->SetActive(color.has_value());
}

void RewardItemView::SetLight(std::shared_ptr<Engine::Sprite> sprite, std::optional<Engine::Color> color) {
    auto* glow = light.Get();
    if (!glow) return;
    // The glow's object is not switched on or off here, unlike the frame's; a null sprite is
    // handed on as the override.
    glow->SetOverrideSprite(std::move(sprite));
    glow->SetColor(color.value_or(Engine::Color::White()));
}
