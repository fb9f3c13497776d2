/*
 * Puts the loaders' texts and progress into scene widgets. Each widget reference is tested before
 * use, so a view wired with only some of them shows those and skips the rest. Titles, messages and
 * the size format pass through Game for localization before they reach a label.
 */
#include "AssetsManagement/UI/UpdateDataUIController.h"

#include "AssetsManagement/AssetBundles/AssetBundleManager.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "engine/text/Format.h"

namespace UI {

namespace {
std::string Game(const std::string& text) { return Systems::Localization::LocalizationHelper::GetGameLane(text); }

void RemoveAll(std::string& text, const std::string& part) {
    // An empty part would be found at every position and erase nothing, so the loop would never
    // end.
    if (part.empty()) return;
    // The search resumes at the cut and never looks back: removing "ab" from "aabb" leaves "ab".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}
}  // namespace

void UpdateDataUIController::SetActive(bool state) {
    if (TextPanel) TextPanel->SetActive(state);
    UIController::SetActive(state);
}

void UpdateDataUIController::SetTitle(const std::string& text) {
    if (_titleText) _titleText->SetText(Game(text));
}

void UpdateDataUIController::SetMessage(const std::string& text) {
    if (_messageText) _messageText->SetText(Game(text));
}

void UpdateDataUIController::AddAtBeginMessage(const std::string& text) {
    // Only the new text is looked up; the label already holds looked-up text.
    if (_messageText) _messageText->SetText(Game(text) + _messageText->GetText());
}

void UpdateDataUIController::UpdateProgress(float percents) {
    if (_progresSlider) _progresSlider->SetValue(percents);
}

void UpdateDataUIController::SetSizeText(const std::string& mb) {
    if (!_sizeText) return;
    if (mb.empty()) {
        _sizeText->Owner()->SetActive(false);
        return;
    }
    _sizeText->Owner()->SetActive(true);
    // The format is localized before the number goes in, so a translation must keep {0}.
    // Untranslated, "12" shows as "[Total Size: 12Mb]".
    _sizeText->SetText(Engine::Format(Game(sizeFormat), mb));
}

void UpdateDataUIController::SetErrorMessage(const std::string& errorMessage) {
    SetActive(true);
    std::string text = errorMessage;
    RemoveAll(text, Patterns::Loaders::AssetBundles::AssetBundleManager::m_BaseDownloadingURL);
    RemoveAll(text, ".txt");
    // SetMessage replaces the label, so the prefix has to be added after it.
    SetMessage(text);
    AddAtBeginMessage("Oops. Some Errors occures during download. \n");
}

void UpdateDataUIController::SetStateOffline(bool state) {
    if (playOfflinePanel) playOfflinePanel->SetActive(state);
    if (_progresSlider) _progresSlider->Owner()->SetActive(!state);
}

std::string UpdateDataUIController::Title() const { return _titleText ? _titleText->GetText() : std::string{}; }
std::string UpdateDataUIController::Message() const { return _messageText ? _messageText->GetText() : std::string{}; }

}  // namespace UI
