#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/inject/InjectionContext.h"
#include "engine/inject/Installer.h"
#include "engine/inject/Signal.h"
#include "engine/inject/ViewPool.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Inject;

namespace {

// Points at the trace of the running fixture. It is null outside one, and then Note drops its
// text.
std::vector<std::string>* g_trace = nullptr;
void Note(const std::string& e) {
    if (g_trace) g_trace->push_back(e);
}

// A list made when it is constructed: its readers need it filled.
struct Lists {
    // Creation and injection are noted separately, so the trace can show a list that was made but
    // not yet filled.
    Lists() { Note("make Lists"); }
    // The vector parameter collects the bound strings, here "first" and "second", so items ends up
    // with 2 entries.
    void Construct(std::vector<std::string> paths) {
        items = paths;
        Note("construct Lists");
    }
    std::vector<std::string> items;
};

struct Reader : Component {
    void Construct(std::shared_ptr<Lists> lists) {
        // Takes the size at the moment of injection: 0 would mean the lists came too early, even
        // if they were filled later.
        seen = lists ? lists->items.size() : 0;
        Note("construct Reader, lists " + std::to_string(seen));
    }
    std::size_t seen = 0;
};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Hello() const = 0;
};
struct Greeter : IGreeter, IDisposable {
    std::string Hello() const override { return "hello"; }
    void Dispose() override { Note("dispose Greeter"); }
};

struct Tagged {
    // The id comes from the caller of Instantiate, while the parameters of Construct come from the
    // container.
    Tagged(int id) : id(id) {}
    void Construct(std::shared_ptr<IGreeter> g, Ref<Reader> r) {
        greeter = g;
        reader = r;
    }
    int id;
    std::shared_ptr<IGreeter> greeter;
    Ref<Reader> reader;
};

struct TextSignal : Signal<std::string> {};

// A component already in a scene when its context is built.
struct SceneUser : Component, IInjectable {
    // Called here, *this has the static type SceneUser, so Inject is handed the type that declares
    // Construct rather than a base.
    void InjectFrom(Container& c) override { c.Inject(*this); }
    void Construct(std::shared_ptr<IGreeter> g, std::shared_ptr<TextSignal> s) {
        greeting = g ? g->Hello() : "none";
        signal = s;
    }
    std::string greeting;
    std::shared_ptr<TextSignal> signal;
};

struct GameInstaller : Installer {
    void InstallBindings(Container& c) override {
        c.BindComponent<Reader>(Owner());  // needs Lists, bound after it
        c.BindSingle<Lists>();
        // Two values of one type do not replace each other; both reach Lists, in this order.
        c.BindValue<std::string>("first");
        c.BindValue<std::string>("second");
        c.BindSingleAs<IGreeter, Greeter>();
        c.DisposeWithContext<IGreeter>();
        c.DeclareSignal<TextSignal>();
    }
};

struct PanelInstaller : Installer {
    // Left empty so that whatever PanelUser receives must come from the context of another scene.
    void InstallBindings(Container&) override {}
};

class ContainerTest : public Testing::EngineFixture {
protected:
    ContainerTest() {
        g_trace = &trace;
        scenes.AddScene("Game", [](Scene&) {
            auto* root = SceneObject::Create("Context");
            auto* installer = root->AddComponent<GameInstaller>();
            root->AddComponent<InjectionContext>()->AddInstaller(installer);
            SceneObject::Create("User")->AddComponent<SceneUser>();
        });
        scenes.AddScene("Panel", [](Scene&) {
            auto* root = SceneObject::Create("PanelContext");
            root->AddComponent<InjectionContext>()->AddInstaller(root->AddComponent<PanelInstaller>());
            SceneObject::Create("PanelUser")->AddComponent<SceneUser>();
        });
    }
    // Runs before the members and the base are destroyed, so objects disposed of during teardown
    // no longer write to the trace.
    ~ContainerTest() override { g_trace = nullptr; }

    InjectionContext* ContextOf(const std::string& object) {
        auto* o = runtime->FindObject(object);
        return o ? o->GetComponent<InjectionContext>() : nullptr;
    }

    std::vector<std::string> trace;
    // Declared after trace, so it is destroyed first. The runtime comes from the base class, which
    // is constructed before this member.
    SceneManager scenes{*runtime};
};

