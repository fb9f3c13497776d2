/*
 * Builds an asset of action maps, actions, bindings and control schemes from JSON text, then
 * answers lookups over it. FromJson adds each map's actions before its bindings, because a binding
 * is resolved against the actions already present. A loaded binding is stored twice: in its
 * action, and in the map's bindingOrder_, which the asset's Bindings and FindBinding read. Enabled
 * state lives in the actions; maps and the asset forward to them and combine their answers.
 */
#include "engine/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
// Both sides are lowered, so "Move" and "move" count as one name; ids are compared elsewhere with
// plain ==, where case matters.
bool SameName(const std::string& a, const std::string& b) {
    return InputDevice::Normalize(a) == InputDevice::Normalize(b);
}

// Being noreturn, it can end an else branch that assigns nothing, as in the type selection of
// FromJson. The message is logged before the throw, so it shows up even when a caller swallows the
// exception.
[[noreturn]] void DefinitionError(const std::string& text) {
    Debug::LogError("[Input] " + text);
    throw InputDefinitionError(text);
}

[[noreturn]] void LookupError(const std::string& text) {
    Debug::LogError("[Input] " + text);
    throw InputLookupError(text);
}

// A missing key and an explicit null both give the fallback, but an empty string that is present
// is returned as it is. So "type": "" does not become "Value" and is rejected as an unknown type.
std::string Str(const nlohmann::json& j, const char* key, const std::string& fallback = {}) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) DefinitionError(std::string("\"") + key + "\" must be text");
    return it->get<std::string>();
}

// No conversion is attempted: the text "true" or the number 1 is a definition error.
bool Flag(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    if (!it->is_boolean()) DefinitionError(std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}

// Returns a reference into j, so the result may be used only while j lives. The empty list is
// static for the same reason: a local one would be gone before the caller's loop began.
const nlohmann::json& List(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) DefinitionError(std::string("\"") + key + "\" must be a list");
    return *it;
}
}  // namespace

// ---- map

InputActionMap::InputActionMap(std::string name, std::string id) : name_(std::move(name)), id_(std::move(id)) {}

// Actions are held by unique_ptr, so the returned reference stays valid when the vector grows.
// Names are not checked for duplicates here; FromJson does that before calling.
InputAction& InputActionMap::AddAction(const std::string& name, InputActionType type,
                                       const std::string& expectedControlType, const std::string& id) {
    actions_.push_back(std::make_unique<InputAction>(name, type, expectedControlType, id));
    actions_.back()->map_ = this;
    return *actions_.back();
}

// The first action that matches by name or id wins. The empty-id test keeps an empty query from
// matching an action that has no id.
InputAction* InputActionMap::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    for (auto& a : actions_)
        if (SameName(a->Name(), nameOrId) || (!a->Id().empty() && a->Id() == nameOrId)) return a.get();
    if (throwIfNotFound) LookupError("Cannot find action '" + nameOrId + "' in map '" + name_ + "'");
    return nullptr;
}

// Copies are grouped by action, in the order the actions were added, so a position in this list
// need not equal the index FindBinding reports.
std::vector<InputBinding> InputActionMap::Bindings() const {
    std::vector<InputBinding> out;
    for (auto& a : actions_)
        for (auto& b : a->Bindings()) out.push_back(b);
    return out;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}
void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}
// One enabled action is enough, so a partly enabled map answers true and a map without actions
// answers false.
bool InputActionMap::Enabled() const {
    for (auto& a : actions_)
        if (a->Enabled()) return true;
    return false;
}

// ---- asset

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}

InputActionMap& InputActionAsset::AddActionMap(const std::string& name, const std::string& id) {
    maps_.push_back(std::make_unique<InputActionMap>(name, id));
    maps_.back()->asset_ = this;
    return *maps_.back();
}

