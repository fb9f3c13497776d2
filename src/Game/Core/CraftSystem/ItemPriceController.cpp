/*
 * Prices lacking ingredients by walking down the recipe tree. CalculatePrice keeps only the rows
 * that are short and hands them to GetPrice, which calls itself for ingredients that have a recipe
 * and ends at items that have none. Model and stock are read again at every level.
 */
#include "Game/Core/CraftSystem/ItemPriceController.h"

#include <algorithm>
#include <cmath>

#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "engine/log/Debug.h"

namespace Game::Craft {

std::int32_t ItemPriceController::CalculatePrice(const std::optional<CraftRecords>& records) const {
    const CraftModel* model = model_.Get();
    if (!model) return 0;
    const auto lacking = model->GetLackResources(records, model->CraftRuntimeData().Multiplier);
    return lacking ? GetPrice(*lacking, false, 0) : 0;
}

std::int64_t ItemPriceController::Owned(std::int32_t itemId) const {
    const CraftModel* model = model_.Get();
    auto storage = model ? model->ItemStorage() : nullptr;
    std::int64_t owned = 0;
    if (storage)
        for (const auto& record : storage->AllRecords())
            if (record->Id() == itemId) owned += record->Count();
    return owned;
}

std::int32_t ItemPriceController::GetPrice(const CraftRecords& records, bool /*forceLack*/, int depth) const {
    const CraftModel* model = model_.Get();
    if (!model) return 0;
    // The first call has depth 0, so depths 0 to 8 are priced; a deeper call adds 0 for its own
    // branch and the rest of the price stands.
    if (depth > MaxDepth) {
        Engine::Debug::LogError("[ItemPriceController] The recipes nest deeper than " + std::to_string(MaxDepth) +
                                ": the price stops there");
        return 0;
    }
    std::int64_t items = 0;
    float time = 0.0f;
    for (const auto& row : records) {
        if (!row) continue;
        const std::int64_t missing = std::max<std::int64_t>(0, row->ResourceCount - Owned(row->ResourceId));
        const CraftPivots makers = CraftModel::GetCraftPivotByResult({row->ResourceId});
        if (makers.empty() || !makers.front()) {
            const std::int32_t tier = Game::Constants::BalanceConverter::ToItemTir(row->ResourceId);
            // Tier 3 with 4 missing costs 8 x 4 = 32. The clamp keeps the shift in range, so a
            // negative tier counts as tier 0.
            items += (std::int64_t{1} << std::clamp(tier, 0, 30)) * missing;
            continue;
        }
        const auto sub = model->GetLackResources(CraftController::GetCraftRecords(makers.front()),
                                                 static_cast<std::int32_t>(missing));
        if (!sub) continue;
        items += static_cast<std::int64_t>(GetPrice(*sub, false, depth + 1)) * missing;
        time += 1.0f + makers.front()->Time / 12.0f;
    }
    // The time is cut once, after summing: two rows of 1.5 add 3, not 2.
    const std::int64_t price = static_cast<std::int64_t>(std::trunc(time)) + items;
    // The cap is applied in 64 bits, before the narrowing could change the value.
    return static_cast<std::int32_t>(std::min<std::int64_t>(price, INT32_MAX));
}

}  // namespace Game::Craft
