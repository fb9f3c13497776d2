// The tool bonus of the timed use over the player's real equipment: an equipped supply whose design
// record has an InteractDiscrease shortens the use, and a use of at least a second with a bonus wears
// the supply by one.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "src/Player/PlayerFixture.h"

namespace {

using Game::Interaction::InteractionController;
using Game::Interaction::InteractionProgressController;

class Option : public Game::Interaction::InteractionObject<Engine::Component> {
public:
    float time = 0.0f;
    int uses = 0;
    float InteractTime() override { return time; }
    void Use() override { ++uses; }
};

class ToolSpeed : public PlayerTests::PlayerFixture {
protected:
    ToolSpeed() {
        controller = Engine::SceneObject::Create("Interaction")->AddComponent<InteractionController>();
        Engine::SceneObject::Create("InteractionTrigger")->AddComponent<Game::Interaction::InteractionTriggerModule>();
        InteractionProgressController::OnInteractionProgress().Add([this](float p) { progress.push_back(p); });
        Frame();
    }
    ~ToolSpeed() override { InteractionProgressController::OnInteractionProgress().Clear(); }

    InteractionController* controller = nullptr;
    std::vector<float> progress;
};

TEST_F(ToolSpeed, AnEquippedSupplyShortensTheUseAndWearsOnLongOnes) {
    constexpr int kArrow = StorageTests::kArrow;
    constexpr float kStep = 0.0625f;  // exact in binary: the frame counts below are exact
    EXPECT_EQ(inventory->Add(StorageTests::Item(kArrow, 5)), nullptr);
    equip->TryEquip(inventory->FilteredRecord([](const StorageTests::ItemRecord& r) { return r.Id() == kArrow; }));
    auto supply = equip->Model()->GetSupplyBalance(kArrow);
    ASSERT_TRUE(supply && equip->GetEquippedSupplyRecord());

    struct Case {
        const char* name;
        bool player;
        bool equipped;
        float discrease;
        float time;
        int frames;  // until the use, at kStep
        int wear;
    };
    // In order: the player spawns before the first case that needs one, the supply comes off last.
    const Case cases[] = {
        {"no player: speed 1", false, true, 1.0f, 2.0f, 32, 0},
        {"immediate: used in the press", true, true, 0.5f, 0.0f, 0, 0},
        {"0.3 s with 0.5: 0.2 s, too short to wear", true, true, 0.5f, 0.3f, 4, 0},
        {"2 s with 1: 1 s and one point of wear", true, true, 1.0f, 2.0f, 16, 1},
        {"no bonus in the record: speed 1", true, true, 0.0f, 2.0f, 32, 0},
        {"no supply: speed 1", true, false, 1.0f, 2.0f, 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.player && !Game::Player::PlayerObject::HasInstance()) {
            ASSERT_NE(SpawnPlayer(), nullptr);
        }
        if (!c.equipped && equip->GetEquippedSupplyRecord()) equip->Unequip(equip->GetEquippedSupplyRecord());
        supply->SetInteractDiscrease(c.discrease);
        const auto record = equip->GetEquippedSupplyRecord();
        const int before = record ? record->Durability() : 0;

        Engine::SceneObject* object = Engine::SceneObject::Create("Lever");
        object->GetTransform().SetPosition(controller->GetTransform().Position() + Engine::Vector3(0.3f, 0, 0));
        auto* option = object->AddComponent<Option>();
        option->time = c.time;
        Frame(kStep);
        progress.clear();
        controller->Use(option);
        int frames = 0;
        while (option->uses == 0 && frames < 100) {
            Frame(kStep);
            ++frames;
        }
        EXPECT_EQ(option->uses, 1);
        EXPECT_EQ(frames, c.frames);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 0.0f);  // the end resets the fill
        // An immediate use raises nothing but the resets; a timed one reaches 1 (or more) on its last frame.
        if (c.frames == 0) {
            EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.0f}));
        } else {
            EXPECT_GE(progress[progress.size() - 2], 1.0f);
        }
        if (record) {
            EXPECT_EQ(before - equip->GetEquippedSupplyRecord()->Durability(), c.wear);
        }
        runtime->DestroyImmediate(object);
    }
}

}  // namespace
