#pragma once
// A syncer member without a rule yet: Sync() and Clear() log one error per component and move
// nothing.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"

namespace Patterns::Portable::Cameras {

class BoundsSyncer : public SyncerBehaviour {
public:
    void Sync() override { Unsupported("BoundsSyncer.Sync"); }
    void Clear() override { Unsupported("BoundsSyncer.Clear"); }
};

}  // namespace Patterns::Portable::Cameras
