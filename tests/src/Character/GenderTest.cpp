// The gender choice in the device preferences and the body meshes that follow it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Character/Appearance/GenderController.h"
#include "Game/UI/GenderChooseUIContoller.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

using Game::Character::Appearance::Gender;
using Game::Character::Appearance::GenderController;
using Game::UI::GenderChooseUIContoller;

namespace {

// Follows a gender choice from the chooser, through the stored preference and the chooser's event,
// to the meshes that are shown. The preferences store and the event are shared by the whole
// process, so the fixture puts the previous store back when it is destroyed and the listening test
// removes its own handler. A controller takes the stored choice in its first frame and later
// choices from the event.
class GenderTest : public Testing::EngineFixture {
protected:
    GenderTest() : previous(Engine::Prefs::SetStore(nullptr)) {
        body = Engine::SceneObject::Create("Body");
        for (const char* name : {"Male", "Female"}) meshes.push_back(Engine::CreateChild(*body, name));
    }
    ~GenderTest() override { Engine::Prefs::SetStore(previous); }

    // Set up as a scene load does: the fields first, then the hooks.
    GenderController* Controller(bool global) {
        // The batch ends as the function returns, so the hooks have already run when the caller
        // receives the controller.
        Engine::Runtime::Batch batch(*runtime);
        auto* c = body->AddComponent<GenderController>();
        c->UseGlobalGender = global;
        // The order matters: the first entry is shown for Male and the second for Female, and
        // Shown() reports them in the same order.
        c->_genderMeshes = {&meshes[0]->GetTransform(), &meshes[1]->GetTransform()};
        return c;
    }
    std::vector<bool> Shown() const { return {meshes[0]->ActiveSelf(), meshes[1]->ActiveSelf()}; }

    std::shared_ptr<Engine::PrefsStore> previous;
    Engine::SceneObject* body = nullptr;
    std::vector<Engine::SceneObject*> meshes;
};

TEST_F(GenderTest, TheChoiceIsReadFromThePreferencesAndAnnouncedBeforeItIsStored) {
    EXPECT_EQ(GenderChooseUIContoller::CurrentGender(), Gender::Male);
    std::vector<std::string> heard;
    auto token = GenderChooseUIContoller::OnSetGender().Add([&](Gender g) {
        // Looking for the key inside the handler is what proves the order: it is still absent
        // while the event is being announced.
        heard.push_back(Engine::TypeRegistry::EnumName(g) + (Engine::Prefs::HasKey("GENDER_KEY") ? " stored" : " new"));
    });
    GenderChooseUIContoller::SetCurrentGender(Gender::Female);
    EXPECT_EQ(heard, std::vector<std::string>{"Female new"});
    EXPECT_EQ(Engine::Prefs::GetInt("GENDER_KEY"), 1);
    EXPECT_EQ(GenderChooseUIContoller::CurrentGender(), Gender::Female);
    // The handler refers to the local list, so it must be gone before the test ends.
    GenderChooseUIContoller::OnSetGender().Remove(token);
}

TEST_F(GenderTest, TheMeshesShowTheGenderAndNoneHidesThemAll) {
    GenderController* c = Controller(false);
    c->SetActive(Gender::Female);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    c->SetActive(Gender::None);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(c->ActiveGender(), Gender::None);
    c->Swap();
    // From None there is no opposite to swap to, so the test asks only that some gender is chosen
    // and exactly one mesh is visible.
    EXPECT_NE(c->ActiveGender(), Gender::None);
    EXPECT_NE(Shown()[0], Shown()[1]);
}

TEST_F(GenderTest, AGlobalControllerFollowsTheChooser) {
    // Stored before the controller exists, so no event can bring it the value.
    Engine::Prefs::SetInt("GENDER_KEY", 1);
    GenderController* c = Controller(true);
    Frame();  // the first frame takes the stored choice
    EXPECT_EQ(c->ActiveGender(), Gender::Female);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));

    GenderChooseUIContoller::SetCurrentGender(Gender::None);  // a chooser value of none hides everything
    // No frame runs in between: the meshes change during the event itself.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    GenderChooseUIContoller::SetCurrentGender(Gender::Male);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));

    // Disabled, it stops listening.
    c->SetEnabled(false);
    GenderChooseUIContoller::SetCurrentGender(Gender::Female);
    // The stored choice is now Female, but the disabled controller keeps the last one it heard.
    EXPECT_EQ(c->ActiveGender(), Gender::Male);
}

}  // namespace
