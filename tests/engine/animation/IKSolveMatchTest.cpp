// The solvers carry world rotations through a solve instead of reading them again after each turn.
// Their poses must match a plain solve that reads every rotation from the transforms, on direct chains
// and on bone lists with gaps, under turned and unevenly scaled parents, at partial and full weights.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AimIKSolver.h"
#include "engine/animation/LimbIKSolver.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Plain solves: every rotation read from the transforms at the moment it is used.
Quaternion PlainTurn(const Vector3& from, const Vector3& to, float weight) {
    // Takes the direction `from` toward `to` by `weight` of the angle between them. For directions
    // 90 degrees apart and weight 0.5 the turn is 45 degrees, so `half` is 22.5, because a
    // quaternion holds the sine and cosine of half its angle.
    const Vector3 a = from.Normalized(), b = to.Normalized();
    const float d = std::fmax(-1.0f, std::fmin(1.0f, Vector3::Dot(a, b)));
    const Vector3 axis = Vector3::Cross(a, b);
    const float sine = axis.Magnitude();
    // Parallel directions have no cross product to serve as an axis. Pointing the same way needs
    // no turn; pointing opposite ways gets the whole half turn, whatever the weight.
    if (sine < 1e-6f) return d > 0.0f ? Quaternion::Identity() : Quaternion::FromToRotation(from, to);
    const float half = 0.5f * weight * std::atan2(sine, d);
    // `axis` has length `sine`, so dividing by it here both normalizes the axis and scales it to
    // sin(half).
    const Vector3 n = axis * (std::sin(half) / sine);
    return {n.x, n.y, n.z, std::cos(half)};
}

// Applies a turn given in world space to a bone that stores its rotation relative to its parent.
// The wanted world rotation is turn * parent * local, and the leading inverse of the parent brings
// it back to local space. The parent is read at the call, since a bone turned earlier in the chain
// may have changed it.
void PlainTurnBone(Transform& bone, const Quaternion& turn) {
    const Quaternion parent = bone.Parent() ? bone.Parent()->Rotation() : Quaternion::Identity();
    bone.SetLocalRotation(Quaternion::Inverse(parent) * turn * parent * bone.LocalRotation());
}

// As the solvers always did: the aimed transform's and the limb end's placement carried along.
void PlainAim(const std::vector<Transform*>& bones, Transform& aimed, const Vector3& axis, const Transform& target,
              float weight) {
    Vector3 aimedPosition = aimed.Position();
    Quaternion aimedRotation = aimed.Rotation();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Each bone takes a share of what is still left, so the shares grow down the list: three
        // bones at weight 1 use 1/3, 1/2 and 1, and the last one closes the rest. The direction is
        // worked out anew for each bone from the carried placement.
        const Quaternion turn = PlainTurn(aimedRotation * axis, target.Position() - aimedPosition,
                                          weight / static_cast<float>(bones.size() - i));
        PlainTurnBone(*bones[i], turn);
        // A bone that does not carry the aimed transform leaves its placement alone, so the
        // carried values change only for bones above it.
        if (aimed.IsChildOf(bones[i])) {
            // Reading the pivot after the turn is fine, as a bone turns about its own origin and
            // stays in place.
            const Vector3 pivot = bones[i]->Position();
            aimedPosition = pivot + turn * (aimedPosition - pivot);
            aimedRotation = turn * aimedRotation;
        }
    }
}

// One pass from the middle joint up to the upper one, each swinging the end toward the target
// about its own position, then a separate turn of the end itself. With weight 0 the swings are
// skipped and `endRotation` stays as first read.
void PlainLimb(Transform& upper, Transform& middle, Transform& end, const Transform& target, float weight,
               float rotationWeight) {
    Quaternion endRotation = end.Rotation();
    if (weight > 0.0f) {
        Vector3 endPosition = end.Position();
        // The order matters: the upper joint aims from where the middle one's swing has left the
        // end.
        for (Transform* joint : {&middle, &upper}) {
            const Vector3 pivot = joint->Position();
            const Quaternion swing = PlainTurn(endPosition - pivot, target.Position() - pivot, weight);
            PlainTurnBone(*joint, swing);
            endPosition = pivot + swing * (endPosition - pivot);
            endRotation = swing * endRotation;
        }
    }
    if (rotationWeight > 0.0f) {
        const Quaternion wanted = Quaternion::Slerp(endRotation, target.Rotation(), rotationWeight);
        // The turn that leads from the carried rotation to the wanted one. At rotation weight 1
        // the wanted one is the target's own rotation.
        PlainTurnBone(end, wanted * Quaternion::Inverse(endRotation));
    }
}

struct Rig {
    Transform* root;
    std::vector<Transform*> bones;  // root's descendants, a straight line of five
    Transform* target;
};

// One row of the table. The bone numbers index `Rig::bones`, with 0 nearest the root, and are
// listed from the top of the chain down.
struct Case {
    const char* name;
    bool limb;
    std::vector<int> used;  // bones given to the solver (limb: upper, middle, end)
    int aimed;              // aim only: the aimed bone
    float weight;
    float rotationWeight;  // limb only
    Vector3 rootScale;
};

