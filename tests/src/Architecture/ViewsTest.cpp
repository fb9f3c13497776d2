// Views: panel switching, the tree's injection and initialization order, recursive switching,
// authoring-time collection, and the view registry's controller injection and UI roots.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Common/Exceptions.h"
#include "Architecture/Core/Controller/Controller.h"
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerExtensions.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Architecture/Core/View/UIManager.h"
#include "Architecture/Providers/ResourcesProvider/UIMonoAssetsCollection.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace Architecture::Core::View;
using Architecture::Providers::ResourcesProvider::UIMonoAssetsCollection;

namespace ViewsTest {

class Root : public AppRoot::ApplicationManager {};

std::vector<std::string>* g_journal = nullptr;

// Notes its initialization and every reported state.
template <class Base>
struct Noting : Base {
    std::string tag;
    int initializations = 0;
    void OnCreate() override {
        Base::OnCreate();
        this->OnStateChanged().Add(this, [this](bool s) {
            if (g_journal && !tag.empty()) g_journal->push_back(tag + ":" + (s ? "shown" : "hidden"));
        });
    }

protected:
    void Initialize() override {
        Base::Initialize();
        ++initializations;
    }
};
struct PanelA : Noting<UIController> {};
struct PanelA2 : PanelA {};
struct PanelB : Noting<UIController> {};
struct Group : Noting<UIControllerParent> {};
struct OtherGroup : Noting<UIControllerParent> {};

struct CtrlA : Architecture::Core::Controller::Controller<> {};
struct CtrlB : Architecture::Core::Controller::Controller<> {};
struct AskingView : UIController, IControllerHandler<CtrlA>, IControllerHandler<CtrlB> {};

}  // namespace ViewsTest

using namespace ViewsTest;

class ViewsFixture : public Testing::EngineFixture {
protected:
    ViewsFixture() {
        g_journal = &journal;
        root = Engine::SceneObject::Create("Root")->AddComponent<Root>();
    }
    ~ViewsFixture() override { g_journal = nullptr; }

    template <class T>
    T* Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        auto* o = Engine::SceneObject::Create(name);
        if (parent) o->GetTransform().SetParent(&parent->GetTransform());
        T* view = o->template AddComponent<T>();
        view->Reset();
        return view;
    }
    UIManager& Views() { return *root->UIManager(); }

    std::vector<std::string> journal;
    Root* root = nullptr;
};

TEST_F(ViewsFixture, SetActiveControllerVariants) {
    auto* p = Make<Group>("P");
    auto* a1 = Make<PanelA>("A1", p->Owner());
    auto* b = Make<PanelB>("B", p->Owner());
    auto* a2 = Make<PanelA2>("A2", p->Owner());
    auto* stranger = Make<PanelB>("Stranger");
    p->Reset();
    p->panels = {a1, b, a2};
    auto shown = [&] { return std::vector<bool>{a1->IsActive(), b->IsActive(), a2->IsActive()}; };

    EXPECT_EQ(p->SetActiveController<PanelA>(false), a2) << "the flag does not hide; the last match is returned";
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p->SetActiveController(static_cast<UIController*>(b)), b);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(p->SetActiveController(static_cast<UIController*>(stranger)), nullptr) << "not a panel";
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    p->SetActivePanel(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(p->SetActiveController(static_cast<UIController*>(nullptr)), nullptr);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "none hides every panel";
    EXPECT_EQ(p->SetActiveController(a1->Owner()), a1);
    p->SetActivePanel(false, a2->Owner());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "the named panel takes the state, the others hide";
    EXPECT_THROW(p->SetActivePanel(3), std::out_of_range);

    Engine::Runtime::Current().DestroyImmediate(b->Owner());
    EXPECT_EQ(p->SetActiveController<PanelA>(), a2) << "a destroyed panel is skipped";

    EXPECT_EQ(p->GetController<PanelA>(), a1) << "children were collected in hierarchy order; a subclass matches";
    EXPECT_EQ(p->GetController(typeid(PanelA)), a1);
    EXPECT_EQ(p->GetController(typeid(UIController)), nullptr) << "the type value matches the exact class only";
}

TEST_F(ViewsFixture, TreeInitializesChildrenBeforeParentAndSetsParents) {
    auto* p = Make<Group>("P");
    auto* spacer = Engine::SceneObject::Create("Spacer");
    spacer->GetTransform().SetParent(&p->Owner()->GetTransform());
    auto* c1 = Make<PanelA>("C1", spacer);  // found through an object without a view
    auto* c2 = Make<Group>("C2", p->Owner());
    auto* nested = Make<PanelB>("Nested", c2->Owner());  // below a view: C2's child, not P's
    p->Reset();
    ASSERT_EQ(p->Children().size(), 2u);
    EXPECT_EQ(p->Children()[0].Get(), c1);
    EXPECT_EQ(p->Children()[1].Get(), c2);
    ASSERT_EQ(c2->Children().size(), 1u);
    EXPECT_EQ(c2->Children()[0].Get(), nested);

    p->tag = "parent";
    c1->tag = "child1";
    c2->tag = "child2";
    nested->tag = "nested";
    journal.clear();
    Views().InitializeView(p);
    EXPECT_EQ(journal, (std::vector<std::string>{"child1:shown", "nested:shown", "child2:shown", "parent:shown"}));
    EXPECT_EQ(p->Parent(), nullptr) << "a root given itself keeps no parent";
    EXPECT_EQ(c1->Parent(), p);
    EXPECT_EQ(c2->Parent(), p);
    EXPECT_EQ(nested->Parent(), c2);

    auto* loose = Make<PanelA>("Loose");
    Views().InitializeView(loose);
    EXPECT_EQ(loose->Parent(), nullptr);
    Views().InitializeView(loose, c2);
    EXPECT_EQ(loose->Parent(), c2);
}

