/*
 * Builds the rating window in code, creates its controller and reports the rating state as a line
 * of text. Register stores Build under the controller's own scene name, so it must run before that
 * scene is loaded. PlaceController creates the controller apart from the window. Summary only
 * reads the controller and gives an empty string while there is none.
 */
#include "RateUsSceneBuilder.h"

#include "Systems/RateUs/RateUsController.h"
#include "Systems/RateUs/RateUsUIController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using Systems::RateUs::RateUsController;
using Systems::RateUs::RateUsState;
using Systems::RateUs::RateUsUIController;

int RateUsSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(RateUsController::WindowScene, [](Engine::Scene& scene) { Build(scene); });
}

void RateUsSceneBuilder::Build(Engine::Scene& /*scene*/) {
    auto* root = Engine::SceneObject::Create(RateUsController::WindowScene);
    auto* canvas = Engine::CreateChild(*root, "Canvas");
    auto* panel = Engine::CreateChild(*canvas, "Rate us");
    auto& t = panel->GetTransform();
    // Equal minimum and maximum anchors pin the panel to the canvas centre, so the size delta
    // below is its real size, 640 by 360.
    t.SetAnchorMin({0.5f, 0.5f});
    t.SetAnchorMax({0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({640, 360});
    panel->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.08f, 0.1f, 0.14f, 0.95f));
    auto* title = Engine::CreateChild(*panel, "Title")->AddComponent<Engine::Text>();
    title->SetText("Rate us");
    title->SetAlignment(Engine::TextAnchor::MiddleCenter);
    auto* screen = panel->AddComponent<RateUsUIController>();
    screen->Reset();
    const Engine::Ref<RateUsUIController> self(screen);
    // Pairs a label with a member function, so one loop can build and wire all three buttons.
    struct Answer {
        const char* name;
        void (RateUsUIController::*press)();
    };
    // The centres fall at -200, 0 and 200. At 160 wide, the buttons leave gaps of 40 and span -280
    // to 280, inside the panel's half width of 320.
    float x = -200.0f;
    for (const Answer& a : {Answer{"Yes", &RateUsUIController::Btn_Yes}, Answer{"No", &RateUsUIController::Btn_No},
                            Answer{"Later", &RateUsUIController::Btn_Later}}) {
        auto* object = Engine::CreateChild(*panel, a.name);
        auto& bt = object->GetTransform();
        bt.SetAnchorMin({0.5f, 0.25f});
        bt.SetAnchorMax({0.5f, 0.25f});
        bt.SetPivot({0.5f, 0.5f});
        bt.SetAnchoredPosition({x, 0});
        bt.SetSizeDelta({160, 64});
        x += 200.0f;
        object->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.2f, 0.25f, 0.32f, 1.0f));
        auto* label = Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>();
        label->SetText(a.name);
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        // Copied out because the handler outlives the temporary list that the loop runs over.
        auto press = a.press;
        object->AddComponent<Engine::Button>()->OnClick().AddListener(screen, [self, press] {
            if (auto* s = self.Get()) (s->*press)();
        });
    }
}

void RateUsSceneBuilder::PlaceController() { Engine::SceneObject::Create("RateUs")->AddComponent<RateUsController>(); }

std::string RateUsSceneBuilder::Summary() {
    if (!RateUsController::HasInstance()) return {};
    RateUsController* rules = RateUsController::Instance();
    const RateUsState answer = rules->Answer();
    std::string line = "  rate us: " + Engine::TypeRegistry::EnumName(answer);
    // Only these two answers can lead to another showing, so any other answer ends the line after
    // its name.
    if (answer == RateUsState::None || answer == RateUsState::Later) {
        // Positive while the cooldown still runs; zero or negative once it has passed.
        const std::int64_t left = rules->_cooldownTime - Systems::TimeManager::TimeManager::RuntimeTime().Ticks();
        const std::int64_t perMinute = Engine::TimeSpan::FromMinutes(1).Ticks();
        // Before the first showing only the delay's state is given. Afterwards the remaining time
        // is rounded up to whole minutes: 90 seconds left gives 2, exactly 60 gives 1, and a
        // passed cooldown gives 0.
        if (rules->ShownThisRun() == 0)
            line += left > 0 ? ", delay running" : ", due";
        else
            line += ", next after " + std::to_string(left > 0 ? (left + perMinute - 1) / perMinute : 0) + " min";
    }
    return line + "\n";
}

}  // namespace Content::Scenes
