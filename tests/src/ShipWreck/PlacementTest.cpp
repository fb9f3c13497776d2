// Random placement of wrecks around a generator, with scripted draws: attempts, chance, the extra
// turn, the overlap moves and their trigger rules, and the disc of the radius.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "WreckWorld.h"
#include "engine/math/Vector2.h"

namespace {

using namespace WreckTests;

// The unit draws that make InsideUnitSphere give (x, 0, z); the order its three draws are taken in
// is the compiler's, so it is asked once.
std::vector<float> Point(float x, float z) {
    // A draw u becomes 2u - 1, so 0.25 gives -0.5 and 0.75 gives 0.5; a negative x means that x
    // took the first draw. The probe sets and clears the random script, so Point must be called
    // before a test installs its own.
    static const bool xFirst = [] {
        Engine::Random::Script({0.25f, 0.5f, 0.75f});
        const bool first = Engine::Random::InsideUnitSphere().x < 0.0f;
        Engine::Random::ClearScript();
        return first;
    }();
    // The inverse of 2u - 1: x = -0.5 needs the draw 0.25. The middle draw of 0.5 keeps the height
    // at 0.
    const float ux = (x + 1.0f) / 2.0f, uz = (z + 1.0f) / 2.0f;
    return xFirst ? std::vector<float>{ux, 0.5f, uz} : std::vector<float>{uz, 0.5f, ux};
}

// Keeps the parts in the order given, which is the order in which the generator will consume the
// draws.
std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

enum class Blocker { None, Trigger, Solid };

struct PlacementCase {
    const char* name;
    float count;
    float chance;
    // For each attempt: the chance draw, then three draws for the point, then one for the extra
    // turn, then three more for each move away from an overlap. An attempt that fails its chance
    // uses only the first.
    std::vector<float> draws;
    Blocker blocker;
    int placed;
    // Empty when nothing is placed, and then no position is checked.
    std::optional<Engine::Vector2> last;  // x, z of the last placed wreck
    float yaw;                            // of every placed wreck
};

class Placement : public WreckWorld {};

TEST_F(Placement, ScriptedDrawsPlaceWhatTheAttemptsChanceAndOverlapsGive) {
    // Ten different points, so the final position tells which move was the last. The tenth is
    // (0.5, -0.5), and with radius 40 that is 20 to each side of (100, 50), giving (120, 30).
    std::vector<float> tenMoves;
    for (int i = 1; i <= 10; ++i) {
        const auto p = Point(0.05f * static_cast<float>(i), -0.05f * static_cast<float>(i));
        tenMoves.insert(tenMoves.end(), p.begin(), p.end());
    }
    // The generator stands at (100, 0, 50) with radius 40 and base rotation (0, 90, 0).
    const std::vector<PlacementCase> cases = {
        {"count 2.5 gives three attempts, chance 1 places at each; the own box is no overlap", 2.5f, 1.0f,
         Join({{0.99f},
               Point(-0.5f, -0.5f),
               {0.25f},
               {0.0f},
               Point(0.5f, -0.5f),
               {0.25f},
               {0.5f},
               Point(0.0f, 0.5f),
               {0.25f}}),
         Blocker::None, 3, Engine::Vector2(100.0f, 70.0f), 180.0f},
        {"chance 0 places at no attempt", 3.0f, 0.0f, {0.0f, 0.0f, 0.0f}, Blocker::None, 0, std::nullopt, 0.0f},
        {"a draw equal to the chance places nothing", 3.0f, 0.5f,
         Join({{0.5f, 0.2f}, Point(0.0f, 0.0f), {0.0f}, {0.7f}}), Blocker::None, 1, Engine::Vector2(100.0f, 50.0f),
         90.0f},
        {"a trigger is an overlap for the first test only", 1.0f, 1.0f,
         Join({{0.0f}, Point(0.5f, 0.5f), {0.0f}, Point(-0.5f, -0.5f)}), Blocker::Trigger, 1,
         Engine::Vector2(80.0f, 30.0f), 90.0f},
        {"still overlapping after 10 moves it stays at the 10th point", 1.0f, 1.0f,
         Join({{0.0f}, Point(0.0f, 0.0f), {0.0f}, tenMoves}), Blocker::Solid, 1, Engine::Vector2(120.0f, 30.0f), 90.0f},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* block = nullptr;
        if (c.blocker != Blocker::None) {
            block = Engine::SceneObject::Create("Block");
            block->GetTransform().SetPosition(Vector3(100.0f, 0.0f, 50.0f));
            auto* box = block->AddComponent<Engine::BoxCollider>();
            // Reaches 100 units each way from the generator, well beyond the radius of 40, so no
            // move can leave the block.
            box->SetSize(Vector3(200.0f, 10.0f, 200.0f));
            // A solid block overlaps at each test and uses up all ten moves. A trigger counts only
            // in the first test, so the wreck moves once, to (-0.5, -0.5), and stays at (80, 30).
            box->SetIsTrigger(c.blocker == Blocker::Trigger);
        }
        WreckData data = Data(debris, c.count, c.chance);
        data.rotation = Vector3(0.0f, 90.0f, 0.0f);
        ShipWreckGenerator* generator = Generator("Spot", Vector3(100.0f, 0.0f, 50.0f), 7, {data});
        // In the first case the last point (0, 0.5) scales to (0, 20) and lands at (100, 70), and
        // the turn draw of 0.25 adds 90 degrees to the base 90, giving 180.
        Engine::Random::Script(c.draws);
        generator->Spawn();
        Engine::Random::ClearScript();

        // Stops the test on a wrong count, because back() below needs at least one wreck whenever
        // a position is expected.
        ASSERT_EQ(generator->PlacedCount(), c.placed);
        for (const auto& ref : generator->spawned) {
            Engine::SceneObject* wreck = ref.Get();
            ASSERT_TRUE(wreck);
            EXPECT_TRUE(wreck->ActiveSelf());
            EXPECT_EQ(wreck->GetTransform().Parent(), &generator->GetTransform());
            // Adding 360 before fmod folds negative angles into 0 to 360, so -180 compares as 180.
            EXPECT_NEAR(std::fmod(wreck->GetTransform().Rotation().EulerAngles().y + 360.0f, 360.0f), c.yaw, 0.01f);
        }
        if (c.last) {
            const Vector3 at = generator->spawned.back().Get()->GetTransform().Position();
            EXPECT_NEAR(at.x, c.last->x, 0.001f);
            EXPECT_NEAR(at.y, 0.0f, 0.001f);
            // The expected point is two-dimensional, so its y holds the world z.
            EXPECT_NEAR(at.z, c.last->y, 0.001f);
        }
        generator->DestroyAll();
        EXPECT_TRUE(generator->spawned.empty());
        // The generator and the block are removed at once, so their boxes cannot count as overlaps
        // in the next case.
        runtime->DestroyImmediate(generator->Owner());
        if (block) runtime->DestroyImmediate(block);
    }
}

TEST_F(Placement, EveryPointLiesInTheHorizontalDiscAroundTheGeneratorPlusTheOffset) {
    // A fixed seed makes the 40 random placements the same on each run.
    Engine::Random::InitState(11);
    WreckData data = Data(debris, 40.0f, 1.0f);
    data.additivePosition = Vector3(5.0f, 2.0f, -5.0f);
    ShipWreckGenerator* generator = Generator("Spot", Vector3(100.0f, 3.0f, 50.0f), 7, {data}, 25.0f);
    generator->Spawn();
    ASSERT_EQ(generator->PlacedCount(), 40);
    for (const auto& ref : generator->spawned) {
        const Vector3 p = ref.Get()->GetTransform().Position();
        EXPECT_NEAR(p.y, 5.0f, 0.001f);
        // The disc's centre is the generator plus the offset, (100 + 5, 50 - 5), and the height
        // checked above is 3 + 2. Points reached by overlap moves have to meet the same limit.
        EXPECT_LE(std::hypot(p.x - 105.0f, p.z - 45.0f), 25.0f + 0.001f) << p.x << ", " << p.z;
    }
}

TEST_F(Placement, ATemplateWithoutABoxIsPlacedWhereItFellWithAWarning) {
    Engine::SceneObject* bare = Engine::SceneObject::Create("Bare");
    bare->SetActive(false);
    ShipWreckGenerator* generator = Generator("Spot", Vector3(100.0f, 0.0f, 50.0f), 7, {Data(bare, 1.0f, 1.0f)});
    // Holds draws for the chance, the point and the turn but none for a move, since without a box
    // there is no overlap to test. The point 0.5 at radius 40 gives x = 120.
    Engine::Random::Script(Join({{0.0f}, Point(0.5f, 0.0f), {0.0f}}));
    generator->Spawn();
    ASSERT_EQ(generator->PlacedCount(), 1);
    EXPECT_NEAR(generator->spawned[0].Get()->GetTransform().Position().x, 120.0f, 0.001f);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[ShipWreckGenerator] The wreck Bare has no box collider"));
}

}  // namespace
