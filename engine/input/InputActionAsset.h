#pragma once
// Action maps and the action asset built from a JSON definition.
//
// Definition shape (unknown keys are ignored):
// { "name": "GameInput",
//   "maps": [ { "name": "Player", "id": "...",
//               "actions": [ { "name": "Move", "type": "Value", "id": "...", "expectedControlType": "Vector2",
//                              "processors": "", "interactions": "" } ],
//               "bindings": [ { "name": "WASD", "path": "2DVector", "isComposite": true, "action": "Move" },
//                             { "name": "up", "path": "<Keyboard>/w", "groups": "PC",
//                               "isPartOfComposite": true, "action": "Move" } ] } ],
//   "controlSchemes": [ { "name": "PC", "bindingGroup": "PC", "devices": [ "<Keyboard>", "<Mouse>" ] } ] }
// "type" is "Value", "Button" or "PassThrough". A binding naming an unknown action, or a part with no
// composite before it, is a definition error.
//
// Lookups: Find...(name, false) answers null without logging (a query); Find...(name, true) logs an
// error and throws InputLookupError. Malformed definitions log an error and throw InputDefinitionError.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace Engine {

class InputActionAsset;

struct InputDefinitionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct InputLookupError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;
};

class InputActionMap {
public:
    InputActionMap(std::string name, std::string id = {});
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    InputActionAsset* Asset() const { return asset_; }

    InputAction& AddAction(const std::string& name, InputActionType type, const std::string& expectedControlType = {},
                           const std::string& id = {});
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    // By name (case-insensitive) or id.
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;
    // Every binding of the map's actions, in definition order.
    std::vector<InputBinding> Bindings() const;

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool Enabled() const;

private:
    friend class InputActionAsset;
    std::string name_, id_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindingOrder_;
};

class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {});
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    static std::shared_ptr<InputActionAsset> FromJson(const std::string& json);

    const std::string& Name() const { return name_; }
    InputActionMap& AddActionMap(const std::string& name, const std::string& id = {});
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return maps_; }
    InputActionMap* FindActionMap(const std::string& nameOrId, bool throwIfNotFound = false) const;
    // "Map/Action", an action name (first map that has it) or an action id.
    InputAction* FindAction(const std::string& nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction* action) const;
    std::vector<InputAction*> AllActions() const;
    std::vector<InputBinding> Bindings() const;
    // Index of the first binding matching the mask's path or group (empty fields match anything), and
    // the action it belongs to; -1 when none matches.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    void Enable();
    void Disable();
    bool Enabled() const;

    const std::vector<InputControlScheme>& ControlSchemes() const { return schemes_; }
    void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }
    // -1 when there is none of that name.
    int FindControlSchemeIndex(const std::string& name) const;

    // Pass-throughs: a binding mask (a group) limits the bindings in use; devices limit the devices.
    const std::optional<InputBinding>& BindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask);
    const std::optional<std::vector<InputDevice*>>& DeviceFilter() const { return devices_; }
    void SetDeviceFilter(std::optional<std::vector<InputDevice*>> devices);

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<InputDevice*>> devices_;
};

}  // namespace Engine
