// The module family: the look-up rules of the six list classes side by side, binding in either order,
// the owner warnings, and the plain-object modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Modularity/AbstractMonoModule.h"
#include "CommonCode/Patterns/Modularity/ComponentsManager.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "CommonCode/Patterns/Modularity/LogicList.h"
#include "CommonCode/Patterns/Modularity/Module.h"
#include "CommonCode/Patterns/Modularity/ModuleList.h"
#include "CommonCode/Patterns/Modularity/MonoList.h"
#include "CommonCode/Patterns/Modularity/MonoListManagerModule.h"
#include "CommonCode/Patterns/Modularity/MonoListModule.h"
#include "CommonCode/Patterns/Modularity/SimpleBehaviourListModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

using namespace Patterns::Modularity;

namespace {

// Records every owner it is initialized with (none included).
class Probe : public SerializableMonoModule {
public:
    // In call order; a null entry stands for a call without an owner. Tests clear the list to
    // watch a single step.
    std::vector<Engine::Component*> inits;
    void Initialize(Engine::Component* owner) override {
        // Recorded before the base class acts, so the call is kept whatever the base does with the
        // owner.
        inits.push_back(owner);
        SerializableMonoModule::Initialize(owner);
    }
    // True if the host was ever passed in, even when a later call had another owner or none. To
    // see an unbinding, look at the last entry instead.
    bool BoundTo(const Engine::Component* host) const {
        return std::find(inits.begin(), inits.end(), host) != inits.end();
    }
};
// Lets the tests tell an is-a look-up, which finds it when asked for Probe, from an exact one,
// which does not.
class DerivedProbe : public Probe {};

class PlainList : public MonoListModule<SerializableMonoModule> {};
// The three hooks do nothing, so the row for this class shows what the base does by itself: Create
// and Find hand on the null, and Destroy leaves the module listed and alive.
class ManagerList : public MonoListManagerModule<SerializableMonoModule> {
protected:
    Engine::Component* CreateModule(const ModuleType&) override { return nullptr; }
    Engine::Component* FindModule(const ModuleType&) override { return nullptr; }
    void DestroyModule(const ModuleType&) override {}
};
class SimpleHost : public SimpleBehaviourListModule<SerializableMonoModule, Engine::Component> {};
class LogicHost : public LogicComponentManager<SerializableMonoModule, Engine::Component> {};
class PlainMonoList : public MonoList<SerializableMonoModule> {};
class BindingList : public LogicList<SerializableMonoModule> {};

class TestHost : public ComponentsManager {};
class TestLogic : public LogicComponent<TestHost> {};

// One host class behind a common face; what a class does not offer reads as absent.
struct HostFace {
    // A std::function that was never set tests as false, which is how the test sees that a class
    // lacks the operation.
    std::function<void(Probe*)> add, remove;
    std::function<bool(Probe*)> listed;
    std::function<Probe*()> get, create, find;
    std::function<void()> destroy;
    Engine::Component* self = nullptr;
};

template <class H>
HostFace FaceOf(Engine::SceneObject* object) {
    // The lambdas below hold this raw pointer, so a face can be used only as long as its host
    // component exists.
    H* h = object->AddComponent<H>();
    HostFace f;
    f.self = h;
    f.add = [h](Probe* p) { h->AddModule(p); };
    f.remove = [h](Probe* p) { h->RemoveModule(p); };
    f.listed = [h](Probe* p) {
        // The list is taken into a local first, so that begin and end belong to the same
        // container.
        auto m = h->Modules();
        return std::find(m.begin(), m.end(), p) != m.end();
    };
    // The check is made at compile time for each H, and the branch is dropped where Get is
    // missing. That lets one template serve classes with different interfaces.
    if constexpr (requires { h->template Get<Probe>(); }) f.get = [h] { return h->template Get<Probe>(); };
    // Only Create is checked; Find and Destroy are taken to come with it. A host class with Create
    // but without one of the others would not compile here.
    if constexpr (requires { h->template Create<Probe>(); }) {
        f.create = [h] { return h->template Create<Probe>(); };
        f.find = [h] { return h->template Find<Probe>(); };
        f.destroy = [h] { h->template Destroy<Probe>(); };
    }
    return f;
}

// What a call gives: Absent, the class has no such function; None, it returns null; Unbound, it
// returns a module that was not initialized with the host; Bound, it returns one that was.
enum class Made { Absent, None, Unbound, Bound };

struct LookupCase {
    const char* name;
    HostFace (*make)(Engine::SceneObject*);
    // Does double duty: it also says whether the class has Get at all, as the test compares it
    // with the presence of the function.
    bool getIsA;
    Made create;
    Made find;
    // Checked only for classes that offer Destroy; in the rows marked Absent it has no effect.
    bool destroys;
    bool addBinds;
    bool removeUnbinds;
};

class ModulesTest : public Testing::EngineFixture {};

TEST_F(ModulesTest, LookupRulesOfTheListClasses) {
    // A new list class gets a row here and a small concrete subclass above. The columns follow
    // LookupCase: Get, Create, Find, Destroy, binding on add, unbinding on remove.
    const LookupCase cases[] = {
        {"MonoListModule", &FaceOf<PlainList>, false, Made::Absent, Made::Absent, false, false, false},
        {"MonoListManagerModule", &FaceOf<ManagerList>, true, Made::None, Made::None, false, false, false},
        {"SimpleBehaviourListModule", &FaceOf<SimpleHost>, true, Made::Unbound, Made::Unbound, true, false, false},
        {"LogicComponentManager", &FaceOf<LogicHost>, true, Made::Bound, Made::Bound, true, true, true},
        {"MonoList", &FaceOf<PlainMonoList>, true, Made::Absent, Made::Absent, false, false, false},
        {"LogicList", &FaceOf<BindingList>, true, Made::Bound, Made::Bound, true, true, true},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A host whose active child carries a probe.
        auto fresh = [&](HostFace& face, Probe*& onChild) {
            auto* root = Engine::SceneObject::Create(std::string(c.name));
            face = c.make(root);
            onChild = Engine::CreateChild(*root, "Child")->AddComponent<Probe>();
        };
        HostFace face;
        Probe* onChild = nullptr;
        fresh(face, onChild);

        // Sits on the host's own object, whereas onChild sits one level below. Create can reach
        // both, and the next checks show which one it prefers.
        auto* listed = face.self->Owner()->AddComponent<DerivedProbe>();
        face.add(listed);
        face.add(listed);
        EXPECT_TRUE(face.listed(listed));
        // Listing and binding are separate: every class lists the module, but only those with
        // addBinds also initialize it with the host.
        EXPECT_EQ(listed->BoundTo(face.self), c.addBinds);
        EXPECT_EQ(face.get != nullptr, c.getIsA);
        if (face.get) {
            EXPECT_EQ(face.get(), listed) << "a derived module answers Get";
        }

        if (c.create == Made::Absent) {
            EXPECT_FALSE(face.create);
        } else {
            ASSERT_TRUE(face.create);
            Probe* made = face.create();
            if (c.create == Made::None) {
                EXPECT_EQ(made, nullptr);
            } else {
                EXPECT_EQ(made, listed) << "the host's own object comes first";
                // The first host has a probe on its own object, which hides the child. A new host
                // without one lets the search go on to the child.
                fresh(face, onChild);
                EXPECT_EQ(face.create(), onChild) << "then its active children";
                EXPECT_EQ(onChild->BoundTo(face.self), c.create == Made::Bound);
                // Create hands out an existing module and may bind it, but does not list it; that
                // takes a separate add.
                EXPECT_FALSE(face.listed(onChild));
            }
            // Another new host, because Create may have bound the child of the last one, and then
            // the binding could not be credited to Find.
            fresh(face, onChild);
            Probe* found = face.find();
            EXPECT_EQ(found, c.find == Made::None ? nullptr : onChild);
            if (found) {
                EXPECT_EQ(onChild->BoundTo(face.self), c.find == Made::Bound);
                EXPECT_FALSE(face.listed(onChild));
            }
        }

        fresh(face, onChild);
        face.add(onChild);
        // Forgets the owner recorded by the add, so that whatever is in the list afterwards came
        // from the removal.
        onChild->inits.clear();
        face.remove(onChild);
        EXPECT_FALSE(face.listed(onChild));
        // Unbinding shows as a last Initialize call with null. An empty list means that the
        // removal did not touch the module, so it is checked before back is called.
        EXPECT_EQ(!onChild->inits.empty() && onChild->inits.back() == nullptr, c.removeUnbinds);

        if (face.destroy) {
            // The module was just removed, and Destroy works on listed modules, so it has to be
            // added again.
            face.add(onChild);
            face.destroy();
            EXPECT_EQ(face.listed(onChild), !c.destroys);
            // Reads null once the module is destroyed, whereas the raw pointer would dangle after
            // the frame.
            Engine::Ref<Probe> held = onChild;
            Frame();
            EXPECT_EQ(held == nullptr, c.destroys) << "destroyed at the end of the frame, even on a child";
        }
    }
}

TEST_F(ModulesTest, AHostListsItselfAndHasModuleIsExact) {
    auto* object = Engine::SceneObject::Create("Host");
    // Added before the host, so the host has to pick it up from the object when it is created
    // itself.
    auto* probe = object->AddComponent<DerivedProbe>();
    auto* host = object->AddComponent<TestHost>();

    // The host is a module too and lists itself, in the order of the components on the object: the
    // probe first because it was added first.
    EXPECT_EQ(host->Modules(), (std::vector<SerializableMonoModule*>{probe, host}));
    EXPECT_EQ(host->Get<ComponentsManager>(), host);
    EXPECT_TRUE(host->HasModule(typeid(TestHost)));
    EXPECT_TRUE(host->HasModule(typeid(DerivedProbe)));
    EXPECT_FALSE(host->HasModule(typeid(Probe))) << "exact class only";
    EXPECT_EQ(host->Get<Probe>(), probe) << "while Get is is-a";
    EXPECT_TRUE(probe->BoundTo(host));
    EXPECT_FALSE(host->Entity()) << "the add does not bind a host to itself";
}

TEST_F(ModulesTest, ModuleFirstAndHostFirstGiveTheSameListAndOwners) {
    for (bool moduleFirst : {true, false}) {
        SCOPED_TRACE(moduleFirst ? "module first" : "host first");
        // A new object for each pass, so the two orders do not influence each other.
        auto* object = Engine::SceneObject::Create("Host");
        TestLogic* logic = nullptr;
        TestHost* host = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);  // both created when it closes, in creation order
            if (moduleFirst) logic = object->AddComponent<TestLogic>();
            host = object->AddComponent<TestHost>();
            if (!moduleFirst) logic = object->AddComponent<TestLogic>();
        }
        // Taken from the object instead of written out, since the order differs: logic then host
        // in the first pass, host then logic in the second. The list has to match the component
        // order in both.
        std::vector<SerializableMonoModule*> expected;
        for (auto* m : object->GetComponents<SerializableMonoModule>()) expected.push_back(m);
        EXPECT_EQ(host->Modules(), expected);
        // The owner is the same in both passes, so a module need not be added after its host to be
        // bound.
        EXPECT_EQ(logic->Entity(), host);
    }
}

