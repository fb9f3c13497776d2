#pragma once
// One hint box: types its message's localized text into its label one character at a time (real
// time, so a paused game still types), with an optional block and a close button.
//
// Typing shows n + 1 label states for a text of n characters (empty first, whole last), each held
// for the row's TypingSpeed seconds, then raises OnCompletePrint. A new SetData restarts it. The
// routine runs on the view, so hiding the view ends it.
#include <memory>
#include <string>

#include "Systems/HelperSystem/Data/HelperMessageData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace UI::Helper {

class HelperUIView : public Engine::Component {
public:
    Engine::Event<> OnCompletePrint;

    // Scene data.
    Engine::Ref<Engine::SceneObject> _helperStateBlock;
    Engine::Ref<Engine::Text> _messageLabel;

    void SetData(const HelperSystem::Data::HelperMessageData& data);
    void SetHelperBlock(bool isActive);
    // The label resizes its text to fit unless the language is written in hieroglyphs.
    void UpdateBestFit();
    // The close button: hides the message of the hint window.
    void Btn_close();

    bool BestFit() const { return bestFit_; }
    const std::string& TextToPrint() const { return _textToPrint; }

private:
    Engine::Routine Typing();

    std::string _textToPrint;
    float _printDelay = 0.0f;
    bool bestFit_ = true;
};

}  // namespace UI::Helper
