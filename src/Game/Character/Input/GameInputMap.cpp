/*
 * Builds the input asset from JSON text, caches raw pointers to its maps and actions, and pairs
 * those actions with listener methods. The constructor resolves names eagerly, so a wrong map or
 * action name fails there, while control schemes are looked up on first request. The views read
 * the cached pointers and hand their Methods() tables to the callback records, which Dispose
 * empties before it lets go of the asset.
 */
#include "Game/Character/Input/GameInputMap.h"

#include "CommonCode/Portable/Controlls/DPIVector2Processor.h"
#include "engine/log/Debug.h"

namespace Game::Character::Input {

namespace {

// The true asks for a throw when the name is missing, so the cached action pointers need no null
// checks later.
Engine::InputAction* Find(Engine::InputActionMap* map, const char* name) { return map->FindAction(name, true); }

// The game's processors first, so the definition may use them.
std::shared_ptr<Engine::InputActionAsset> MakeAsset(const std::string& definition) {
    // Must come before FromJson, which has to know a processor's name by the time it meets it in
    // the text.
    Patterns::Portable::Controlls::DPIVector2Processor::Register();
    return Engine::InputActionAsset::FromJson(definition);
}

}  // namespace

GameInputMap::GameInputMap() : GameInputMap(Definition()) {}

GameInputMap::GameInputMap(const std::string& definition) : asset_(MakeAsset(definition)) {
    // A throw from here on means the destructor never runs; the asset_ member still releases the
    // asset as the constructor unwinds.
    player_ = asset_->FindActionMap("Player", true);
    move_ = Find(player_, "Move");
    look_ = Find(player_, "Look");
    attack_ = Find(player_, "Attack");
    block_ = Find(player_, "Block");
    jump_ = Find(player_, "Jump");
    crouch_ = Find(player_, "Crouch");
    mouseSwitch_ = Find(player_, "MouseSwitch");
    interaction_ = Find(player_, "Interaction");
    interactionValue_ = Find(player_, "InteractionValue");
    aim_ = Find(player_, "Aim");
    map_ = asset_->FindActionMap("Map", true);
    drag_ = Find(map_, "Drag");
    zoom_ = Find(map_, "Zoom");
    point_ = Find(map_, "Point");
    click_ = Find(map_, "Click");
    firstFinger_ = Find(map_, "FirstFinger");
    secondFinger_ = Find(map_, "SecondFinger");
    app_ = asset_->FindActionMap("App", true);
    esc_ = Find(app_, "Esc");
}

GameInputMap::~GameInputMap() { Dispose(); }

// The callback records hold pointers to events inside the actions, so they are cleared while the
// asset still exists. A second call finds empty records and a null asset and does nothing, which
// lets the destructor follow an explicit Dispose.
void GameInputMap::Dispose() {
    playerCallbacks_.Clear();
    mapCallbacks_.Clear();
    appCallbacks_.Clear();
    if (asset_) asset_->Disable();
    asset_.reset();
}

const Engine::InputControlScheme& GameInputMap::Scheme(int& index, const char* name) {
    // The index starts at -1, meaning not looked up yet. A lookup that gives -1 again is not
    // remembered as a failure, so the next call searches, logs and throws once more.
    if (index == -1) index = asset_->FindControlSchemeIndex(name);
    if (index < 0) {
        const std::string text = std::string("[GameInputMap] No control scheme \"") + name + "\"";
        Engine::Debug::LogError(text);
        throw Engine::InputLookupError(text);
    }
    return asset_->ControlSchemes()[static_cast<std::size_t>(index)];
}

const Engine::InputControlScheme& GameInputMap::PCScheme() { return Scheme(pcSchemeIndex_, "PC"); }
const Engine::InputControlScheme& GameInputMap::MobileScheme() { return Scheme(mobileSchemeIndex_, "Mobile"); }

// Add makes three subscriptions per row, so these ten rows give each listener thirty tokens. An
// action left out here would never reach its listener method.
ActionCallbacks<GameInputMap::IPlayerActions>::Table GameInputMap::PlayerActions::Methods() const {
    return {{Move(), &IPlayerActions::OnMove},
            {Look(), &IPlayerActions::OnLook},
            {Attack(), &IPlayerActions::OnAttack},
            {Block(), &IPlayerActions::OnBlock},
            {Jump(), &IPlayerActions::OnJump},
            {Crouch(), &IPlayerActions::OnCrouch},
            {MouseSwitch(), &IPlayerActions::OnMouseSwitch},
            {Interaction(), &IPlayerActions::OnInteraction},
            {InteractionValue(), &IPlayerActions::OnInteractionValue},
            {Aim(), &IPlayerActions::OnAim}};
}

ActionCallbacks<GameInputMap::IMapActions>::Table GameInputMap::MapActions::Methods() const {
    return {{Drag(), &IMapActions::OnDrag},
            {Zoom(), &IMapActions::OnZoom},
            {Point(), &IMapActions::OnPoint},
            {Click(), &IMapActions::OnClick},
            {FirstFinger(), &IMapActions::OnFirstFinger},
            {SecondFinger(), &IMapActions::OnSecondFinger}};
}

ActionCallbacks<GameInputMap::IAppActions>::Table GameInputMap::AppActions::Methods() const {
    return {{Esc(), &IAppActions::OnEsc}};
}

}  // namespace Game::Character::Input
