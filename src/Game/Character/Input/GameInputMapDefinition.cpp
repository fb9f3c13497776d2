/*
 * Supplies the JSON text that GameInputMap's default constructor parses into its asset. The text
 * and the wrapper are tied together by names alone: the constructor finds each map and action by
 * the exact string used here, so renaming one on one side makes construction throw. The two scheme
 * names are looked up only when PCScheme() or MobileScheme() is first called, so a mismatch there
 * stays hidden until then. An action added here is parsed and reachable through FindAction, but
 * has no typed accessor or listener method until GameInputMap gets them.
 */
#include "Game/Character/Input/GameInputMap.h"

namespace Game::Character::Input {

// The input system's definition text of the game's maps, actions, bindings and schemes.
const std::string& GameInputMap::Definition() {
    // The json delimiter is needed because the text itself contains a parenthesis followed by a
    // quote, as in "Press(behavior=2)", which would end a plain raw string early. Everything up to
    // the closing delimiter is data, so a C++ comment placed inside would become part of the JSON.
    // Bindings name their action by its name within the same map, and the up, down, left and right
    // parts must directly follow the WASD composite they belong to. Several groups on one binding
    // are separated by semicolons.
    static const std::string text = R"json(
{ "name": "GameInputMap",
  "maps": [
    { "name": "Player", "id": "bbbf0ade-4c42-4900-9d20-4dc8a42d0fc5",
      "actions": [
        {"name": "Move", "type": "Value", "id": "74ddffdc-cc53-43bc-bdcd-a5c3ebf87d40", "expectedControlType": "Analog", "initialStateCheck": true},
        {"name": "Look", "type": "Value", "id": "be7797fe-731e-4051-88e8-0df0b361a72f", "expectedControlType": "Vector2", "processors": "InvertVector2(invertX=false)", "initialStateCheck": true},
        {"name": "Attack", "type": "Button", "id": "0fa0d7ac-c853-4115-97e7-5b9b6617c3fd", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Block", "type": "Button", "id": "c547a4dd-643b-46d8-9a86-59e6c32cd65a", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Jump", "type": "Button", "id": "f8266af1-bd06-4e7c-aaca-d390c785c4dc", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Crouch", "type": "Button", "id": "dc4f9ffd-d014-4812-b649-1552205ad9d3", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "MouseSwitch", "type": "Button", "id": "6537e71a-d621-4463-a975-2881da044aab", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Interaction", "type": "Button", "id": "0389852d-294f-4976-aabd-cb791efdc22a", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "InteractionValue", "type": "Value", "id": "4bda3cce-a189-4898-983d-5064ccb052db", "expectedControlType": "Stick", "initialStateCheck": true},
        {"name": "Aim", "type": "Button", "id": "1d43b40c-b1fb-498a-8e51-bf4ca290d2a3", "expectedControlType": "Button", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "WASD", "id": "a06d5274-a305-4675-8f8a-c92dd7ccdf67", "path": "2DVector", "action": "Move", "isComposite": true},
        {"name": "up", "id": "972af48d-f534-46a3-8124-0829669c569a", "path": "<Keyboard>/w", "groups": "PC", "action": "Move", "isPartOfComposite": true},
        {"name": "down", "id": "0816784e-afc6-422e-ae99-33e0996ab59f", "path": "<Keyboard>/s", "groups": "PC", "action": "Move", "isPartOfComposite": true},
        {"name": "left", "id": "d45d4382-65cc-4533-b688-09aec4691f74", "path": "<Keyboard>/a", "groups": "PC", "action": "Move", "isPartOfComposite": true},
        {"name": "right", "id": "b99a9787-8c47-4dac-a02f-162b5f17ac96", "path": "<Keyboard>/d", "groups": "PC", "action": "Move", "isPartOfComposite": true},
        {"id": "ac7325c6-6794-4bed-8869-30cf2aa8fde4", "path": "<Gamepad>/leftStick", "groups": "Mobile", "action": "Move"},
        {"id": "9abfd9cc-5b2d-45d0-a3b1-c4b787099a23", "path": "<Mouse>/leftButton", "interactions": "Press(behavior=2)", "groups": "PC", "action": "Attack"},
        {"id": "e47fd0c5-df22-40dc-96de-c038086458d3", "path": "<Gamepad>/rightShoulder", "groups": "Mobile;PC", "action": "Attack"},
        {"id": "054f6e81-5396-4a29-8dbd-87b38f5e6c63", "path": "<Keyboard>/c", "action": "Attack"},
        {"id": "5272941a-d5bb-4854-b0e8-1d24f6a7158d", "path": "<Mouse>/rightButton", "groups": "PC;Mobile", "action": "Block"},
        {"id": "6022f7cd-b509-4103-8cb0-75bfb620961d", "path": "<Gamepad>/leftShoulder", "groups": "Mobile", "action": "Block"},
        {"id": "c2ef1d97-93af-4094-bd7f-e04be0074c09", "path": "<Keyboard>/space", "interactions": "Press", "groups": "PC", "action": "Jump"},
        {"id": "d7c2dabf-8bf0-4fd4-8401-582b9f322ff5", "path": "<Keyboard>/leftCtrl", "interactions": "Press", "action": "Crouch"},
        {"id": "ed118ea2-c3f8-4a56-b0a3-db6e184ec71b", "path": "<Keyboard>/tab", "action": "MouseSwitch"},
        {"id": "24ff5178-8fb1-4415-8fb1-0db1c2d2257a", "path": "<Keyboard>/e", "groups": "PC;Mobile", "action": "Interaction"},
        {"id": "45e1f045-8b96-418c-8bf8-59ee4fdd7498", "path": "<Gamepad>/rightTrigger", "groups": "Mobile;PC", "action": "Interaction"},
        {"id": "7974fc96-a1d6-47d2-80fe-f52594fbee8a", "path": "<Joystick>/stick", "groups": "Mobile;PC", "action": "InteractionValue"},
        {"id": "19b4bac7-7804-4702-8864-f40b5b938de5", "path": "<Gamepad>/rightStick", "processors": "ScaleVector2(x=30,y=30)", "groups": "Mobile;PC", "action": "Look"},
        {"id": "c7e0f2f8-7507-4c95-8674-eee0eb7e2f7d", "path": "<Pen>/delta", "processors": "ScaleVector2", "groups": "PC", "action": "Look"},
        {"id": "841bc219-10ae-4017-9137-961ee6f52bed", "path": "<Keyboard>/q", "groups": "Mobile;PC", "action": "Aim"}
      ] },
    { "name": "Map", "id": "096c768f-dc32-4b65-941a-c0c67ca75d2b",
      "actions": [
        {"name": "Drag", "type": "Value", "id": "140ed359-47a0-4d38-96d7-1dc0dc005af3", "expectedControlType": "Vector2", "processors": "InvertVector2", "initialStateCheck": true},
        {"name": "Zoom", "type": "Value", "id": "700260dc-bbcb-4e2b-9c2c-154898c40fc5", "expectedControlType": "Axis", "initialStateCheck": true},
        {"name": "Point", "type": "Value", "id": "7f7856f0-2bc5-4826-91e7-850c7100d8e5", "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "Click", "type": "Button", "id": "9b1ae2f2-5eb9-48c7-b0c7-3dfb70b68a33", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "FirstFinger", "type": "Value", "id": "7bc53ad9-9177-468f-b35c-1f6de2381651", "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "SecondFinger", "type": "Value", "id": "76218c76-031c-4098-8eed-d7ff123552e4", "expectedControlType": "Vector2", "initialStateCheck": true}
      ],
      "bindings": [
        {"id": "e6e62aa0-122a-44d5-83ea-76eee657498c", "path": "<Gamepad>/rightStick", "groups": "PC", "action": "Drag"},
        {"id": "04b90fda-6e8f-44ce-a05a-f390ab15a028", "path": "<Touchscreen>/delta", "action": "Drag"},
        {"id": "847cdc7d-300d-43e9-bdce-feb2e85163f1", "path": "<Gamepad>/leftStick/y", "groups": "PC", "action": "Zoom"},
        {"id": "4d5a6abb-c9e0-4af6-96a6-2256e738798c", "path": "<Mouse>/scroll/y", "processors": "Scale(factor=0.1)", "groups": "PC", "action": "Zoom"},
        {"id": "fb52b08c-e683-402e-b0bc-dc71f94fe4dc", "path": "<Touchscreen>/position", "groups": "PC", "action": "Point"},
        {"id": "eeb7d50d-497c-4e68-bd7c-1d9bd5589697", "path": "<Gamepad>/rightStickPress", "action": "Click"},
        {"id": "860b2f6d-310d-4c54-beee-57418b842399", "path": "<Touchscreen>/touch0/position", "action": "FirstFinger"},
        {"id": "05595e0d-ec09-419a-ab7c-0c6dd4f8aef7", "path": "<Touchscreen>/touch1/position", "action": "SecondFinger"}
      ] },
    { "name": "App", "id": "4be323a9-4d98-40b5-84a5-5e5921b7fb38",
      "actions": [
        {"name": "Esc", "type": "Button", "id": "04848b89-895e-4c02-b8f1-10185422bcc6", "expectedControlType": "Button", "initialStateCheck": false}
      ],
      "bindings": [
        {"id": "fd8f307b-ebba-4e51-a0f3-bae6d54ede06", "path": "<Keyboard>/escape", "groups": "Mobile;PC", "action": "Esc"},
        {"id": "5c3b4202-6142-486b-a430-900a216f4321", "path": "<Gamepad>/buttonEast", "groups": "Mobile;PC", "action": "Esc"},
        {"id": "2d77cbd4-09da-4939-93a1-9f87ae94473a", "path": "*/{Back}", "action": "Esc"}
      ] }
  ],
  "controlSchemes": [
    {"name": "PC", "bindingGroup": "PC", "devices": []},
    {"name": "Mobile", "bindingGroup": "Mobile", "devices": []}
  ] })json";
    // The static is built on the first call and lives until the program ends, so the returned
    // reference stays valid and later calls reuse the same string. Binding processors scale a
    // control before the action sees it: a right stick pushed fully to (1, 0) reaches Look as (30,
    // 0), and a scroll of 120 reaches Zoom as 12. The Player and Map maps share both gamepad
    // sticks, so with both enabled the left stick feeds Move and Zoom and the right stick feeds
    // Look and Drag. Enabling one map through its view keeps them apart.
    return text;
}

}  // namespace Game::Character::Input
