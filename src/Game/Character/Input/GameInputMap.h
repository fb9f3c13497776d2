#pragma once
// The game's input-action map: the asset "GameInputMap" built from the definition text (maps
// "Player", "Map" and "App"; schemes "PC" and "Mobile", which only label bindings: no mask or device
// list is set, so every binding is live) and a typed wrapper that finds every action once.
//
// Construction builds the asset and finds the three maps and all seventeen actions, logging an
// error and throwing Engine::InputLookupError when one is missing (a malformed definition throws
// Engine::InputDefinitionError). The wrapper owns the asset; Dispose() (also the destructor) drops
// every listener and destroys it; the wrapper is not used after that.
//
//   GameInputMap input;
//   input.Enable();
//   Engine::Vector2 move = input.Player().Move()->ReadVector2();
//   input.Player().AddCallbacks(&listener);   // OnMove ... OnAim on started, performed, canceled
//
// The views (Player(), Map(), App()) are light handles on the wrapper; they must not outlive it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Character/Input/ActionCallbacks.h"
#include "engine/input/InputActionAsset.h"

namespace Game::Character::Input {

class GameInputMap {
public:
    using Context = Engine::InputActionContext;

    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const Context& context) = 0;
        virtual void OnLook(const Context& context) = 0;
        virtual void OnAttack(const Context& context) = 0;
        virtual void OnBlock(const Context& context) = 0;
        virtual void OnJump(const Context& context) = 0;
        virtual void OnCrouch(const Context& context) = 0;
        virtual void OnMouseSwitch(const Context& context) = 0;
        virtual void OnInteraction(const Context& context) = 0;
        virtual void OnInteractionValue(const Context& context) = 0;
        virtual void OnAim(const Context& context) = 0;
    };
    class IMapActions {
    public:
        virtual ~IMapActions() = default;
        virtual void OnDrag(const Context& context) = 0;
        virtual void OnZoom(const Context& context) = 0;
        virtual void OnPoint(const Context& context) = 0;
        virtual void OnClick(const Context& context) = 0;
        virtual void OnFirstFinger(const Context& context) = 0;
        virtual void OnSecondFinger(const Context& context) = 0;
    };
    class IAppActions {
    public:
        virtual ~IAppActions() = default;
        virtual void OnEsc(const Context& context) = 0;
    };

    // What the views share: the map, enabling, and the listener record (the table of each
    // listener method's action is built only when a listener is added).
    template <class View, class Listener>
    class ActionsView {
    public:
        Engine::InputActionMap* Get() const { return map_; }
        void Enable() const { map_->Enable(); }
        void Disable() const { map_->Disable(); }
        bool enabled() const { return map_->Enabled(); }
        void AddCallbacks(Listener* listener) const {
            callbacks_->Add(listener, static_cast<const View&>(*this).Methods());
        }
        void RemoveCallbacks(Listener* listener) const { callbacks_->Remove(listener); }
        // Every recorded listener is removed, then `listener` (none: nobody) is added.
        void SetCallbacks(Listener* listener) const {
            callbacks_->Clear();
            AddCallbacks(listener);
        }

    protected:
        ActionsView(GameInputMap& w, Engine::InputActionMap* map, ActionCallbacks<Listener>* callbacks)
            : w_(&w), map_(map), callbacks_(callbacks) {}
        GameInputMap* w_;
        Engine::InputActionMap* map_;
        ActionCallbacks<Listener>* callbacks_;
    };

    class PlayerActions : public ActionsView<PlayerActions, IPlayerActions> {
    public:
        explicit PlayerActions(GameInputMap& w) : ActionsView(w, w.player_, &w.playerCallbacks_) {}
        Engine::InputAction* Move() const { return w_->move_; }
        Engine::InputAction* Look() const { return w_->look_; }
        Engine::InputAction* Attack() const { return w_->attack_; }
        Engine::InputAction* Block() const { return w_->block_; }
        Engine::InputAction* Jump() const { return w_->jump_; }
        Engine::InputAction* Crouch() const { return w_->crouch_; }
        Engine::InputAction* MouseSwitch() const { return w_->mouseSwitch_; }
        Engine::InputAction* Interaction() const { return w_->interaction_; }
        Engine::InputAction* InteractionValue() const { return w_->interactionValue_; }
        Engine::InputAction* Aim() const { return w_->aim_; }
        ActionCallbacks<IPlayerActions>::Table Methods() const;
    };
    class MapActions : public ActionsView<MapActions, IMapActions> {
    public:
        explicit MapActions(GameInputMap& w) : ActionsView(w, w.map_, &w.mapCallbacks_) {}
        Engine::InputAction* Drag() const { return w_->drag_; }
        Engine::InputAction* Zoom() const { return w_->zoom_; }
        Engine::InputAction* Point() const { return w_->point_; }
        Engine::InputAction* Click() const { return w_->click_; }
        Engine::InputAction* FirstFinger() const { return w_->firstFinger_; }
        Engine::InputAction* SecondFinger() const { return w_->secondFinger_; }
        ActionCallbacks<IMapActions>::Table Methods() const;
    };
    class AppActions : public ActionsView<AppActions, IAppActions> {
    public:
        explicit AppActions(GameInputMap& w) : ActionsView(w, w.app_, &w.appCallbacks_) {}
        Engine::InputAction* Esc() const { return w_->esc_; }
        ActionCallbacks<IAppActions>::Table Methods() const;
    };

    // The game's own definition (the asset's input-system text).
    static const std::string& Definition();

    GameInputMap();
    // Another definition of the same shape (tests, modding).
    explicit GameInputMap(const std::string& definition);
    ~GameInputMap();
    GameInputMap(const GameInputMap&) = delete;
    GameInputMap& operator=(const GameInputMap&) = delete;

    // The built asset (none after Dispose).
    const std::shared_ptr<Engine::InputActionAsset>& asset() const { return asset_; }
    void Dispose();

    const std::optional<Engine::InputBinding>& bindingMask() const { return asset_->BindingMask(); }
    void SetBindingMask(std::optional<Engine::InputBinding> mask) { asset_->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<Engine::InputDevice*>>& devices() const { return asset_->DeviceFilter(); }
    void SetDevices(std::optional<std::vector<Engine::InputDevice*>> devices) {
        asset_->SetDeviceFilter(std::move(devices));
    }
    const std::vector<Engine::InputControlScheme>& controlSchemes() const { return asset_->ControlSchemes(); }
    bool Contains(const Engine::InputAction* action) const { return asset_->Contains(action); }
    std::vector<Engine::InputAction*> AllActions() const { return asset_->AllActions(); }
    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }
    std::vector<Engine::InputBinding> bindings() const { return asset_->Bindings(); }
    Engine::InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const {
        return asset_->FindAction(nameOrId, throwIfNotFound);
    }
    int FindBinding(const Engine::InputBinding& mask, Engine::InputAction*& action) const {
        return asset_->FindBinding(mask, action);
    }

    PlayerActions Player() { return PlayerActions(*this); }
    MapActions Map() { return MapActions(*this); }
    AppActions App() { return AppActions(*this); }

    // The scheme of that name; its index is looked up on first use and remembered.
    const Engine::InputControlScheme& PCScheme();
    const Engine::InputControlScheme& MobileScheme();

private:
    const Engine::InputControlScheme& Scheme(int& index, const char* name);

    std::shared_ptr<Engine::InputActionAsset> asset_;
    Engine::InputActionMap* player_ = nullptr;
    Engine::InputActionMap* map_ = nullptr;
    Engine::InputActionMap* app_ = nullptr;
    Engine::InputAction *move_, *look_, *attack_, *block_, *jump_, *crouch_, *mouseSwitch_, *interaction_,
        *interactionValue_, *aim_;
    Engine::InputAction *drag_, *zoom_, *point_, *click_, *firstFinger_, *secondFinger_;
    Engine::InputAction* esc_;
    int pcSchemeIndex_ = -1;
    int mobileSchemeIndex_ = -1;
    // After the asset, so the listeners are dropped before their actions.
    ActionCallbacks<IPlayerActions> playerCallbacks_;
    ActionCallbacks<IMapActions> mapCallbacks_;
    ActionCallbacks<IAppActions> appCallbacks_;
};

}  // namespace Game::Character::Input
