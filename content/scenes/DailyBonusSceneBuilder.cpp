/*
 * Assembles the daily reward screen and its controller, and reports their state as text. Register
 * hands Build to the scene manager under the controller's scene name, while PlaceController
 * creates the model and controller on an object of its own. The two halves share no pointers here.
 * Summary reaches the model through the controller's instance, so it stays empty until
 * PlaceController's objects exist, whether or not the reward screen was ever built.
 */
#include "DailyBonusSceneBuilder.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Systems/DailyBonus/DailyBonusController.h"
#include "Systems/DailyBonus/DailyBonusUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using namespace Services::DailyBonus;

int DailyBonusSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(DailyBonusController::SceneName, [](Engine::Scene& scene) { Build(scene); });
}

void DailyBonusSceneBuilder::Build(Engine::Scene& /*scene*/) {
    auto* root = Engine::SceneObject::Create(DailyBonusController::SceneName);
    auto* canvas = Engine::CreateChild(*root, "Canvas");
    auto* panel = Engine::CreateChild(*canvas, "Panel");
    auto* screen = panel->AddComponent<DailyBonusUIController>();
    // Days count from 1 in the object names but from 0 in _views: "Day1" is _views[0], so the
    // append order must follow the day order.
    for (int i = 1; i <= DailyBonusModel::RewardsDays; ++i) {
        auto* day = Engine::CreateChild(*panel, "Day" + std::to_string(i));
        auto* view = day->AddComponent<DailyBonusContentView>();
        view->_titleLabel = Engine::CreateChild(*day, "Title")->AddComponent<Engine::Text>();
        view->_costLabel = Engine::CreateChild(*day, "Cost")->AddComponent<Engine::Text>();
        view->_slotIcon = Engine::CreateChild(*day, "Icon")->AddComponent<Engine::Image>();
        view->_recievedBG = Engine::CreateChild(*day, "Received")->AddComponent<Engine::Image>();
        view->_recievedConfirmImage = Engine::CreateChild(*day, "Confirm")->AddComponent<Engine::Image>();
        screen->_views.emplace_back(view);
    }
    // The name serves as both object name and caption, and also picks which of the screen's two
    // button fields is filled.
    for (const char* name : {"Take", "Close"}) {
        auto* button = Engine::CreateChild(*panel, name);
        Engine::CreateChild(*button, "Text")->AddComponent<Engine::Text>()->SetText(name);
        (std::string(name) == "Take" ? screen->_buttonTake : screen->_buttonClose) =
            button->AddComponent<Engine::Button>();
    }
}

void DailyBonusSceneBuilder::PlaceController() {
    auto* object = Engine::SceneObject::Create("DailyBonus");
    object->AddComponent<DailyBonusModel>();
    auto* controller = object->AddComponent<DailyBonusController>();
    object->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
}

// Gives an empty string unless the controller, its model, the model's data and an open game
// database are all there.
std::string DailyBonusSceneBuilder::Summary() {
    DailyBonusController* controller = DailyBonusController::Instance();
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    DailyBonusModel* model = controller ? controller->Model() : nullptr;
    if (!model || !model->Data() || !db || !db->IsOpen()) return {};
    const auto& data = *model->Data();
    // The stored count is one less than the rewards taken: -1 means none, 0 means one.
    const int taken = data.TakenRewardsCount + 1;
    std::string line = "  daily bonus: " + std::to_string(taken) + " taken";
    // The modulo wraps the pack over the cycle. With seven days, a stored 7 is the eighth reward
    // and gives FirstShopId + 0 again.
    if (data.TakenRewardsCount >= 0)
        line += " (last pack " +
                std::to_string(DailyBonusModel::FirstShopId + data.TakenRewardsCount % DailyBonusModel::RewardsDays) +
                ")";
    // The waiting day follows the last one taken and counts from 1: a stored -1 gives day 1, 6
    // wraps to day 1, and 7 gives day 2.
    line +=
        model->IsNextRewardAvailable()
            ? ", day " + std::to_string((data.TakenRewardsCount + 1) % DailyBonusModel::RewardsDays + 1) + " waiting"
            : ", none waiting";
    // Shown only after a first reward, as the time is the last reward's plus one day.
    if (taken > 0)
        line += ", next from " + Engine::DateTime(data.LastRewardTime).AddDays(1).ToString("yyyy-MM-dd HH:mm");
    const double reminder = controller->ReminderSeconds();
    line += reminder > 0 ? ", reminder in " + Engine::Invariant::FormatFixed(reminder, 0) + " s" : ", no reminder";
    return line + "\n";
}

}  // namespace Content::Scenes
