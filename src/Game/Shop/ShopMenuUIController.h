#pragma once
// The shop's item list: the chosen tab's active items as rows of CollumsCount slots. A store item's
// slot buys through the store (a pack or box through the confirmation panel), a coin or free item's
// slot opens the confirmation panel. Packs and boxes preview their contents (at most five, then
// "+N"); a slot whose cooldown runs has no click until the list is drawn again. Every purchase
// redraws the last tab shown.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopPivot.h"
#include "Game/Shop/ShopTabType.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

class ShopConfirmationUIController;
class ShopController;

class ShopMenuUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    static constexpr const char* NoRecords = "There is No Shop Records. ";
    static constexpr int PreviewCount = 5;

    Engine::Ref<Architecture::Core::View::UIControllerParent> Parent;
    Engine::Ref<ShopConfirmationUIController> ConfirmationUiController;
    Engine::Ref<SimpleUISlot> _slotPrefab;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> shopSpawner;
    int CollumsCount = 2;
    Engine::Ref<SimpleUISlot> GroupPrefab;
    Engine::Ref<SimpleUISlot> TextPrefab;
    int lastType = -1;
    ShopTabType _defaultTab = ShopTabType::Popular;

    // Shows a tab; -1 draws the last tab again.
    void CreateSlots(int type);
    // The tab last asked for (lastType).
    int CurrentTab() const { return lastType; }
    // Draws made while the list was shown.
    int TimesDrawnShown() const { return drawsShown_; }
    // The rows drawn, in order.
    std::vector<SimpleUISlot*> Rows() const;

    // Templates as the scene holds them, inactive under `parent`: an item slot (icon, name,
    // description, count, price with coin icon, limit, timer, sale marks, content area with its
    // content slot, a confirmation module), a row (a slot whose spawner roots at the row itself) and
    // the "+N" text slot.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent, const std::string& name);
    static SimpleUISlot* CreateRowTemplate(Engine::SceneObject& parent, const std::string& name);
    static SimpleUISlot* CreateTextTemplate(Engine::SceneObject& parent, const std::string& name);
    // An icon slot with a text and a hold module (content previews and the panel's content).
    static SimpleUISlot* CreateContentTemplate(Engine::SceneObject& parent, const std::string& name);
    // Fills a content slot: the item's icon, the text, and the hold that shows the item's info.
    static void FillContentSlot(SimpleUISlot& slot, const std::string& itemName, const std::string& text);

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SetDefaults();
    void EnsureSubscribed();
    void ItemBought(const ShopPivot&);
    void InitializeStoreSlot(SimpleUISlot& slot, const std::shared_ptr<ShopPivot>& pivot,
                             const std::vector<std::shared_ptr<ShopBalance>>& rows, int left);
    void InitializeCoinSlot(SimpleUISlot& slot, const std::shared_ptr<ShopPivot>& pivot,
                            const std::vector<std::shared_ptr<ShopBalance>>& rows, int left);
    void ShowContents(SimpleUISlot& slot, const std::vector<std::shared_ptr<ShopBalance>>& rows);
    void OpenConfirmation(const std::shared_ptr<ShopPivot>& pivot, bool storePurchase);

    Engine::Ref<ShopController> subscribedShop_;
    Engine::EventToken boughtToken_;
    int drawsShown_ = 0;
};

ENGINE_TYPE(ShopMenuUIController, "ShopMenuUIController").Base<Architecture::Core::View::UIController>();
