// The framework's sample root and classes booted headless: the sample model gets its stored record
// at registration, writes it back through the root's driver, the sample view gets its controller
// and the sample component joins the controller's aggregator.
#include <gtest/gtest.h>

#include <memory>

#include "Architecture/Core/View/UIManager.h"
#include "Architecture/Examples/ArchitectureManagerExample.h"
#include "Architecture/Examples/ComponentExample.h"
#include "Architecture/Examples/ControllerExample.h"
#include "Architecture/Examples/ModelExample.h"
#include "Architecture/Examples/ViewExample.h"
#include "Architecture/Providers/SerializerManager.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using namespace Architecture::Examples;

namespace {
// Must match the key under which the root's driver reads and writes ModelExampleData, since the
// test prepares and checks the stored text directly.
constexpr const char* RecordKey = "Architecture.Examples.ModelExampleData";
}

class ExamplesFixture : public Testing::EngineFixture {
protected:
    // SetStore hands back the store it replaces. The destructor puts that one back, so whatever
    // runs after a test finds the preferences it had before.
    ExamplesFixture() { previousStore = Engine::Prefs::SetStore(nullptr); }
    ~ExamplesFixture() override { Engine::Prefs::SetStore(previousStore); }
    std::shared_ptr<Engine::PrefsStore> previousStore;
};

TEST_F(ExamplesFixture, SampleRootServesRecordControllerAndComponents) {
    // Has to be stored before the controller is built, because the model receives its record at
    // the moment it is registered.
    Engine::Prefs::SetString(RecordKey, R"({"Data":42})");

    auto* root = Engine::SceneObject::Create("Root")->AddComponent<ArchitectureManagerExample>();
    ASSERT_NE(root->SerializerManager(), nullptr) << "the sample root builds its driver in CreateEnvironment";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, ArchitectureManagerExample::BalanceSkippedMessage));

    // No model has been added by hand: building the controller is what brings ModelExample into
    // the root's ModelManager, and the lookup below returns that same instance.
    auto controller = std::make_shared<ControllerExample>();
    ModelExample* model = controller->Model();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->Data(), nullptr);
    EXPECT_EQ(model->Data()->Data, 42) << "the stored record reached the model at registration";
    EXPECT_EQ(root->ModelManager()->GetModel<ModelExample>(), model);

    auto* viewObject = Engine::SceneObject::Create("View");
    // The view is added to an inactive object, and the test then makes the Reset and
    // InitializeView calls itself.
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<ViewExample>();
    view->Reset();
    root->UIManager()->InitializeView(view, nullptr);
    EXPECT_EQ(view->Controller(), controller.get());

    // No explicit joining call is needed: once added, the component has found the controller and
    // is listed in its Components().
    auto* component = Engine::SceneObject::Create("Component")->AddComponent<ComponentExample>();
    EXPECT_EQ(component->Controller(), controller.get());
    EXPECT_EQ(controller->Components()->Modules(), (std::vector<ComponentExample*>{component}));

    // Replaces the 42 that was loaded, so the stored text can read 7 only if SerializeAll writes
    // the model's current data back.
    model->InjectData(std::make_shared<ModelExampleData>(ModelExampleData{7}));
    root->SerializerManager()->SerializeAll();
    EXPECT_EQ(Engine::Prefs::GetString(RecordKey), R"({"Data":7})");

    EXPECT_THROW(model->InjectBalance({}), Architecture::NotImplementedException);
}

TEST_F(ExamplesFixture, SampleModelWithoutStoredRecordStartsFromDefault) {
    // No record is stored here, so the model must fall back to a default one with Data 0, and the
    // absence must not be logged as an exception.
    Engine::SceneObject::Create("Root")->AddComponent<ArchitectureManagerExample>();
    auto controller = std::make_shared<ControllerExample>();
    ASSERT_NE(controller->Model()->Data(), nullptr);
    EXPECT_EQ(controller->Model()->Data()->Data, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}
