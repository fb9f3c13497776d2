// The change list a placement mirror (physics) follows: which watched transforms it reports, and when.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/TransformChangeList.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
class TransformChangeListTest : public Testing::EngineFixture {
protected:
    // Moves the pending reports into a fresh vector, so each call returns only what changed since
    // the call before. A test that wants to check a single change has to take the earlier ones
    // first.
    std::vector<Transform*> Take() {
        std::vector<Transform*> out;
        list.Take(out);
        return out;
    }
    TransformChangeList list;
};
using List = std::vector<Transform*>;
}  // namespace

TEST_F(TransformChangeListTest, ReportsWatchedTransformsMovedByThemselvesOrAParentOncePerTake) {
    auto& root = SceneObject::Create("root")->GetTransform();
    auto& mid = SceneObject::Create("mid")->GetTransform();
    auto& leaf = SceneObject::Create("leaf")->GetTransform();
    auto& other = SceneObject::Create("other")->GetTransform();
    mid.SetParent(&root);
    leaf.SetParent(&mid);
    // Only leaf and other are watched; moves of root and mid can show up only through leaf.
    list.Watch(leaf);
    list.Watch(other);
    EXPECT_TRUE(list.Empty()) << "watching reports nothing by itself";

    root.SetPosition({1, 0, 0});
    root.SetPosition({2, 0, 0});
    mid.SetLocalScale({2, 2, 2});
    EXPECT_EQ(Take(), (List{&leaf})) << "three changes, one report";
    EXPECT_TRUE(Take().empty());

    mid.Rotate({0, 10, 0});  // nothing read since the take: the change must still reach the leaf
    other.SetLocalPosition({0, 1, 0});
    // Vectors compare in order, so leaf has to be reported before other, as it was moved first.
    EXPECT_EQ(Take(), (List{&leaf, &other}));

    leaf.SetParent(&other);
    EXPECT_EQ(Take(), (List{&leaf}));
    // Moved after leaf left its hierarchy, so a report here would mean that the old link is still
    // followed.
    root.SetPosition({3, 0, 0});
    EXPECT_TRUE(Take().empty()) << "no longer below root";
    leaf.SetSiblingIndex(0);
    EXPECT_TRUE(Take().empty()) << "sibling order is no placement";
}

TEST_F(TransformChangeListTest, FreedTransformsAndGoneListsLeaveNothingDangling) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    list.Watch(a->GetTransform());
    list.Watch(b->GetTransform());
    a->GetTransform().SetPosition({1, 0, 0});
    b->GetTransform().SetPosition({1, 0, 0});
    // The destroyed transform still has a report pending. It has to be withdrawn, or Take would
    // hand out a pointer to freed memory.
    runtime->DestroyImmediate(a);
    EXPECT_EQ(Take(), (List{&b->GetTransform()}));
    EXPECT_TRUE(list.Watches(b->GetTransform()));

    // watching from a second list moves the transform there; the list going away stops reports
    auto second = std::make_unique<TransformChangeList>();
    second->Watch(b->GetTransform());
    // A transform is watched by one list at a time, so the first list loses it without being told.
    EXPECT_FALSE(list.Watches(b->GetTransform()));
    b->GetTransform().SetPosition({2, 0, 0});
    EXPECT_TRUE(Take().empty());
    // The transform outlives its list here. The next move must not reach the destroyed list, and
    // it must still take effect, as the last check confirms.
    second.reset();
    b->GetTransform().SetPosition({3, 0, 0});
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(b->GetTransform().Position().x, 3.0f);
}