TEST_F(ViewsFixture, HidingAnotherPanelObjectRaisesNoStateChange) {
    auto* v = Make<PanelA>("V");
    auto* target = Engine::SceneObject::Create("Target");
    target->GetTransform().SetParent(&v->Owner()->GetTransform());
    v->panel = target;
    v->tag = "v";
    std::vector<std::pair<UIController*, bool>> activations;
    auto token = UIController::OnActivateHandler.Add([&](UIController* c, bool s) { activations.emplace_back(c, s); });
    journal.clear();
    v->Disable();
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_TRUE(v->Owner()->ActiveSelf());
    EXPECT_FALSE(v->IsActive());
    EXPECT_TRUE(journal.empty());
    v->Owner()->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"v:hidden"}));
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].first, v);
    UIController::OnActivateHandler.Remove(token);
}

TEST_F(ViewsFixture, RecursiveSwitchingAlongTheParents) {
    auto* r = Make<Group>("R");
    auto* m = Make<OtherGroup>("M", r->Owner());
    auto* x = Make<PanelA>("X", r->Owner());
    auto* leaf = Make<PanelB>("Leaf", m->Owner());
    auto* other = Make<PanelA>("Other", m->Owner());
    r->Reset();
    r->panels = {m, x};
    m->panels = {leaf, other};
    Views().InitializeView(r);
    m->Disable();
    leaf->Disable();

    EXPECT_EQ(r->SetActiveControllerRecursive<PanelB>(), leaf);
    EXPECT_TRUE(m->IsActive()) << "the ancestors are shown";
    EXPECT_FALSE(leaf->Owner()->ActiveSelf()) << "the found view itself is not";
    EXPECT_TRUE(x->IsActive() && other->Owner()->ActiveSelf()) << "no sibling is hidden";

    r->SetActiveControllerRecursive(typeid(PanelB));
    EXPECT_TRUE(leaf->IsActive());
    EXPECT_FALSE(other->Owner()->ActiveSelf());
    EXPECT_FALSE(x->Owner()->ActiveSelf()) << "each level switches to the branch of the view";
    EXPECT_TRUE(m->IsActive());

    r->SetActiveControllerRecursive(typeid(AskingView));  // none in the tree: nothing happens
    EXPECT_EQ(r->SetActiveControllerRecursive<AskingView>(), nullptr);

    m->Disable();
    r->Disable();
    Extensions::Scripts::UI::SetActiveWithParents(leaf);
    EXPECT_TRUE(leaf->IsActive() && m->Owner()->ActiveSelf() && r->Owner()->ActiveSelf());
    EXPECT_EQ(Extensions::Scripts::UI::GetParentRoot(m), r);
}

TEST_F(ViewsFixture, ControllersAreInjectedThroughTheTreeAndMissingOnesLogged) {
    auto a = std::make_shared<CtrlA>();  // registered with the root's controller registry
    auto* p = Make<Group>("P");
    auto* asking = Make<AskingView>("Asking", p->Owner());
    p->Reset();
    Views().InitializeView(p);
    EXPECT_EQ(asking->IControllerHandler<CtrlA>::Controller(), a.get());
    EXPECT_EQ(asking->IControllerHandler<CtrlB>::Controller(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Controller Missing for AskingView"), 1);

    {
        auto b = std::make_shared<CtrlB>();
        Views().InitializeView(asking);
        EXPECT_EQ(asking->IControllerHandler<CtrlB>::Controller(), b.get());
        auto second = std::make_shared<CtrlB>();
        EXPECT_THROW(Views().InitializeView(asking), Architecture::InvalidOperationException);
    }

    p->children.emplace_back(nullptr);
    Views().InitializeView(p);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "have null uiController!"), 1);
    EXPECT_EQ(asking->IControllerHandler<CtrlA>::Controller(), a.get()) << "the other entries are still prepared";
}

TEST_F(ViewsFixture, UIRootCollectionsPrepareTheirTrees) {
    auto addCollection = [&](UIControllerParent* rootView) {
        auto* o = Engine::SceneObject::Create("UI");
        o->SetActive(false);
        auto* c = o->AddComponent<UIMonoAssetsCollection>();
        c->_root = rootView;
        o->SetActive(true);  // creation hook: the collection registers
        return c;
    };
    auto* first = Make<Group>("First");
    auto* child = Make<PanelA>("Child", first->Owner());
    first->Reset();
    auto* second = Make<OtherGroup>("Second");
    addCollection(first);
    addCollection(second);
    EXPECT_EQ(Views().Root(), first);
    EXPECT_EQ(Views().LastRoot(), second);
    EXPECT_EQ(Views().Roots().size(), 2u);
    EXPECT_EQ(child->Parent(), first);
    EXPECT_EQ(child->initializations, 1);
    EXPECT_EQ(second->initializations, 1);

    Engine::Runtime::Current().DestroyImmediate(first->Owner());
    auto* third = Make<Group>("Third");
    addCollection(third);
    EXPECT_EQ(Views().Root(), third) << "a destroyed first root is replaced";
}
