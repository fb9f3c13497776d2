/*
 * Displays a running craft's remaining time, fill and acceleration cost, and passes cancel and
 * accelerate presses to the crafting controller. Between Subscribe and Unsubscribe the process
 * overload runs on each progress event; the float overload takes plain seconds and leaves the cost
 * alone. A widget that is not set is skipped without affecting the others.
 */
#include "Game/UI/CraftProgressUIController.h"

#include <cmath>
#include <string>

#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "engine/text/DateTime.h"
#include "engine/text/Invariant.h"

namespace Game::UI {

namespace {
// Cuts the fraction at the first point, so "00:01:30.5000000" becomes "00:01:30". Without a point,
// find returns npos and substr keeps the whole text.
std::string Span(double seconds) {
    std::string span = Engine::TimeSpan::FromSeconds(seconds).ToString();
    return span.substr(0, span.find('.'));
}
}  // namespace

Game::Craft::CraftController* CraftProgressUIController::Controller() {
    return Game::Craft::CraftController::Instance();
}

// Exactly 60 seconds still shows as "60". With 30 of 120 seconds left the fill is (120 - 30) / 120
// = 0.75.
void CraftProgressUIController::UpdateProgress(float timeLeft, float craftTime) {
    if (auto* text = ProgressText.Get())
        text->SetText(timeLeft > 60.0f ? Span(timeLeft) : std::to_string(static_cast<int>(timeLeft)));
    if (auto* fill = ProgressFill.Get())
        fill->SetFillAmount(craftTime > 0.0f ? (craftTime - timeLeft) / craftTime : 1.0f);
}

void CraftProgressUIController::UpdateProgress(const std::shared_ptr<Game::Craft::CraftProcessData>& process) {
    if (!process) return;
    const double left = process->TimeLeft.TotalSeconds();
    const double total = process->TotalTime().TotalSeconds();
    // This overload rounds where the float one cuts: 42.9 seconds left reads "43" here and "42"
    // there. If the formatter returns nothing, "0" is shown.
    if (auto* text = ProgressText.Get())
        text->SetText(left > 60.0 ? Span(left) : Engine::Invariant::FormatPattern(left, "0.").value_or("0"));
    if (auto* text = AccelerationText.Get())
        if (auto* controller = Controller())
            text->SetText(Engine::Invariant::FormatInt(controller->CalculateAccelerationHardCost()));
    if (auto* fill = ProgressFill.Get()) {
        // A process without a span (or a clock that ran past it) is done: never a fill that is not a number.
        const double share = total > 0.0 ? (total - left) / total : 1.0;
        fill->SetFillAmount(std::isfinite(share) ? static_cast<float>(share) : 1.0f);
    }
}

void CraftProgressUIController::Subscribe() {
    UIController::Subscribe();
    // The event is static and not tied to one model, so this listener lasts until Unsubscribe
    // removes it by its token.
    progress_ = Game::Craft::CraftModel::OnCraftProgress().Add(
        this, [this](const Game::Craft::CraftModel::ProcessPtr& process) { UpdateProgress(process); });
    if (auto* button = cancelButton.Get())
        cancel_ = button->OnClick().AddListener(this, [] {
            // The controller is looked up at the press, not captured, so the listener holds no
            // pointer that could go stale.
            if (auto* controller = Controller()) controller->CancelCraft();
        });
    if (auto* button = accelerateButton.Get())
        accelerate_ = button->OnClick().AddListener(this, [] {
            if (auto* controller = Controller()) controller->AccelerateCraft();
        });
}

void CraftProgressUIController::Unsubscribe() {
    Game::Craft::CraftModel::OnCraftProgress().Remove(progress_);
    if (auto* button = cancelButton.Get()) button->OnClick().RemoveListener(cancel_);
    if (auto* button = accelerateButton.Get()) button->OnClick().RemoveListener(accelerate_);
    progress_ = cancel_ = accelerate_ = {};
    UIController::Unsubscribe();
}

}  // namespace Game::UI
