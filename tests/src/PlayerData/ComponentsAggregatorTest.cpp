/*
 * Exercises ComponentsAggregator twice: alone, with plain items and recording callbacks, and
 * through components on scene objects. In the component tests an EffectsHandler joins its
 * controller's list when it is enabled and leaves it when it is disabled or destroyed. The
 * controller is never handed to the component, so the controller and its aggregator have to exist
 * before the component is added or enabled; otherwise the component turns itself off and logs an
 * error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Components/Component.h"
#include "Architecture/Core/Components/ComponentsAggregator.h"
#include "Architecture/Core/Controller/Controller.h"
#include "Architecture/Core/Model/Model.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace Architecture::Core::Components;

namespace AggTest {

struct Item {
    int id;
};

// Declared ahead because the two classes refer to each other: the controller names the handler in
// its aggregator type, and the handler names the controller in its base class.
class EffectsHandler;

struct EffectsModel : Architecture::Core::Model::Model {};

class EffectsController : public Architecture::Core::Controller::Controller<EffectsModel>,
                          public IComponentsController<ComponentsAggregator<EffectsHandler>> {
public:
    // Returns null until a test assigns the aggregator, a state the last test relies on.
    ComponentsAggregator<EffectsHandler>* Components() override { return aggregator.get(); }
    std::unique_ptr<ComponentsAggregator<EffectsHandler>> aggregator;
};

class EffectsHandler : public Component<EffectsController, EffectsHandler> {};

class Root : public AppRoot::ApplicationManager {};

}  // namespace AggTest

using namespace AggTest;

TEST(ComponentsAggregatorTest, CallbacksAndListRules) {
    std::vector<std::string> calls;
    // Both callbacks write to one vector, so the final comparison also checks the order in which
    // adds and removes were reported.
    ComponentsAggregator<Item> agg([&](Item* i) { calls.push_back("add" + std::to_string(i->id)); },
                                   [&](Item* i) { calls.push_back("remove" + std::to_string(i->id)); });
    Item a{1}, b{2}, c{3};
    agg.AddModule(&a);
    agg.AddModule(&b);
    agg.AddModule(&a);  // duplicates are listed and reported again
    EXPECT_EQ(agg.Modules(), (std::vector<Item*>{&a, &b, &a}));

    agg.RemoveModule(&a);  // the first occurrence
    EXPECT_EQ(agg.Modules(), (std::vector<Item*>{&b, &a}));
    agg.RemoveModule(&c);  // not listed: unchanged, still reported
    EXPECT_EQ(agg.Modules(), (std::vector<Item*>{&b, &a}));

    // Replaces the whole list: {b, a} becomes {c, b}. Although a is dropped and c is new, the five
    // entries already in calls stay as they are.
    agg.InitializeModules({&c, &b});
    EXPECT_EQ(agg.Modules(), (std::vector<Item*>{&c, &b}));
    EXPECT_EQ(calls, (std::vector<std::string>{"add1", "add2", "add1", "remove1", "remove3"}))
        << "InitializeModules calls nothing";

    ComponentsAggregator<Item> silent;  // no callbacks at all
    silent.AddModule(&a);
    silent.RemoveModule(&a);
    EXPECT_TRUE(silent.Modules().empty());
}

class ComponentFixture : public Testing::EngineFixture {
protected:
    ComponentFixture() { root = Engine::SceneObject::Create("Root")->AddComponent<Root>(); }
    Root* root = nullptr;
};

TEST_F(ComponentFixture, ComponentFollowsItsEnabledStateInTheControllersAggregator) {
    auto controller = std::make_shared<EffectsController>();
    std::vector<std::string> calls;
    controller->aggregator = std::make_unique<ComponentsAggregator<EffectsHandler>>(
        [&](EffectsHandler* h) { calls.push_back("add:" + h->Owner()->Name()); },
        [&](EffectsHandler* h) { calls.push_back("remove:" + h->Owner()->Name()); });

    auto* first = Engine::SceneObject::Create("first")->AddComponent<EffectsHandler>();
    // Created after first, which puts it second in the list.
    auto* second = Engine::SceneObject::Create("second")->AddComponent<EffectsHandler>();
    EXPECT_EQ(first->Controller(), controller.get());
    EXPECT_EQ(controller->aggregator->Modules(), (std::vector<EffectsHandler*>{first, second}));

    // Disabling takes the entry out and enabling appends it, so the old position is lost: {first,
    // second}, then {second}, then {second, first}.
    first->SetEnabled(false);
    first->SetEnabled(true);  // moves to the end
    EXPECT_EQ(controller->aggregator->Modules(), (std::vector<EffectsHandler*>{second, first}));
    // Destroying the owner also reports a remove. The callback reads h->Owner()->Name(), so the
    // owner's name must still be readable at that point.
    Engine::Runtime::Current().DestroyImmediate(second->Owner());
    EXPECT_EQ(controller->aggregator->Modules(), (std::vector<EffectsHandler*>{first}));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"add:first", "add:second", "remove:first", "add:first", "remove:second"}));
}

TEST_F(ComponentFixture, ComponentWithoutControllerOrAggregatorSwitchesItselfOff) {
    // With no controller alive, AddComponent still returns the component, but already disabled and
    // with one logged error.
    auto* orphan = Engine::SceneObject::Create("orphan")->AddComponent<EffectsHandler>();
    EXPECT_EQ(orphan->Controller(), nullptr);
    EXPECT_FALSE(orphan->Enabled());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Component] No controller EffectsController"), 1);

    auto controller = std::make_shared<EffectsController>();  // no aggregator yet
    // Here the controller is found but Components() returns null, which has its own error message.
    auto* early = Engine::SceneObject::Create("early")->AddComponent<EffectsHandler>();
    EXPECT_FALSE(early->Enabled());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Component] No components aggregator on EffectsController"), 1);

    controller->aggregator = std::make_unique<ComponentsAggregator<EffectsHandler>>();
    // Enabling looks for the aggregator again, so the earlier failure is not permanent.
    early->SetEnabled(true);
    EXPECT_EQ(controller->aggregator->Modules(), (std::vector<EffectsHandler*>{early}));
    controller.reset();  // the controller goes away: disabling touches nothing
    early->SetEnabled(false);
    EXPECT_FALSE(early->Enabled());
}
