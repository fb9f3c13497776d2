/*
 * Attaches the workbench statistics components to one scene object and reports their counts as a
 * single text line. The build step and the report share no pointer: Summary finds both models
 * again by type in the current runtime, so it can be called at any time and yields an empty string
 * while they are absent.
 */
#include "StatisticsSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchController.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchModel.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchStatisticModel.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

namespace Craft = Game::NewScripts::CoreLogic::Statistics::Craft;

void StatisticsSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* object = Engine::SceneObject::Create(ObjectName);
    // Both models are attached before the controller, and the controller is then handed to the
    // start list below.
    object->AddComponent<Craft::WorkbenchModel>();
    object->AddComponent<Craft::WorkbenchStatisticModel>();
    auto* controller = object->AddComponent<Craft::WorkbenchController>();
    object->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
}

std::string StatisticsSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto& runtime = Engine::Runtime::Current();
    auto* benches = runtime.FindObjectOfType<Craft::WorkbenchModel>(true);
    auto* crafted = runtime.FindObjectOfType<Craft::WorkbenchStatisticModel>(true);
    // A model can exist while its data is still null, so that is tested before the map is read.
    if (!benches || !crafted || !benches->Data()) return {};
    std::string names;
    // Names are joined with one blank, so "A" and "B" give "A B"; with no entries the bracketed
    // part is dropped and the count reads 0.
    for (const auto& [name, entry] : benches->Data()->WorkbenchData) names += (names.empty() ? "" : " ") + name;
    const auto& all = Craft::WorkbenchStatisticsData::ALL_BENCHES;
    return "  statistics: " + std::to_string(benches->Data()->WorkbenchData.size()) + " upgrades answered" +
           (names.empty() ? "" : " (" + names + ")") + "; crafted per workbench " +
           std::to_string(crafted->GetWorkbenchCrafted(all, Craft::WorkbenchStatisticData::ALL_ITEMS)) + "\n";
}

}  // namespace Content::Scenes
