#pragma once
// The name field: shows the display name and saves what the player types when it passes the
// rules (blanks removed, at most 12 characters, letters and digits only).
#include <string>

#include "Services/ConcreteServices/PlayerData/PlayerNameModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Services::ConcreteServices::PlayerData {

class PlayerNameUIController : public Engine::Component {
public:
    static constexpr const char* MaxLengthMessage = "MAX 12 CHARACTERS";
    static constexpr const char* LettersAndDigitsMessage = "LETTERS AND DIGITS";
    static constexpr int MaxLength = 12;

    Engine::Ref<PlayerNameModel> model;
    Engine::Ref<Engine::InputField> inputField;

    // Bound to the field's end of edit in the scene data.
    void Check(Engine::InputField* field);

    // The message for a rejected text, or empty when `text` passes; `candidate` gets the name to save.
    static std::string Validate(const std::string& text, std::string& candidate);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void NameUpdated(const std::string& name);
    Engine::EventToken nameToken_;
};

ENGINE_TYPE(PlayerNameUIController, "Services.ConcreteServices.PlayerData.PlayerNameUIController");

}  // namespace Services::ConcreteServices::PlayerData
