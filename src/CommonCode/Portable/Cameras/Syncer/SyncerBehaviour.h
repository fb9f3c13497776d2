#pragma once
// Base of the transform syncers: components that keep their own object's placement tied to a target.
// Sync() moves one step toward the target, Clear() jumps to the synced state.
//
// The component syncs by itself at the moment its UpdateMode names (after every frame by default),
// then syncs its Submodule; once when it starts while SyncOnStart is set. ExternalUpdate leaves the
// calls to its owner. Disabling the component stops the following.
//
// A syncer without a target may adopt one (AdoptTarget): the main camera's transform with
// FollowCamera, then the scene's SyncTargetReference with SyncToInstance (so that one wins).
//
// An operation a member does not support logs one error per component (Unsupported) and changes
// nothing, so a caller that clears arbitrary syncers never stops a frame hook.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Patterns::Portable::Cameras {

enum class UpdateMode : std::int32_t { PhysicsStep = 0, EveryFrame = 1, AfterFrame = 2, ExternalUpdate = 3 };
// What an offset is relative to; each syncer says what the values do for it.
enum class OffsetType : std::int32_t { Global = 0, Local = 1, TargetLocal = 2, TargetLocalPositionSyncType = 3 };
// The space a follower interpolates its position in.
enum class SyncType : std::int32_t { Global = 0, Local = 1, TargetLocal = 2 };

class SyncerBehaviour : public Engine::Component {
public:
    using Mode = Patterns::Portable::Cameras::UpdateMode;

    bool FollowCamera = false;
    bool SyncToInstance = false;
    bool SyncOnStart = true;
    Mode UpdateMode = Mode::AfterFrame;
    // Synced right after this one by the per-frame hooks (may be empty).
    Engine::Ref<SyncerBehaviour> Submodule;

    virtual void Sync() = 0;
    virtual void Clear() = 0;

    void OnStart() override;
    void OnPhysicsStep() override { SyncAt(Mode::PhysicsStep); }
    void OnFrame() override { SyncAt(Mode::EveryFrame); }
    void OnAfterFrame() override { SyncAt(Mode::AfterFrame); }

protected:
    // The fallback target for a syncer that has none, or null.
    Engine::Transform* AdoptTarget() const;
    // Logs "<operation> is not supported on \"<object>\"" the first time only.
    void Unsupported(const std::string& operation);

private:
    void SyncAt(Mode moment);
    bool unsupportedLogged_ = false;
};

}  // namespace Patterns::Portable::Cameras
