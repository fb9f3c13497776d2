/*
 * Plays a hint's text into a label as a routine. SetData stores the text and delay, then starts
 * Typing, which walks the cut positions from CharacterEnds. Btn_close leaves the hiding to the
 * hint window.
 */
#include "Systems/HelperSystem/UI/Helper/HelperUIView.h"

#include <vector>

#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "Systems/Localization/LocalizationController.h"

namespace UI::Helper {

namespace {
// Byte offsets of the first 0, 1, ..., n characters of a UTF-8 text (continuation bytes are never
// cut apart).
std::vector<std::size_t> CharacterEnds(const std::string& text) {
    // For "aé" (bytes 61 C3 A9) the result is 0, 1, 3: offset 2 is skipped because A9 is a
    // continuation byte. An empty text gives just 0.
    std::vector<std::size_t> ends{0};
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    return ends;
}
}  // namespace

void HelperUIView::SetData(const HelperSystem::Data::HelperMessageData& data) {
    UpdateBestFit();
    _textToPrint = Systems::Localization::LocalizationController::GetValue(data.LocalizationKey);
    _printDelay = data.TypingSpeed;
    // Ends typing still under way, so that two routines do not write to the label together; text
    // and delay are set first because Typing reads them.
    Engine::StopAllRoutines(this);
    Engine::StartRoutine(this, Typing());
}

Engine::Routine HelperUIView::Typing() {
    const std::vector<std::size_t> ends = CharacterEnds(_textToPrint);
    for (std::size_t end : ends) {
        if (auto* label = _messageLabel.Get()) label->SetText(_textToPrint.substr(0, end));
        // The wait follows the last state too: 4 characters at 0.05 seconds make 5 waits, so
        // completion comes after about 0.25 seconds.
        co_await Engine::WaitRealSeconds{_printDelay};
    }
    OnCompletePrint.Raise();
}

void HelperUIView::SetHelperBlock(bool isActive) {
    if (auto* block = _helperStateBlock.Get()) block->SetActive(isActive);
}

void HelperUIView::UpdateBestFit() {
    bestFit_ = !Systems::Localization::LocalizationController::IsHieroglyphLanguageActive();
}

void HelperUIView::Btn_close() {
    HelperUIController* window = nullptr;
    if (HelperSystem::HelperController::HasInstance())
        window = HelperSystem::HelperController::Instance()->UIController();
    if (!window) window = Owner()->GetComponentInParent<HelperUIController>();
    if (window) window->HideMessage();
}

ENGINE_TYPE(HelperUIView, "UI.Helper.HelperUIView").Base<Engine::Component>();

}  // namespace UI::Helper
