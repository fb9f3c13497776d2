/*
 * Builds a small event chain out of ready-made components, so the survival achievement needs no
 * class of its own. The scene's load start arms the timer, each finished run of the timer adds a
 * point and arms it again, the processed value goes to the condition, and the condition's success
 * completes and saves the achievement. The summary reads the same achievements back through the
 * manager's current instance.
 */
#include "AchievementSceneContent.h"

#include "CommonCode/Portable/Achievements/Achievement.h"
#include "CommonCode/Portable/Achievements/AchievementManager.h"
#include "CommonCode/Portable/Helpers/TimerHelper.h"
#include "engine/core/Ref.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

using namespace Patterns::Portable::Achievements;
using Patterns::Portable::Helpers::TimerHelper;

void AchievementSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Packages::SceneLoader::SceneLoadComponent* load = scene.load;
    Engine::SceneObject* root = Engine::SceneObject::Create("Achievements");
    root->AddComponent<AchievementManager>();

    Engine::SceneObject* survivor = Engine::CreateChild(*root, Survivor);
    auto* processor = survivor->AddComponent<EventProcessor>();
    auto* condition = survivor->AddComponent<Condition>();
    condition->Data = 10.0f;
    auto* achievement = survivor->AddComponent<Achievement>();
    achievement->Name = Survivor;
    auto* minute = survivor->AddComponent<TimerHelper>();
    minute->Time = 60.0f;

    // Each minute counts a point and starts the next minute; the count is checked against the
    // threshold, which completes the achievement.
    const Engine::Ref<TimerHelper> timer(minute);
    // The handlers hold Refs and test them before use, so an event that fires after a component is
    // gone does nothing.
    const Engine::Ref<EventProcessor> counter(processor);
    const Engine::Ref<Condition> check(condition);
    const Engine::Ref<Achievement> done(achievement);
    load->OnStart.AddWired([timer] {
        if (timer) timer->Initialize();
    });
    minute->OnStateChanged.AddWired([timer, counter](bool running) {
        // The event reports starts as well as stops. Only a stop counts, so restarting the timer
        // below does not add a second point.
        if (running || !counter) return;
        counter->Agregate(1);
        if (timer) timer->Initialize();
    });
    processor->OnProcessed.AddWired([check](float value) {
        if (check) check->GreaterOrEqual(value);
    });
    condition->OnSucsess.AddWired([done] {
        // Counting goes on after the threshold, so the condition can succeed again at 11, 12 and
        // later; this test keeps those from saving again.
        if (!done || done->IsCompleted()) return;
        done->SetIsCompleted(true);
        done->Save();
    });
}

std::string AchievementSceneContent::Summary() {
    const AchievementManager* manager = AchievementManager::Instance();
    if (!manager) return {};
    std::string text;
    for (const Achievement* achievement : manager->Modules())
        text += (text.empty() ? "" : ", ") + achievement->Name + " " + achievement->Output() +
                (achievement->IsCompleted() ? " (completed)" : "");
    return "  achievements: " + (text.empty() ? std::string("none enabled") : text) + "\n";
}

}  // namespace Content::Scenes
