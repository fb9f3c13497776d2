#pragma once
// The shop's confirmation panel: one item in detail (view 0 a single item, view 1 a box or a pack)
// with its name, icon, description, price, limit and content slots (padded to 16), and its buy
// button: ShopController::Buy for coin and free items, the given callback for store items. A box also
// shows its count in the inbox and opens it through the roulette (PackOpenButton, enabled only while
// the inbox holds one). After a purchase (or a grant) a box's view is brought up to date; any other
// item closes the panel.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/ShopPivot.h"
#include "Game/Shop/Views/ShopConfirmationView.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

class ShopConfirmationUIController : public Architecture::Core::View::UIController,
                                     public Architecture::Core::View::IControllerHandler<ShopController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using BuyCallback = std::function<void(SimpleUISlot*, const std::any&)>;
    static constexpr int ContentSlots = 16;

    std::vector<Engine::Ref<ShopConfirmationView>> Views;
    Engine::Ref<Patterns::Portable::UI::UISlot::ButtonUIModule> PackOpenButton;

    // The injected shop controller, else the scene's.
    ShopController* Controller() const override;

    void AskConfirmation(std::shared_ptr<ShopPivot> pivot, BuyCallback callback);
    void OpenButton(const Game::Inventory::ItemRecordPtr& record);

    // What the panel shows now (null when nothing was asked).
    const std::shared_ptr<ShopPivot>& Pivot() const { return _pivot; }
    // The view last filled (null before the first).
    ShopConfirmationView* ActiveView() const { return _activeView.Get(); }

    // A view as the scene holds it under `parent`: name, icon, buy button, description, the second
    // description (a box's count), price, limit, content slots and the chances text.
    static ShopConfirmationView* CreateView(Engine::SceneObject& parent, const std::string& name);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void FillView(ShopConfirmationView& view, const ShopPivot& pivot,
                  const std::vector<std::shared_ptr<ShopBalance>>& rows);
    // A box's inbox count, open action, buy button and pack-open button.
    void UpdateBox(ShopConfirmationView& view, const ShopPivot& pivot);
    void Refresh(const ShopPivot&);
    void Hide() { SetActive(false); }
    void EnsureSubscribed();

    std::shared_ptr<ShopPivot> _pivot;
    BuyCallback _callback;
    bool _isBox = false;
    Engine::Ref<ShopConfirmationView> _activeView;
    Engine::Ref<ShopController> subscribedShop_;
    Engine::EventToken boughtToken_, activateToken_;
};

ENGINE_TYPE(ShopConfirmationUIController, "ShopConfirmationUIController")
    .Base<Architecture::Core::View::UIController>();
