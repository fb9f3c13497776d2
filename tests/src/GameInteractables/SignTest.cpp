// Signs over a walkable ground: reading shows the large dialog, its "Go" draws the path to the next sign
// for length / 10 seconds, the last sign of a trail only reports, and the path's points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "../Combat/CombatWorld.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Modules/GameInteractables/SignComponent.h"
#include "Game/Modules/GameInteractables/SignSystem.h"
#include "Game/Modules/GameInteractables/TextInteraction.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Text.h"

namespace {

using Engine::SceneObject;
using Game::Interaction::GameInteractables::SignComponent;
using Game::Interaction::GameInteractables::SignSystem;
using Game::Interaction::GameInteractables::TextInteraction;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;

// Stands three signs on a flat walkable ground and follows one reading from the dialog to the
// drawn path. Using a sign's TextInteraction opens the large dialog, and clicking its close
// button, labelled "Go", reports the sign to analytics and has a path drawn to the sign with the
// next id. Frames then run the sign's timer down until the line is hidden again. The scene must be
// complete and the dialog instance set before a sign is read.
class SignTest : public EntityTests::EntityWorld {
protected:
    SignTest()
        : EntityWorld({[] {
                           // The design database is written before ApplicationManager is created,
                           // so its files are already in the persistent folder when the
                           // application starts up.
                           CombatTests::WriteDesignDatabase(Engine::Paths::PersistentFolder());
                           SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
                       },
                       [](SceneObject& systems) { systems.AddComponent<SignSystem>(); }}) {
        system = runner->GetSystem<SignSystem>();
        {
            // The scene is put together inside this scope, with references such as _lineRenderer
            // and each option's Sign filled in, before the dialog is looked up and the first
            // frames run.
            Engine::Runtime::Batch batch(*runtime);
            Dialogue::ErrorSceneBuilder::Build(*runtime->ActiveScene());
            SceneObject* ground = SceneObject::Create("Ground");
            ground->GetTransform().SetPosition({0, -0.5f, 0});
            // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, where the signs
            // stand. It reaches 40 units each way in x and 15 in z, enough for the signs at x =
            // -24.9 and 25 and at z = 10.
            ground->AddComponent<Engine::BoxCollider>()->SetSize({80, 1, 30});
            ground->AddComponent<Engine::NavMeshSource>();
            line = SceneObject::Create("SignLine")->AddComponent<Engine::LineRenderer>();
            line->SetSharedMaterial(std::make_shared<Engine::Material>(
                std::make_shared<Engine::Shader>("Trail", std::vector<std::string>{"Main"}), "SignLine"));
            // The line starts switched off, so finding it enabled later means that a path was
            // really drawn.
            line->SetEnabled(false);
            system->_lineRenderer = line;
            // The ids 1, 2 and 3 form the trail. The second sign is needed only as the target of
            // the first, and no sign has id 4, which makes the third the end.
            first = Sign(1, {-24.9f, 0, 0}, "Follow the path");
            Sign(2, {25.0f, 0, 0}, "Second");
            last = Sign(3, {0, 0, 10}, "The end");
        }
        Dialogue::GameDialogInstance::SetInstance(runtime->FindObjectOfType<Dialogue::GameDialog>());
        Frames(2);
        // The probe is attached after the start-up frames, so `seen` holds only events sent from
        // here on and can be compared with exact counts.
        analytics = std::make_unique<CombatTests::BusProbe<CompleteAnalyticsEvent>>(
            *Architecture::Core::AbstractArchitectureManager::Instance()->EventManager());
    }

    TextInteraction* Sign(int id, const Engine::Vector3& at, const std::string& label) {
        SceneObject* o = SceneObject::Create("WoodenSign" + std::to_string(id));
        o->GetTransform().SetPosition(at);
        auto* sign = o->AddComponent<SignComponent>();
        sign->SignId = id;
        auto* text = Engine::CreateChild(*o, "Label")->AddComponent<Engine::Text>();
        text->SetText(label);
        auto* option = o->AddComponent<TextInteraction>();
        option->Text = text;
        option->Sign = sign;
        // GameEntity is added last, once the sign and its option are on the object and refer to
        // each other.
        o->AddComponent<Patterns::ECS::GameEntity>();
        return option;
    }
    Dialogue::GameDialogUIConroller* Dialog() {
        return Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Large);
    }
    // Reads the sign and presses "Go".
    void Read(TextInteraction* option) {
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after a
        // call to Read still run.
        option->Use();
        ASSERT_TRUE(Dialog()->Owner()->ActiveSelf());
        Dialog()->CloseButton->Click();
    }
    std::int64_t SignOpened(std::size_t i) const {
        // at() throws if fewer events arrived, and std::get throws if the value is not a 64-bit
        // integer. Tests therefore assert the number of events before they call this.
        const auto& event = analytics->seen.at(i);
        EXPECT_EQ(event.EventName(), "Story");
        EXPECT_EQ(event.Parameters().at(0).Name(), "SignOpen");
        return std::get<std::int64_t>(event.Parameters().at(0).Value());
    }