class IKSolveMatch : public Testing::EngineFixture {
protected:
    // Gives the same pose each time for the same case, which is what lets two rigs be compared
    // bone by bone.
    Rig Build(const Case& c) {
        Rig rig;
        rig.root = &SceneObject::Create("Root")->GetTransform();
        rig.root->SetPosition({0.5f, 1, -0.25f});
        rig.root->SetRotation(Quaternion::Euler(10, 30, -5));
        rig.root->SetLocalScale(c.rootScale);
        Transform* parent = rig.root;
        for (int i = 0; i < 5; ++i) {
            Transform* bone = &SceneObject::Create("Bone" + std::to_string(i))->GetTransform();
            bone->SetParent(parent, false);
            // No two bones share a local pose: bone 0 has x 0 and a first angle of 0 degrees, bone
            // 4 has 0.4 and 20.
            bone->SetLocalPosition({0.1f * static_cast<float>(i), 0.4f, 0.2f});
            bone->SetLocalRotation(Quaternion::Euler(5.0f * static_cast<float>(i), -8, 12));
            rig.bones.push_back(bone);
            parent = bone;
        }
        rig.target = &SceneObject::Create("Target")->GetTransform();
        rig.target->SetPosition({1.5f, 0.5f, 2});
        rig.target->SetRotation(Quaternion::Euler(0, 70, 20));
        return rig;
    }
};

TEST_F(IKSolveMatch, CarriedPlacementsGiveThePlainSolvesPose) {
    const std::vector<Case> cases = {
        {"aim, direct chain, half weight", false, {1, 2, 3}, 3, 0.5f, 0, {1, 1, 1}},
        {"aim, full weight, aimed below the chain", false, {1, 2, 3}, 4, 1.0f, 0, {1, 1, 1}},
        {"aim, a gap in the list, uneven scale", false, {0, 2, 3}, 4, 0.7f, 0, {1, 2, 0.5f}},
        {"limb, direct chain", true, {1, 2, 3}, 0, 0.4f, 0.4f, {1, 1, 1}},
        {"limb, direct chain, uneven scale", true, {0, 1, 2}, 0, 0.8f, 1.0f, {0.5f, 1.5f, 1}},
        {"limb, a bone between joints", true, {0, 2, 4}, 0, 1.0f, 0.6f, {1, 1, 1}},
        {"limb, rotation only", true, {1, 2, 3}, 0, 0.0f, 0.7f, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // One rig for the solver under test and one for the plain solve, so neither sees the
        // other's turns.
        const Rig solved = Build(c), plain = Build(c);
        const auto pick = [&](const Rig& rig) {
            std::vector<Transform*> out;
            for (int i : c.used) out.push_back(rig.bones[static_cast<std::size_t>(i)]);
            return out;
        };
        const std::vector<Transform*> bones = pick(solved), plainBones = pick(plain);
        // Two solves in a row: the second starts from the pose the first left.
        for (int round = 0; round < 2; ++round) {
            if (c.limb) {
                // The solver is made anew in each round, so the pose in the transforms is what
                // links the rounds.
                LimbIKSolver solver;
                solver.SetBones(bones[0], bones[1], bones[2]);
                solver.SetTarget(solved.target);
                solver.SetIKPositionWeight(c.weight);
                solver.SetIKRotationWeight(c.rotationWeight);
                solver.Update();
                PlainLimb(*plainBones[0], *plainBones[1], *plainBones[2], *plain.target, c.weight, c.rotationWeight);
            } else {
                AimIKSolver solver;
                solver.SetBones(bones);
                solver.SetAimTransform(solved.bones[static_cast<std::size_t>(c.aimed)]);
                // The axis is deliberately usable without unit length; `PlainTurn` normalizes it,
                // and the solver has to agree.
                solver.SetAxis({0, 0.5f, 2});
                solver.SetTarget(solved.target);
                solver.SetIKPositionWeight(c.weight);
                solver.Update();
                PlainAim(plainBones, *plain.bones[static_cast<std::size_t>(c.aimed)], {0, 0.5f, 2}, *plain.target,
                         c.weight);
            }
        }
        // All five bones are compared, also those left out of the list, since they move with their
        // parents.
        for (std::size_t i = 0; i < solved.bones.size(); ++i) {
            const Transform& a = *solved.bones[i];
            const Transform& b = *plain.bones[i];
            EXPECT_LT(Vector3::Distance(a.Position(), b.Position()), 1e-4f) << c.name << ", bone " << i;
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // dot product is the cosine of half the angle between the two, so this bound allows
            // about 0.16 degrees.
            EXPECT_GT(std::fabs(Quaternion::Dot(a.Rotation(), b.Rotation())), 1.0f - 1e-6f) << c.name << ", bone " << i;
        }
    }
}

}  // namespace
