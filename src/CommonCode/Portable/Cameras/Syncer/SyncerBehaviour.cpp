#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"

namespace Patterns::Portable::Cameras {

void SyncerBehaviour::OnStart() {
    if (SyncOnStart) Sync();
}

void SyncerBehaviour::SyncAt(Mode moment) {
    if (UpdateMode != moment) return;
    Sync();
    if (auto* sub = Submodule.Get()) sub->Sync();
}

}  // namespace Patterns::Portable::Cameras