TEST_F(ContainerTest, EagerBindingsAreMadeAfterWhatTheyNeedAndValuesArriveInBindingOrder) {
    scenes.LoadScene("Game");
    Frames(2);
    auto* context = ContextOf("Context");
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->Built());
    // Reader is bound first but constructed last, with both strings already in the lists. Greeter
    // writes nothing when it is made, so three entries are the whole trace.
    EXPECT_EQ(trace, (std::vector<std::string>{"make Lists", "construct Lists", "construct Reader, lists 2"}));

    auto c = context->GetContainer();
    EXPECT_EQ(c->Resolve<Lists>()->items, (std::vector<std::string>{"first", "second"}));
    // the component lives on its own object under the installer's
    Ref<Reader> reader = c->ResolveComponent<Reader>();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Owner()->Name(), "Reader");
    EXPECT_EQ(reader->GetTransform().Parent(), &runtime->FindObject("Context")->GetTransform());
    // one instance per binding
    EXPECT_EQ(c->Resolve<IGreeter>(), c->Resolve<IGreeter>());
    // components already in the scene are injected
    EXPECT_EQ(runtime->FindObject("User")->GetComponent<SceneUser>()->greeting, "hello");

    // factories: extra creation arguments plus injected references; a component added through the container
    auto tagged = c->Instantiate<Tagged>(7);
    EXPECT_EQ(tagged->id, 7);
    EXPECT_EQ(tagged->greeter, c->Resolve<IGreeter>());
    EXPECT_EQ(tagged->reader, reader);
    auto* added = c->InstantiateComponent<Reader>(SceneObject::Create("Extra"));
    // A second Reader on another object gets the same filled Lists, hence 2 again.
    EXPECT_EQ(added->seen, 2u);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(ContainerTest, AdditiveSceneResolvesThroughTheLoadedContextAndDisposablesRunWhenTheContextEnds) {
    scenes.LoadScene("Game");
    Frames(2);
    scenes.LoadScene("Panel", LoadSceneMode::Additive);
    Frames(2);
    auto* panelUser = runtime->FindObject("PanelUser")->GetComponent<SceneUser>();
    EXPECT_EQ(panelUser->greeting, "hello");
    // Compares pointers: both scenes share one signal object, so a signal fired in one scene can
    // reach listeners in the other.
    EXPECT_EQ(panelUser->signal, ContextOf("Context")->GetContainer()->Resolve<TextSignal>());

    // Drops the notes from loading, so that only what happens at the end of a context is compared
    // below.
    trace.clear();
    scenes.UnloadSceneAsync("Panel");
    Frames(2);
    EXPECT_TRUE(trace.empty());  // the panel's context registered nothing
    runtime->DestroyImmediate(runtime->FindObject("Context"));
    EXPECT_EQ(trace, (std::vector<std::string>{"dispose Greeter"}));
}

TEST_F(ContainerTest, UnresolvedBindingIsAnErrorNamingTypeAndContext) {
    // Has no bindings at all; the name is given so that the logged error can be checked for it.
    auto c = std::make_shared<Container>("Lonely");
    EXPECT_EQ(c->Resolve<IGreeter>(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "IGreeter")) << log.Dump();
    EXPECT_TRUE(log.Has(LogLevel::Error, "context \"Lonely\"")) << log.Dump();
    // an injection with a missing parameter still runs, with the parameter empty
    auto t = c->Instantiate<Tagged>(1);
    EXPECT_EQ(t->greeter, nullptr);
    EXPECT_FALSE(t->reader);
}

TEST(SignalTest, FiringCallsASnapshotInOrderAndAThrowingHandlerReachesTheFirer) {
    TextSignal s;
    s.Fire("nobody");  // no listeners: nothing happens
    EXPECT_FALSE(s.HasHandler());
    std::vector<std::string> calls;
    s.Listen([&](std::string v) {
        calls.push_back("a " + v);
        s.Listen([&](std::string w) { calls.push_back("late " + w); });
    });
    auto tb = s.Listen([&](std::string v) {
        calls.push_back("b " + v);
        if (v == "boom") throw std::runtime_error("boom");
    });
    s.Listen([&](std::string v) { calls.push_back("c " + v); });
    s.Fire("1");
    EXPECT_EQ(calls, (std::vector<std::string>{"a 1", "b 1", "c 1"}));
    // The three original handlers plus the "late" one that the first handler added while firing.
    EXPECT_EQ(s.HandlerCount(), 4u);

    calls.clear();
    EXPECT_THROW(s.Fire("boom"), std::runtime_error);
    // The first handler ran and added a second "late" before the throw; "c" and the earlier "late"
    // were not reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"a boom", "b boom"}));

    s.Unlisten(tb);
    calls.clear();
    s.Fire("2");
    // Two "late" handlers come from the two earlier firings. The third, added during this one, is
    // not called yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"a 2", "c 2", "late 2", "late 2"}));
}

struct View : Component {};

TEST_F(ContainerTest, ViewPoolShowsSpawnedCopiesAndHidesDespawnedOnes) {
    auto* proto = SceneObject::Create("Row");
    proto->AddComponent<View>();
    // The prototype is hidden, yet a spawned copy must be active, which is checked below.
    proto->SetActive(false);
    auto* list = SceneObject::Create("List");
    ViewPool<View> pool(proto, 2, &list->GetTransform());
    EXPECT_EQ(pool.NumInactive(), 2u);
    View* a = pool.Spawn();
    View* b = pool.Spawn();
    View* c = pool.Spawn();  // beyond the initial size: one more copy
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->Owner()->ActiveSelf());
    EXPECT_EQ(a->GetTransform().Parent(), &list->GetTransform());
    pool.Despawn(b);
    EXPECT_FALSE(b->Owner()->ActiveSelf());
    // Three were spawned and one was returned.
    EXPECT_EQ(pool.NumActive(), 2u);
    // All other copies are in use, so b is the only one that can be handed out without making a
    // new copy.
    EXPECT_EQ(pool.Spawn(), b);  // reused
}

}  // namespace
