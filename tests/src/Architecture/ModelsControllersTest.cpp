/*
 * Checks how models and controllers register with the managers of an application root, and when
 * their Inject, Subscribe and Initialize steps run. The test types report each step through Note
 * into the fixture's vector, so the tests compare whole sequences. A plain model is injected and
 * initialized inside AddModel, while its Subscribe waits for a later frame, which is why many
 * checks sit on either side of a Frame() call. Plain objects are held by shared_ptr and component
 * ones belong to scene objects, and the two kinds leave the registries in different ways.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/Controller.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/Controller/ControllerMono.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Core/View/ViewComponent.h"
#include "Architecture/EventManager/EventManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace Architecture::Core;
using Architecture::Core::Controller::ControllersManager;
using Architecture::Core::Model::IModel;
using Architecture::Core::Model::ModelManager;

namespace MCTest {

// A global because the steps are called by the managers, on objects that may have been built by
// type and know nothing of the fixture. It points at the running fixture's vector; while it is
// null, Note drops its text.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

class Root : public AppRoot::ApplicationManager {};

struct PlainModel : Model::Model {
    // Read when a step runs, so OtherModel only has to change it in its constructor to be told
    // apart in the log.
    std::string tag = "plain";
    void Inject(AbstractArchitectureManager&) override { Note(tag + ":inject"); }
    void Subscribe() override { Note(tag + ":subscribe"); }
    void Initialize() override { Note(tag + ":initialize"); }
};
// Derives from PlainModel, so a lookup for PlainModel matches both classes and the order of
// registration decides.
struct OtherModel : PlainModel {
    OtherModel() { tag = "other"; }
};
struct ThrowingModel : Model::Model {
    void Initialize() override { throw std::runtime_error("init failed"); }
};

struct SceneModel : Model::ModelMono {
    void Inject() override { Note("sceneModel:inject"); }
    void Subscribe() override { Note("sceneModel:subscribe"); }
    void Initialize() override { Note("sceneModel:initialize"); }
    void Unsubscribe() override { Note("sceneModel:unsubscribe"); }
};

// Common base of two controllers that use the same model type. It lets the tests check model
// sharing, and a lookup by base class that has more than one match.
struct BaseController : Controller::Controller<PlainModel> {
    std::string tag;
    explicit BaseController(std::string t) : tag(std::move(t)) {}
    void Inject() override { Note(tag + ":inject"); }
    void Subscribe() override { Note(tag + ":subscribe"); }
    void Initialize() override { Note(tag + ":initialize"); }
    void Unsubscribe() override { Note(tag + ":unsubscribe"); }
};
struct FirstController : BaseController {
    FirstController() : BaseController("first") {}
};
struct SecondController : BaseController {
    SecondController() : BaseController("second") {}
};
// Names no model type, and is then given the shared EmptyModel.
struct StatelessController : Controller::Controller<> {};

// A plain controller whose model is a component model: the controller lives on after the model's
// scene object is gone.
struct KeptController : Controller::Controller<SceneModel> {};

struct SceneController : Controller::ControllerMono<SceneModel> {
    // Writes down whether the model was already bound at injection, so the expected sequence also
    // proves that models are resolved before component controllers are injected.
    void Inject() override { Note("sceneController:inject(model " + std::string(Model() ? "set" : "none") + ")"); }
    void Subscribe() override { Note("sceneController:subscribe"); }
    void Initialize() override { Note("sceneController:initialize"); }
    void Unsubscribe() override { Note("sceneController:unsubscribe"); }
};

// A view that fetched a component controller.
struct SceneView : View::ViewComponent<SceneController> {
    // Lets the test read what the view gets from Controller() now, including after the controller
    // has been destroyed.
    SceneController* Seen() const { return Controller(); }
};

}  // namespace MCTest

ENGINE_TYPE_AS(MCTestFirstController, MCTest::FirstController, "MCTest.FirstController")
    .Implements<Architecture::Core::Controller::IController>();
ENGINE_TYPE_AS(MCTestPlainModel, MCTest::PlainModel, "MCTest.PlainModel").Base<Architecture::Core::Model::Model>();
// This full name is what the error text shows when a component controller finds no such model.
ENGINE_TYPE_AS(MCTestSceneModel, MCTest::SceneModel, "MCTest.SceneModel");

using namespace MCTest;

class ModelsFixture : public Testing::EngineFixture {
protected:
    std::vector<std::string> calls;
    Root* root = nullptr;
    ModelsFixture() {
        // Set before the root is created, so that no step taken from then on is missed.
        g_log = &calls;
        root = Engine::SceneObject::Create("Root")->AddComponent<Root>();
    }
    // Members are destroyed before the base fixture's destructor runs. Clearing the pointer here
    // keeps any step noted during that later teardown from writing into a vector that no longer
    // exists.
    ~ModelsFixture() override { g_log = nullptr; }
    ModelManager& Models() { return *root->ModelManager(); }
    ControllersManager& Controllers() { return *root->ControllersManager(); }
};

TEST_F(ModelsFixture, PlainModelRegistrationOrderAndDeferredSubscribe) {
    auto model = std::make_shared<PlainModel>();
    Models().OnModelCreated.Add([&](IModel&) { Note("created"); });
    Models().AddModel(model);
    // Subscribe is absent because it is deferred, and the creation event falls between Inject and
    // Initialize: its listeners see a model that is injected but not yet initialized.
    EXPECT_EQ(calls, (std::vector<std::string>{"plain:inject", "created", "plain:initialize"}));
    Frame();
    EXPECT_EQ(calls.back(), "plain:subscribe") << "the deferred step resumes in the next frame";

    calls.clear();
    // Adding a listed model again still raises the event and runs Initialize a second time, so an
    // Initialize step must tolerate being repeated.
    Models().AddModel(model);  // already listed: no second injection or subscription
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"created", "plain:initialize"}));
    EXPECT_EQ(Models().Models().size(), 1u);
}

TEST_F(ModelsFixture, LookupsAndCreationByType) {
    auto a = std::make_shared<PlainModel>();
    auto b = std::make_shared<OtherModel>();
    Models().AddModel(a);
    Models().AddModel(b);
    EXPECT_EQ(Models().GetModel<PlainModel>(), a.get()) << "the first registered wins";
    EXPECT_EQ(Models().GetModel<OtherModel>(), b.get());
    EXPECT_EQ(Models().GetModel(typeid(PlainModel)), a.get());

    // A component model needs a scene object to live on, so the request returns null and adds
    // nothing. The final count of 3 is a, b and the EmptyModel.
    EXPECT_EQ(Models().GetOrCreateModel(typeid(SceneModel)), nullptr) << "component models are never created";
    auto* created = Models().GetOrCreateModel<Model::EmptyModel>();
    EXPECT_EQ(Models().GetOrCreateModel(typeid(Model::EmptyModel)), created);
    EXPECT_EQ(Models().Models().size(), 3u);
}

TEST_F(ModelsFixture, InitializeFailureIsLoggedAndRegistrationCompletes) {
    auto m = std::make_shared<ThrowingModel>();
    // The exception from Initialize is caught and logged by the manager. The model stays
    // registered, so a lookup can return one whose initialization did not finish.
    EXPECT_NO_THROW(Models().AddModel(m));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "init failed"), 1);
    EXPECT_EQ(Models().GetModel<ThrowingModel>(), m.get());
}

TEST_F(ModelsFixture, PendingAwaitableRequestHoldsBackLaterDeferredSteps) {
    auto answered = Models().GetModelAsync<Model::EmptyModel>();
    EXPECT_FALSE(answered.IsDone());
    // Nothing in this test registers an OtherModel, so this request stays open to the end.
    auto never = Models().GetModelAsync<OtherModel>();
    Models().AddModel(std::make_shared<PlainModel>());
    Frames(3);
    // The model's Subscribe is queued behind the open requests and does not run in any of the
    // three frames. One unanswered GetModelAsync thus delays the deferred steps of models added
    // after it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "plain:subscribe"), 0);

    // Registering the model completes the waiting request within this call; no frame has to pass.
    auto* empty = Models().GetOrCreateModel<Model::EmptyModel>();
    EXPECT_TRUE(answered.IsDone());
    EXPECT_EQ(answered.Result(), empty);
    auto atOnce = Models().GetModelAsync<PlainModel>();
    EXPECT_TRUE(atOnce.IsDone()) << "an existing model answers at once";
    EXPECT_FALSE(never.IsDone());
}

TEST_F(ModelsFixture, DestroyedComponentModelLeavesBeforeItsUnsubscribe) {
    auto* obj = Engine::SceneObject::Create("Models");
    auto* m = obj->AddComponent<SceneModel>();
    Models().OnModelDestroyed.Add([&](IModel&) { Note("destroyed-event"); });
    EXPECT_EQ(Models().GetModel<SceneModel>(), m);
    Frame();
    runtime->Destroy(obj);
    Frame();
    EXPECT_EQ(Models().GetModel<SceneModel>(), nullptr);
    auto it = std::find(calls.begin(), calls.end(), "destroyed-event");
    ASSERT_NE(it, calls.end());
    // The entry right after the event must be the model's own Unsubscribe, so listeners to
    // OnModelDestroyed are called before the model has unsubscribed.
    EXPECT_EQ(*(it + 1), "sceneModel:unsubscribe");
}

TEST_F(ModelsFixture, PlainControllersRegisterWhenBuiltAndShareTheirModel) {
    auto first = std::make_shared<FirstController>();
    auto second = std::make_shared<SecondController>();
    // The first controller creates the PlainModel and the second finds it, so the model's steps
    // appear once. Building a controller registers it but runs none of its own steps; those wait
    // for InitializeControllers.
    EXPECT_EQ(calls, (std::vector<std::string>{"plain:inject", "plain:initialize"}))
        << "one shared model, no controller step";
    ASSERT_NE(first->Model(), nullptr);
    EXPECT_EQ(first->Model(), second->Model());
    auto stateless = std::make_shared<StatelessController>();
    EXPECT_EQ(stateless->Model(), Models().GetModel<Model::EmptyModel>());

    calls.clear();
    Controllers().InitializeControllers(std::vector<Controller::IController*>{first.get(), second.get()});
    // The steps run in phases across the whole list: every Inject comes before the first
    // Subscribe, and every Subscribe before the first Initialize. A controller can therefore rely
    // on the others being injected when it subscribes.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:inject", "second:inject", "first:subscribe", "second:subscribe",
                                               "first:initialize", "second:initialize"}));
    EXPECT_EQ(first->Model(), Models().GetModel<PlainModel>());

    std::size_t before = Controllers().Count();
    Controllers().AddController(*first);
    EXPECT_EQ(Controllers().Count(), before);
    // The registry does not keep a controller alive that was built by the caller: dropping the
    // last shared_ptr destroys it and removes its entry.
    first.reset();
    EXPECT_EQ(Controllers().Count(), before - 1) << "a destroyed controller leaves the registry";
}

TEST_F(ModelsFixture, GetControllerAnswersExactlyOne) {
    auto first = std::make_shared<FirstController>();
    auto second = std::make_shared<SecondController>();
    EXPECT_EQ(Controllers().GetController<FirstController>(), first.get());
    // Both controllers derive from BaseController, so the lookup is ambiguous and throws. This
    // differs from model lookups, where the first registered match wins.
    EXPECT_THROW(Controllers().GetController<BaseController>(), Architecture::InvalidOperationException);
    EXPECT_EQ(Controllers().GetController<StatelessController>(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Controller Missing StatelessController"));
    log.Clear();
    // The form that takes a type returns null without logging, while the template form reports a
    // missing controller as an error. The log is cleared first so the count covers this call
    // alone.
    EXPECT_EQ(Controllers().GetController(typeid(StatelessController)), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(ModelsFixture, CreateControllerByType) {
    auto c = Controllers().CreateController(typeid(FirstController));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Controllers().Contains(*c));
    std::weak_ptr<Controller::IController> weak = c;
    // Drops the caller's only reference. The controller survives because the registry owns those
    // it creates itself, unlike those built by the caller.
    c.reset();
    EXPECT_FALSE(weak.expired()) << "the registry keeps a controller it created";
    // PlainModel is a registered type but not a controller, so creation is refused with an
    // exception and not with a null result.
    EXPECT_THROW(Controllers().CreateController(typeid(PlainModel)), Architecture::InvalidOperationException);
}

TEST_F(ModelsFixture, SceneLoadOrderAndStartListCycles) {
    SceneController* controller = nullptr;
    Engine::Component* plain = nullptr;
    Controller::ControllerInitHelper* list = nullptr;
    {
        // Objects made in this scope start up together when it closes, as in a scene load. That is
        // why the model is injected first although it is created last, and why the list can be
        // filled after its component was added.
        Engine::Runtime::Batch batch(*runtime);
        auto* listObj = Engine::SceneObject::Create("StartList");
        list = listObj->AddComponent<Controller::ControllerInitHelper>();
        auto* ctrlObj = Engine::SceneObject::Create("Controllers");
        controller = ctrlObj->AddComponent<SceneController>();
        plain = Engine::SceneObject::Create("Plain")->AddComponent<Engine::Component>();
        Engine::SceneObject::Create("Models")->AddComponent<SceneModel>();
        list->_controllers = {controller, plain, nullptr};
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"sceneModel:inject", "sceneController:inject(model set)",
                                               "sceneController:subscribe"}));
    // Two of the three entries have no controller: the plain component and the null one. Each is
    // logged and passed over, and the valid entry is still processed.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "doesn't have controller"), 2);
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Info, "[Architecture] Game object Plain (Component) doesn't have controller"));
    calls.clear();
    Frame();
    // The first frame brings Initialize, for the model before the controller, and after that the
    // model's deferred Subscribe.
    EXPECT_EQ(calls, (std::vector<std::string>{"sceneModel:initialize", "sceneController:initialize",
                                               "sceneModel:subscribe"}));
    calls.clear();
    // Switching the list off unsubscribes its controllers and switching it on subscribes them
    // again. Two cycles give four entries, with no repeated Inject or Initialize.
    list->SetEnabled(false);
    list->SetEnabled(true);
    list->SetEnabled(false);
    list->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"sceneController:unsubscribe", "sceneController:subscribe",
                                               "sceneController:unsubscribe", "sceneController:subscribe"}));
    EXPECT_EQ(Controllers().GetController<SceneController>(), controller);
    // Only the list's object is destroyed. The controller's own object remains, but the controller
    // leaves the registry together with the list that registered it.
    runtime->Destroy(list->Owner());
    Frame();
    EXPECT_FALSE(Controllers().Contains(*controller));
}

TEST_F(ModelsFixture, ComponentControllerWithoutItsComponentModelIsRefused) {
    // Adding the component alone raises no error, even with no SceneModel in the scene; the
    // missing model is reported when the controller is registered.
    auto* controller = Engine::SceneObject::Create("C")->AddComponent<SceneController>();
    try {
        Controllers().AddController(*controller);
        FAIL() << "no error";
    } catch (const Architecture::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "model == null ! MCTest.SceneModel");
    }
}

TEST_F(ModelsFixture, AModelOrControllerThatIsGoneReadsNullNeverFreed) {
    auto* models = Engine::SceneObject::Create("Models");
    auto* model = models->AddComponent<SceneModel>();
    auto kept = std::make_shared<KeptController>();
    auto* controllerObject = Engine::SceneObject::Create("Controllers");
    auto* component = controllerObject->AddComponent<SceneController>();
    // A component controller gets its model through registration, here done by hand since no start
    // list exists. The plain KeptController has already registered through being built.
    Controllers().AddController(*component);
    ASSERT_EQ(kept->Model(), model);
    ASSERT_EQ(component->Model(), model);

    auto* view = Engine::SceneObject::Create("View")->AddComponent<SceneView>();
    ASSERT_EQ(view->Seen(), component);

    // Both controllers outlive the model. Their Model() must notice that it is gone and return
    // null instead of the old address.
    runtime->DestroyImmediate(models);  // freed at once (the sanitizer checks the reads below)
    EXPECT_EQ(kept->Model(), nullptr);
    EXPECT_EQ(component->Model(), nullptr);
    // The same rule holds one level up, for a view whose component controller has been destroyed.
    runtime->DestroyImmediate(controllerObject);
    EXPECT_EQ(view->Seen(), nullptr);
}
