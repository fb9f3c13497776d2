/*
 * Keeps a cooldown as an end time, not as a running count, so each Refresh works out the time left
 * afresh from the clock. SetTimer can turn the panel on; Refresh writes the text or hides the
 * panel.
 */
#include "Game/Shop/Views/ShopTimerView.h"

#include <cstdio>

#include "Systems/TimeManager/TimeManager.h"

using Systems::TimeManager::TimeManager;

void ShopTimerView::SetTimer(Engine::DateTime date) {
    Timer = date;
    if (Panel) Panel->SetActive(IsRunning());
    // Writes the new time at once instead of leaving the old text until the next frame.
    Refresh();
}

void ShopTimerView::SetTimer(double seconds) {
    // The seconds count from now: 90 gives an end a minute and a half ahead, first shown as about
    // "00:01:30".
    SetTimer(TimeManager::RuntimeTime() + Engine::TimeSpan::FromSeconds(seconds));
}

bool ShopTimerView::IsRunning() const { return TimeManager::RuntimeTime() < Timer; }

void ShopTimerView::Refresh() {
    if (!IsRunning()) {
        if (Panel) Panel->SetActive(false);
        return;
    }
    const Engine::TimeSpan left = Timer - TimeManager::RuntimeTime();
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    if (Text) Text->SetText(text);
}

void ShopTimerView::Clear() {
    Timer = Engine::DateTime();
    if (Panel) Panel->SetActive(false);
}
