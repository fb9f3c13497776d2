/*
 * Switches the objects that hold a day's two taken markers, skipping an unset one.
 */
#include "Systems/DailyBonus/DailyBonusContentView.h"

#include "engine/core/SceneObject.h"

namespace Services::DailyBonus {

void DailyBonusContentView::SetTaken(bool taken) {
    for (auto* marker : {_recievedBG.Get(), _recievedConfirmImage.Get()})
        if (marker) marker->Owner()->SetActive(taken);
}

bool DailyBonusContentView::IsTaken() const {
    // Without a confirm image this reads false, even after SetTaken(true).
    auto* marker = _recievedConfirmImage.Get();
    return marker && marker->Owner()->ActiveSelf();
}

}  // namespace Services::DailyBonus