    SignSystem* system = nullptr;
    Engine::LineRenderer* line = nullptr;
    TextInteraction* first = nullptr;
    TextInteraction* last = nullptr;
    std::unique_ptr<CombatTests::BusProbe<CompleteAnalyticsEvent>> analytics;
};

TEST_F(SignTest, TheDialogShowsTheLabelWithoutATranslationAndOnlyGoDrawsThePath) {
    first->Use();
    auto* dialog = Dialog();
    ASSERT_TRUE(dialog->Owner()->ActiveSelf());
    EXPECT_EQ(dialog->_messageText->GetText(), "Follow the path");
    EXPECT_EQ(dialog->_titleText->GetText(), "Wooden Sign");
    EXPECT_EQ(dialog->CloseText->GetText(), "Go");
    EXPECT_FALSE(dialog->ActionButton->Owner()->ActiveSelf()) << "no other button";
    // A few frames pass with the dialog open, so a path or an event triggered by opening alone
    // would have time to show up.
    Frames(3);
    EXPECT_FALSE(line->Enabled()) << "nothing drawn before Go";
    EXPECT_TRUE(analytics->seen.empty());
    dialog->CloseButton->Click();
    EXPECT_FALSE(dialog->Owner()->ActiveSelf());
    EXPECT_TRUE(line->Enabled());
    ASSERT_EQ(analytics->seen.size(), 1u);
    EXPECT_EQ(SignOpened(0), 1);
}

TEST_F(SignTest, AFiftyUnitPathDrawsAPointEveryTwoUnitsForFiveSeconds) {
    Read(first);
    auto* sign = first->Sign.Get();
    ASSERT_TRUE(sign->NavMeshPath);
    // The signs stand at x = -24.9 and 25, so the path is 49.9 long. Points at distances 0, 2, 4
    // up to 48 make 25 of them, the last at -24.9 + 48 = 23.1; the next would fall at 25.1, beyond
    // the end.
    const float length = SignSystem::GetLength(*sign->NavMeshPath);
    EXPECT_NEAR(length, 49.9f, 0.1f);
    EXPECT_EQ(line->PositionCount(), 25);
    for (const auto& p : line->Positions()) EXPECT_NEAR(p.z, 0.0f, 0.1f) << "on the straight line";
    EXPECT_NEAR(line->Positions().front().x, -24.9f, 0.1f);
    EXPECT_NEAR(line->Positions().back().x, 23.1f, 0.1f) << "the last corner itself is not a point";
    // A length of 49.9 gives about 4.99 seconds. The same figure goes to the material's _Divider,
    // so the timer and the shader value must change together.
    EXPECT_NEAR(sign->Time, length / 10.0f, 1e-4f);
    EXPECT_NEAR(line->GetMaterial()->GetFloat("_Divider"), length / 10.0f, 1e-4f);

    Frames(19, 0.25f);  // 4.75 s
    EXPECT_TRUE(line->Enabled());
    EXPECT_TRUE(sign->NavMeshPath);
    // Two more frames bring the total to 5.25 s, past the 4.99 s of the timer with a little to
    // spare for rounding. The stored path goes away along with the line.
    Frames(2, 0.25f);
    EXPECT_FALSE(line->Enabled()) << "hidden when the timer runs out";
    EXPECT_FALSE(sign->NavMeshPath);
}

// Reading the third sign still sends its event, so reporting does not depend on a next sign being
// found. The path stays unset and the line gets no points.
TEST_F(SignTest, TheLastSignOfATrailReportsAndDrawsNothing) {
    Read(last);
    ASSERT_EQ(analytics->seen.size(), 1u);
    EXPECT_EQ(SignOpened(0), 3);
    EXPECT_FALSE(line->Enabled());
    EXPECT_FALSE(last->Sign->NavMeshPath);
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(SignTest, APathOfFewerThanTwoCornersHasNoPointAndNoLength) {
    const Engine::NavMeshPath none;
    EXPECT_TRUE(SignSystem::Expand(none).empty());
    EXPECT_EQ(SignSystem::GetLength(none), 0.0f);
    Engine::NavMeshPath single;
    // Start and end are the same point, and the query must still succeed; otherwise the checks
    // below would only repeat the case of the empty path.
    ASSERT_TRUE(Engine::NavMesh::CalculatePath({3, 0, 3}, {3, 0, 3}, Engine::NavMesh::AllAreas, single));
    // One corner, or two at the same point: either way nothing to draw.
    EXPECT_TRUE(SignSystem::Expand(single).empty());
    // Exact equality with zero is fine here: one corner has no segment to add, and two equal
    // corners add a segment of length 0.
    EXPECT_EQ(SignSystem::GetLength(single), 0.0f);
}

}  // namespace
