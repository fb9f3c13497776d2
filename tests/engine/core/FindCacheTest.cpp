// FindObjectsOfType keeps what it found until something it depends on changes. After each change of
// the table the kept answer must equal a fresh search (forced by marking the structure changed).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;

// Runs a list of changes to objects and marks, and after each one compares the answer a find has
// kept with a fresh search. SubMark derives from Mark, so a find for Mark returns both, and b,
// which has one of each, turns up twice. The steps share one world and work on what earlier steps
// left, so their order matters. Each comparison is made twice, without and with inactive objects.
struct Mark : Component {};
struct SubMark : Mark {};

class FindCache : public Testing::EngineFixture {
protected:
    FindCache() {
        a = SceneObject::Create("a");
        b = SceneObject::Create("b");
        b->GetTransform().SetParent(&a->GetTransform());
        c = SceneObject::Create("c");
        off = SceneObject::Create("off");
        off->SetActive(false);
        for (SceneObject* o : {a, b, c}) o->AddComponent<Mark>();
        b->AddComponent<SubMark>();
        off->AddComponent<Mark>();
    }

    // Returns names rather than pointers, so a list taken before a step can still be compared
    // after the step has destroyed some of the objects.
    std::vector<std::string> Found(bool includeInactive) {
        std::vector<std::string> names;
        for (Mark* m : runtime->FindObjectsOfType<Mark>(includeInactive)) names.push_back(m->Owner()->Name());
        return names;
    }

    SceneObject *a, *b, *c, *off;
};

TEST_F(FindCache, EveryChangeOfWhatAFindSeesIsSeenByTheNextFind) {
    struct Step {
        const char* what;
        std::function<void()> change;
        bool seen = true;  // the step changes what a find returns
    };
    const Step steps[] = {
        {"a new object with a mark", [] { SceneObject::Create("d")->AddComponent<Mark>(); }},
        {"a mark added to an object", [&] { c->AddComponent<SubMark>(); }},
        {"a mark disabled", [&] { a->GetComponent<Mark>()->SetEnabled(false); }},
        {"a mark enabled again", [&] { a->GetComponent<Mark>()->SetEnabled(true); }},
        {"a parent deactivated", [&] { a->SetActive(false); }},
        {"the parent activated again", [&] { a->SetActive(true); }},
        {"moved under an inactive object", [&] { c->GetTransform().SetParent(&off->GetTransform()); }},
        {"moved back to the root", [&] { c->GetTransform().SetParent(nullptr); }},
        {"a copy of a tree", [&] { runtime->Instantiate(*a); }},
        {"kept across loads", [&] { runtime->KeepAcrossLoads(c); }, false},
        {"a mark destroyed at once", [&] { runtime->DestroyImmediate(b->GetComponent<SubMark>()); }},
        {"a mark destroyed at the end of the frame",
         [&] {
             runtime->Destroy(c->GetComponent<Mark>());
             // Destroy only queues the mark, so without this frame the finds after the step would
             // still see it.
             Frame();
         }},
        {"an object destroyed at once", [&] { runtime->DestroyImmediate(b); }},
        {"an object destroyed at the end of the frame",
         [&] {
             // The first step made d and no member points to it, so it is looked up by name.
             runtime->Destroy(runtime->FindObject("d"));
             Frame();
         }},
        {"an inactive object activated", [&] { off->SetActive(true); }},
        {"an object created inside a batch",
         [&] {
             Runtime::Batch batch(*runtime);
             SceneObject::Create("e")->AddComponent<Mark>();
             EXPECT_EQ(Found(false), (runtime->StructureChanged(), Found(false))) << "inside the batch";
         }},
    };
    for (const Step& step : steps) {
        // These two finds also fill the kept answers, so a change that fails to drop them shows up
        // as a stale list below.
        const auto before = Found(false);
        const auto beforeAll = Found(true);
        step.change();
        const auto kept = Found(false);
        const auto keptAll = Found(true);
        runtime->StructureChanged();
        EXPECT_EQ(kept, Found(false)) << step.what;
        EXPECT_EQ(keptAll, Found(true)) << step.what << " (inactive included)";
        // Guards against a step that proves nothing: if neither list changed, a stale answer would
        // pass as well. The step that keeps c across loads is exempt.
        if (step.seen) {
            EXPECT_TRUE(kept != before || keptAll != beforeAll) << step.what << " changed nothing seen";
        }
    }
}

}  // namespace
