/*
 * Rebuilds the popup's stat rows from the description that the virtual Get supplies. RepaintStats
 * hides the content when there is nothing to show; otherwise it drops the old rows, makes new
 * containers and spreads the stat views over them.
 */
#include "Game/Import/Rewards/Views/DescriptionStatsView.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"

namespace Scripts::Rewards::Views {

// With this default RepaintStats just hides the content; a subclass has to override it to show
// stats.
std::shared_ptr<ItemDectiption> DescriptionStatsView::Get(const ItemBase&) const { return nullptr; }

void DescriptionStatsView::RepaintStats(const ItemBase& item) {
    Engine::Transform* content = statsContent.Get();
    const std::shared_ptr<ItemDectiption> description = Get(item);
    const int shown = description
                          ? static_cast<int>(std::count_if(description->ItemStats.begin(), description->ItemStats.end(),
                                                           [](const auto& s) { return s.ShowInUI; }))
                          : 0;
    if (shown == 0) {
        if (content) content->Owner()->SetActive(false);
        return;
    }
    if (!content) return;
    content->Owner()->SetActive(true);
    auto& runtime = Engine::Runtime::Current();
    // A copy of the child list, so destroying children can't disturb the loop.
    const std::vector<Engine::Transform*> old = content->Children();
    for (Engine::Transform* child : old) runtime.Destroy(child->Owner());

    std::vector<Engine::Transform*> rows;
    // With statInLine 3, 3 shown stats give 3 / 4 + 1 = 1 row and 4 give 2.
    const int containers = ContainerCount(shown, statInLine);
    if (auto* rowTemplate = descriptionStatContainerPrefab.Get())
        for (int i = 0; i < containers; ++i)
            rows.push_back(&runtime.Instantiate(*rowTemplate, content)->GetTransform());
    DescriptionStatView* statTemplate = descriptionStatViewPrefab.Get();
    // Also keeps the modulo below from dividing by zero.
    if (rows.empty() || !statTemplate) return;
    for (std::size_t j = 0; j < description->ItemStats.size(); ++j) {
        const auto& stat = description->ItemStats[j];
        Engine::SceneObject* copy = runtime.Instantiate(*statTemplate->Owner(), rows[j % rows.size()]);
        if (auto* view = copy ? copy->GetComponent<DescriptionStatView>() : nullptr)
            view->Initialize(stat.Icon, stat.StatName);
    }
}

}  // namespace Scripts::Rewards::Views