// A throw at any step drops the only pointer to the half-built asset, so callers receive either a
// complete asset or an exception.
std::shared_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& text) {
    nlohmann::json j;
    // Parser exceptions are turned into InputDefinitionError, so bad syntax and bad structure
    // reach the caller as one type.
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // also numbers out of range ("1e400")
        DefinitionError(std::string("input definition is not valid JSON: ") + e.what());
    }
    if (!j.is_object()) DefinitionError("input definition must be an object");
    auto asset = std::make_shared<InputActionAsset>(Str(j, "name"));
    for (auto& m : List(j, "maps")) {
        if (!m.is_object()) DefinitionError("an action map must be an object");
        std::string mapName = Str(m, "name");
        if (mapName.empty()) DefinitionError("an action map has no name");
        // The lookup ignores case and also tests ids, so "player" after "Player" is refused, and
        // so is a name equal to an earlier map's id. The action check below works the same way.
        if (asset->FindActionMap(mapName)) DefinitionError("action map '" + mapName + "' is defined twice");
        InputActionMap& map = asset->AddActionMap(mapName, Str(m, "id"));
        for (auto& a : List(m, "actions")) {
            if (!a.is_object()) DefinitionError("an action of map '" + mapName + "' must be an object");
            std::string name = Str(a, "name");
            if (name.empty()) DefinitionError("an action of map '" + mapName + "' has no name");
            if (map.FindAction(name))
                DefinitionError("action '" + name + "' is defined twice in map '" + mapName + "'");
            std::string type = Str(a, "type", "Value");
            InputActionType t;
            if (type == "Value")
                t = InputActionType::Value;
            else if (type == "Button")
                t = InputActionType::Button;
            else if (type == "PassThrough")
                t = InputActionType::PassThrough;
            else
                DefinitionError("action '" + name + "' has unknown type '" + type + "'");
            InputAction& action = map.AddAction(name, t, Str(a, "expectedControlType"), Str(a, "id"));
            action.SetProcessors(Str(a, "processors"));
            action.SetInteractions(Str(a, "interactions"));
        }
        // Holds the action of the latest composite while its parts follow. With the bindings WASD
        // (composite, Move), up, down, both parts go to Move; a plain binding after them clears
        // the owner, and a further part would then be an error. It starts null for each map, so
        // parts cannot attach across maps.
        InputAction* compositeOwner = nullptr;
        for (auto& b : List(m, "bindings")) {
            if (!b.is_object()) DefinitionError("a binding of map '" + mapName + "' must be an object");
            InputBinding binding;
            binding.name = Str(b, "name");
            binding.id = Str(b, "id");
            binding.path = Str(b, "path");
            binding.groups = Str(b, "groups");
            binding.processors = Str(b, "processors");
            binding.interactions = Str(b, "interactions");
            binding.action = Str(b, "action");
            binding.isComposite = Flag(b, "isComposite");
            binding.isPartOfComposite = Flag(b, "isPartOfComposite");
            // Null when the action text is empty or unknown. Only a part may leave the text empty,
            // as it takes the composite's action below.
            InputAction* action = map.FindAction(binding.action);
            if (binding.isPartOfComposite) {
                if (!compositeOwner)
                    DefinitionError("composite part '" + binding.name + "' in map '" + mapName + "' has no composite");
                // A part may repeat its composite's action by name or id, since the resolved
                // pointers are compared and not the texts.
                if (!binding.action.empty() && action != compositeOwner)
                    DefinitionError("composite part '" + binding.name + "' names another action than its composite");
                action = compositeOwner;
            } else {
                if (!action)
                    DefinitionError("binding '" + binding.path + "' in map '" + mapName + "' names unknown action '" +
                                    binding.action + "'");
                compositeOwner = binding.isComposite ? action : nullptr;
            }
            // The definition may have used an id or another letter case. Both copies made below
            // must carry the action's own name, because FindBinding resolves the action from it
            // later.
            binding.action = action->Name();
            action->AddBinding(binding);
            // Keeps the order across actions, which the per-action lists lose.
            map.bindingOrder_.push_back(binding);
        }
    }
    for (auto& s : List(j, "controlSchemes")) {
        if (!s.is_object()) DefinitionError("a control scheme must be an object");
        InputControlScheme scheme;
        scheme.name = Str(s, "name");
        // Without a "bindingGroup" key, the scheme's own name serves as its group.
        scheme.bindingGroup = Str(s, "bindingGroup", scheme.name);
        for (auto& d : List(s, "devices")) {
            if (d.is_string())
                scheme.devices.push_back(d.get<std::string>());
            else if (d.is_object())
                scheme.devices.push_back(Str(d, "devicePath"));
            else
                DefinitionError("a device of scheme '" + scheme.name + "' must be text or an object");
        }
        asset->AddControlScheme(std::move(scheme));
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& nameOrId, bool throwIfNotFound) const {
    for (auto& m : maps_)
        if (SameName(m->Name(), nameOrId) || (!m->Id().empty() && m->Id() == nameOrId)) return m.get();
    if (throwIfNotFound) LookupError("Cannot find action map '" + nameOrId + "' in '" + name_ + "'");
    return nullptr;
}

