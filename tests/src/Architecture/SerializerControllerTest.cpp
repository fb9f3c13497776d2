// The framework's timed saver over the sample root: a write every 60 s of game time through the
// root's current driver, none while the game time stands still, one routine however often injected.
#include <gtest/gtest.h>

#include "Architecture/Common/SerializerController.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Examples/ArchitectureManagerExample.h"
#include "Architecture/Examples/ControllerExample.h"
#include "Architecture/Examples/ModelExample.h"
#include "Architecture/Providers/SerializerManager.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using namespace Architecture::Examples;
using Architecture::Common::SerializerController;

namespace {

constexpr const char* RecordKey = "Architecture.Examples.ModelExampleData";

class SerializerControllerTest : public Testing::EngineFixture {
protected:
    SerializerControllerTest() { previousStore = Engine::Prefs::SetStore(nullptr); }
    ~SerializerControllerTest() override {
        runtime.reset();
        Engine::Prefs::SetStore(previousStore);
    }
    std::shared_ptr<Engine::PrefsStore> previousStore;
};

TEST_F(SerializerControllerTest, WritesEverySixtySecondsOfGameTime) {
    auto* root = Engine::SceneObject::Create("Root")->AddComponent<ArchitectureManagerExample>();
    auto controller = std::make_shared<ControllerExample>();
    ModelExample* model = controller->Model();
    auto* saver = root->ModelManager()->GetOrCreateModel<SerializerController>();
    ASSERT_NE(saver, nullptr);
    EXPECT_TRUE(saver->IsGameRunning());
    saver->Inject(*root);  // injected again: the earlier routine stops, one keeps running

    int writes = 0;
    auto token = root->SerializerManager()->OnSerialized.Add(
        [&](const std::shared_ptr<void>&, const Architecture::State::Providers::DataType&) { ++writes; });
    model->Data()->Data = 5;
    Frames(59, 1.0f);  // the first frame, then 58 s
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(Engine::Prefs::HasKey(RecordKey));
    Frames(3, 1.0f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Engine::Prefs::GetString(RecordKey), R"({"Data":5})");

    runtime->Time().timeScale = 0.0f;
    Frames(120, 1.0f);
    EXPECT_EQ(writes, 1) << "no game time, no save";
    runtime->Time().timeScale = 1.0f;
    Frames(60, 1.0f);
    EXPECT_EQ(writes, 2);
    root->SerializerManager()->OnSerialized.Remove(token);
}

}  // namespace
