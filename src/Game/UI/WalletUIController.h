#pragma once
// A small widget that shows one wallet (its value and a fill-stage icon) and opens the shop on the
// coins tab. While enabled it shows the current value and follows OnCurrencyChanged.
//
// - UpdateCurrency(key): the wallet's value in the text, when the key is the one shown.
// - UpdateSprite(key, ignored): with an iconKey, the icon of the highest stage whose threshold is
//   strictly below the value; none below: the icon stays.
// - InitializeSprites (on creation): with an iconKey, the sprites iconKey + "1" .. "7" and count
//   resized to seven (the set thresholds kept, new ones 0).
// - AddValue: test builds only (never in this game). OpenShop: the shop on tab 2.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/resources/Sprite.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class WalletUIController : public Engine::Component {
public:
    static constexpr int StageCount = 7;

    Engine::Ref<Engine::Text> _currencyText;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Button> _button;  // editor-set, not used by code
    std::string currentCurrency = "HARD";
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    std::vector<std::int32_t> count;
    std::string iconKey;

    void UpdateCurrency(const std::string& key);
    void UpdateSprite(const std::string& key);
    void InitializeSprites();
    void AddValue();
    void OpenShop();

    // Editor reset: the text on this object, else one among its children.
    void Reset();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t Value() const;
    Engine::EventToken currencyToken_;
    Engine::EventToken spriteToken_;
};

}  // namespace Game::UI

ENGINE_TYPE_AS(GameUIWalletUIController, Game::UI::WalletUIController, "WalletUIController").Base<Engine::Component>();