// The text is split at the first slash: "Player/Move" looks for Move in map Player only, with no
// fallback to other maps. Without a slash the maps are tried in order. The inner lookups never
// throw, so the error can quote the whole query.
InputAction* InputActionAsset::FindAction(const std::string& nameOrId, bool throwIfNotFound) const {
    std::size_t slash = nameOrId.find('/');
    if (slash != std::string::npos) {
        if (InputActionMap* m = FindActionMap(nameOrId.substr(0, slash)))
            if (InputAction* a = m->FindAction(nameOrId.substr(slash + 1))) return a;
    } else {
        for (auto& m : maps_)
            if (InputAction* a = m->FindAction(nameOrId)) return a;
    }
    if (throwIfNotFound) LookupError("Cannot find action '" + nameOrId + "' in '" + name_ + "'");
    return nullptr;
}

// Compares addresses without reading through the pointer; null gives false.
bool InputActionAsset::Contains(const InputAction* action) const {
    for (auto& m : maps_)
        for (auto& a : m->Actions())
            if (a.get() == action) return true;
    return false;
}

std::vector<InputAction*> InputActionAsset::AllActions() const {
    std::vector<InputAction*> out;
    for (auto& m : maps_)
        for (auto& a : m->Actions()) out.push_back(a.get());
    return out;
}

// Map by map in definition order, the same walk as FindBinding, so its index can be used in this
// list.
std::vector<InputBinding> InputActionAsset::Bindings() const {
    std::vector<InputBinding> out;
    for (auto& m : maps_)
        for (auto& b : m->bindingOrder_) out.push_back(b);
    return out;
}

// The index counts on across maps: if the first map has 3 bindings, the second map's first one is
// 3. All filled mask fields must match together, and a mask with none filled matches binding 0.
// When nothing matches, action is left null.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    int index = 0;
    for (auto& m : maps_)
        for (auto& b : m->bindingOrder_) {
            bool pathOk = mask.path.empty() || SameName(mask.path, b.path);
            bool groupOk = mask.groups.empty() || b.InGroup(mask.groups);
            bool nameOk = mask.name.empty() || SameName(mask.name, b.name);
            if (pathOk && groupOk && nameOk) {
                action = m->FindAction(b.action);
                return index;
            }
            ++index;
        }
    return -1;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}
void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}
bool InputActionAsset::Enabled() const {
    for (auto& m : maps_)
        if (m->Enabled()) return true;
    return false;
}

// If several schemes share a name, the first one is found.
int InputActionAsset::FindControlSchemeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        if (SameName(schemes_[i].name, name)) return static_cast<int>(i);
    return -1;
}

// The mask is stored before the notification, so whatever reacts to it reads the new one. Passing
// nullopt removes the mask.
void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask_ = std::move(mask);
    InputSystem::Current().NotifyControlChanged();
}

// The device pointers are not owned and must stay valid while the filter is set. An empty list is
// kept as a filter naming no device, which differs from nullopt, meaning no filter.
void InputActionAsset::SetDeviceFilter(std::optional<std::vector<InputDevice*>> devices) {
    devices_ = std::move(devices);
    InputSystem::Current().NotifyControlChanged();
}

}  // namespace Engine