TEST_F(ModulesTest, FirstOrCreateTwiceListsOneModule) {
    auto* host = Engine::SceneObject::Create("Host")->AddComponent<TestHost>();
    Probe* first = host->FirstOrCreate<Probe>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(host->FirstOrCreate<Probe>(), first);
    // This host already lists itself, so the new module comes second; the repeated call adds no
    // third entry.
    EXPECT_EQ(host->Modules(), (std::vector<SerializableMonoModule*>{host, first}));
    EXPECT_TRUE(first->BoundTo(host));

    auto* list = Engine::SceneObject::Create("List")->AddComponent<BindingList>();
    // The predicate rejects everything. If it were consulted, the second call would create another
    // module; instead it gets the listed one back.
    Probe* item = list->FirstOrCreate<Probe>([](Probe*) { return false; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(list->FirstOrCreate<Probe>([](Probe*) { return false; }), item) << "the predicate is not consulted";
    // Unlike the TestHost above, this list holds no entry for itself.
    EXPECT_EQ(list->Modules(), (std::vector<SerializableMonoModule*>{item}));
    EXPECT_TRUE(item->BoundTo(list));
}

TEST_F(ModulesTest, CreateFindsOnlyActiveChildren) {
    auto* root = Engine::SceneObject::Create("Host");
    auto* host = root->AddComponent<TestHost>();
    auto* child = Engine::CreateChild(*root, "Inactive");
    auto* hidden = child->AddComponent<Probe>();
    // Deactivated before the search, so the probe on it is passed over. Find then gives null, and
    // Create falls back to a new component on the host's own object.
    child->SetActive(false);

    EXPECT_EQ(host->Find<Probe>(), nullptr);
    Probe* made = host->Create<Probe>();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, hidden);
    EXPECT_EQ(made->Owner(), root);
    EXPECT_TRUE(made->BoundTo(host));
    EXPECT_FALSE(host->Get<Probe>()) << "created, not listed";
}

TEST_F(ModulesTest, InitializeModulesReplacesTheListWithoutBinding) {
    auto* object = Engine::SceneObject::Create("Host");
    auto* host = object->AddComponent<TestHost>();
    auto* a = object->AddComponent<Probe>();
    auto* b = object->AddComponent<Probe>();
    // The probes joined an object that already had a host, so earlier calls may be on record;
    // clearing leaves only what InitializeModules does.
    a->inits.clear();
    b->inits.clear();
    host->InitializeModules({b, a});
    // The given order is kept and the host's own entry is gone: the call replaces the whole list
    // and does not put the host back.
    EXPECT_EQ(host->Modules(), (std::vector<SerializableMonoModule*>{b, a}));
    EXPECT_TRUE(a->inits.empty());
    EXPECT_TRUE(b->inits.empty());
}

TEST_F(ModulesTest, ARemovedModuleKeepsItsFormerHost) {
    auto* object = Engine::SceneObject::Create("Host");
    auto* host = object->AddComponent<TestHost>();
    auto* logic = object->AddComponent<TestLogic>();
    ASSERT_EQ(logic->Entity(), host);
    host->RemoveModule(logic);
    EXPECT_FALSE(host->HasModule(typeid(TestLogic)));
    // The binding outlives the listing, so a set Entity does not tell whether the host still lists
    // the module. Ask the host for that.
    EXPECT_EQ(logic->Entity(), host);
}

TEST_F(ModulesTest, DestroyWithNothingListedDoesNothing) {
    auto* object = Engine::SceneObject::Create("Host");
    auto* host = object->AddComponent<TestHost>();
    // A child like this is found by Create in the look-up test above. Destroy goes by the list
    // alone, so it must leave this one untouched.
    auto* unlisted = Engine::CreateChild(*object, "Child")->AddComponent<Probe>();
    host->Destroy<Probe>();
    // Destruction waits for the end of the frame, so a check before it could not fail.
    Frame();
    EXPECT_TRUE(Engine::Exists(unlisted));
}

// Owners of the wrong kind: a warning, and the binding stays as it was.
class CorpseLike : public AbstractMonoModule<TestHost> {};
class TypedHost : public LogicComponentManager<SerializableMonoModule, TestHost> {};
class TypedSimpleHost : public SimpleBehaviourListModule<SerializableMonoModule, TestHost> {};

TEST_F(ModulesTest, AnOwnerOfTheWrongKindIsWarnedAboutAndIgnored) {
    auto* object = Engine::SceneObject::Create("Owner");
    auto* rightOwner = object->AddComponent<TestHost>();
    auto* wrongOwner = object->AddComponent<Probe>();

    struct Case {
        const char* name;
        SerializableMonoModule* module;
        std::function<Engine::Component*()> entity;
        Engine::Component* owner;
        std::string warning;  // empty: none
    };
    auto* corpse = Engine::SceneObject::Create("Corpse")->AddComponent<CorpseLike>();
    auto* typed = Engine::SceneObject::Create("Typed")->AddComponent<TypedHost>();
    auto* simple = Engine::SceneObject::Create("Simple")->AddComponent<TypedSimpleHost>();
    // All three start with a valid owner; only then can the cases show that a refused call leaves
    // the old binding in place.
    corpse->Initialize(rightOwner);
    typed->Initialize(rightOwner);
    simple->Initialize(rightOwner);
    log.Clear();
    // The cases share the three modules, which works because each refused call leaves rightOwner
    // bound for the next one. The typed host differs in one point: it takes a missing owner
    // without a warning, and still keeps the old one.
    const Case cases[] = {
        {"corpse, wrong", corpse, [&] { return corpse->Entity(); }, wrongOwner, "Wrong initialization type. "},
        {"corpse, none", corpse, [&] { return corpse->Entity(); }, nullptr, "Wrong initialization type. "},
        {"simple, wrong", simple, [&] { return simple->Entity(); }, wrongOwner,
         "Wrong Initialize Type " + wrongOwner->ToString()},
        {"simple, none", simple, [&] { return simple->Entity(); }, nullptr, "Wrong Initialize Type "},
        {"typed, wrong", typed, [&] { return typed->Entity(); }, wrongOwner,
         "Initialized With Probe But Expected TestHost"},
        {"typed, none", typed, [&] { return typed->Entity(); }, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that exactly one warning, or none at all, can be asked for.
        log.Clear();
        c.module->Initialize(c.owner);
        EXPECT_EQ(c.entity(), rightOwner);
        if (c.warning.empty()) {
            EXPECT_EQ(log.Messages().size(), 0u) << log.Dump();
        } else {
            ASSERT_EQ(log.At(Engine::LogLevel::Warning).size(), 1u) << log.Dump();
            EXPECT_EQ(log.At(Engine::LogLevel::Warning)[0].text, c.warning);
        }
    }
}

class Marker : public Engine::Component {};
class MarkerModule : public AbstractMonoModule<Marker> {};

TEST_F(ModulesTest, AnAbstractMonoModuleLooksItsOwnerUpOnce) {
    auto* object = Engine::SceneObject::Create("Late");
    auto* module = object->AddComponent<MarkerModule>();
    EXPECT_EQ(module->Entity(), nullptr);
    object->AddComponent<Marker>();
    // The first look-up found nothing and that result is kept, even though a Marker is on the
    // object now. The owner has to be there before the module looks for it, as in the second half.
    EXPECT_EQ(module->Entity(), nullptr) << "a failed lookup is not retried";

    auto* other = Engine::SceneObject::Create("Early");
    auto* marker = other->AddComponent<Marker>();
    EXPECT_EQ(other->AddComponent<MarkerModule>()->Entity(), marker);
}

struct Record {
    int value = 0;
};
class RecordModule : public Module<Record> {
public:
    // The base gets the shared pointer but keeps only a weak hold on it, so the caller must keep
    // the record alive for as long as Entity is needed.
    explicit RecordModule(std::shared_ptr<Record> owner) : Module<Record>(owner) {}
};
class RecordModules : public ModuleList<Record, RecordModule> {};

TEST_F(ModulesTest, PlainModulesKeepTheirOwnerWeaklyAndListDuplicates) {
    auto record = std::make_shared<Record>();
    auto module = std::make_shared<RecordModule>(record);
    EXPECT_EQ(module->Entity(), record.get());

    RecordModules list;
    list.AddModule(module);
    // These plain lists do not filter duplicates: two adds give two entries, and one removal takes
    // away one of them.
    list.AddModule(module);
    EXPECT_EQ(list.Modules().size(), 2u);
    list.RemoveModule(module);
    EXPECT_EQ(list.Modules().size(), 1u);
    list.InitializeModules({});
    EXPECT_TRUE(list.Modules().empty());

    // Drops the only strong reference. Entity then gives null instead of a dangling pointer, so
    // callers have to check it.
    record.reset();
    EXPECT_EQ(module->Entity(), nullptr);
}

}  // namespace
