// The children-changed report: once per frame and object, after the deferred destroys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Checks when and how often a component learns that its object's direct children changed. The
// watcher counts its reports and notes the child count and frame number at that moment; the
// fixture gives it a parent with three children, A, B and C. A test makes a change, runs a frame
// and reads the notes back. Reports arrive while a frame runs, so a Frame() call has to sit
// between a change and its check.
class ChildrenWatcher : public Component {
public:
    int reports = 0;
    int childCountSeen = -1;
    std::int64_t frameSeen = -1;
    std::function<void(ChildrenWatcher&)> onReport;
    void OnChildrenChanged() override {
        ++reports;
        childCountSeen = GetTransform().ChildCount();
        frameSeen = Runtime::Current().Time().frameCount;
        // The callback may destroy this very component, as one test does, so nothing here reads a
        // member after it.
        if (onReport) onReport(*this);
    }
};

class ChildrenChangedTest : public Testing::EngineFixture {
public:  // the table's cases reach the fixture through a reference
    ChildrenChangedTest() {
        parent = SceneObject::Create("Parent");
        watcher = parent->AddComponent<ChildrenWatcher>();
        for (const char* name : {"A", "B", "C"}) Child(name);
        Frame();
        // Adding A, B and C was itself a change, reported in the frame above, so counting starts
        // afresh here.
        watcher->reports = 0;
    }
    SceneObject* Child(const std::string& name) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&parent->GetTransform(), false);
        return o;
    }
    Transform& At(int i) const { return *parent->GetTransform().GetChild(i); }

    SceneObject* parent = nullptr;
    ChildrenWatcher* watcher = nullptr;
};

TEST_F(ChildrenChangedTest, EachKindOfChangeIsReportedOnceInTheFrameItHappened) {
    struct Case {
        const char* name;
        std::function<void(ChildrenChangedTest&)> change;
        int reports;
        int childCount;
    };
    const std::vector<Case> cases = {
        {"a child added", [](ChildrenChangedTest& t) { t.Child("D"); }, 1, 4},
        {"a child taken out", [](ChildrenChangedTest& t) { t.At(0).SetParent(nullptr); }, 1, 2},
        {"a child moved to another place", [](ChildrenChangedTest& t) { t.At(0).SetAsLastSibling(); }, 1, 3},
        {"a child set to the place it holds", [](ChildrenChangedTest& t) { t.At(1).SetSiblingIndex(1); }, 0, 3},
        {"an object elsewhere destroyed",
         [](ChildrenChangedTest&) { Runtime::Current().Destroy(SceneObject::Create("X")); }, 0, 3},
        {"a child destroyed at the end of the frame",
         [](ChildrenChangedTest& t) { Runtime::Current().Destroy(t.At(2).Owner()); }, 1, 2},
        {"a child destroyed at once",
         [](ChildrenChangedTest& t) { Runtime::Current().DestroyImmediate(t.At(2).Owner()); }, 1, 2},
        {"a copy made under the object",
         [](ChildrenChangedTest& t) { Runtime::Current().Instantiate(*t.At(0).Owner(), &t.parent->GetTransform()); }, 1,
         4},
        {"three changes in one frame",
         [](ChildrenChangedTest& t) {
             // A, B, C plus D makes four. Moving A to the end gives B, C, D, A, so At(1) is C. Its
             // destroy is only queued, and the single report comes after it has happened and sees
             // B, D, A, hence 3.
             t.Child("D");
             t.At(0).SetAsLastSibling();
             Runtime::Current().Destroy(t.At(1).Owner());
         },
         1, 3},
        {"a grandchild added (not a child of the object)",
         [](ChildrenChangedTest& t) { SceneObject::Create("G")->GetTransform().SetParent(&t.At(0), false); }, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own parent, so nothing an earlier case did can shift the indexes or
        // counts of this one.
        parent = SceneObject::Create("Parent");
        watcher = parent->AddComponent<ChildrenWatcher>();
        for (const char* name : {"A", "B", "C"}) Child(name);
        Frame();
        watcher->reports = 0;
        // Read before the change and compared with what the watcher sees during Frame(): the
        // counter goes up only after the report.
        const std::int64_t frame = runtime->Time().frameCount;
        c.change(*this);
        EXPECT_EQ(watcher->reports, 0) << "reported inside the call";
        Frame();
        EXPECT_EQ(watcher->reports, c.reports);
        if (c.reports > 0) {
            EXPECT_EQ(watcher->childCountSeen, c.childCount);
            EXPECT_EQ(watcher->frameSeen, frame);
        }
        Frames(2);
        EXPECT_EQ(watcher->reports, c.reports) << "reported again";
        runtime->DestroyImmediate(parent);
    }
}

TEST_F(ChildrenChangedTest, AChangeMadeByAReportIsReportedInTheNextFrame) {
    watcher->onReport = [this](ChildrenWatcher& w) {
        // The count is raised before the callback runs, so it is 1 during the first report.
        // Without this guard each report would add a child and so cause another report a frame
        // later.
        if (w.reports == 1) Child("FromReport");
    };
    Child("D");
    Frame();
    EXPECT_EQ(watcher->reports, 1);
    EXPECT_EQ(watcher->childCountSeen, 4);
    Frame();
    EXPECT_EQ(watcher->reports, 2);
    EXPECT_EQ(watcher->childCountSeen, 5);
}

TEST_F(ChildrenChangedTest, OnlyActiveAndEnabledComponentsHearIt) {
    auto* second = parent->AddComponent<ChildrenWatcher>();
    second->SetEnabled(false);
    Child("D");
    Frame();
    EXPECT_EQ(watcher->reports, 1);
    EXPECT_EQ(second->reports, 0);

    // E arrives and a whole frame passes while the parent is inactive, so the count stays at 1,
    // from D.
    parent->SetActive(false);
    Child("E");
    Frame();
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(watcher->reports, 1) << "a change while inactive is not held back for later";
}

TEST_F(ChildrenChangedTest, AListenerThatDestroysTheObjectEndsTheReportQuietly) {
    int first = 0, second = 0;
    watcher->onReport = [&](ChildrenWatcher&) {
        ++first;
        runtime->DestroyImmediate(parent);
    };
    // Added after the first watcher, so its turn comes second, when their shared object is already
    // gone.
    parent->AddComponent<ChildrenWatcher>()->onReport = [&](ChildrenWatcher&) { ++second; };
    Child("D");
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "destroyed with the object before its turn";
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

}  // namespace
