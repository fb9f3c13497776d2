/*
 * Only registers the type by name; the header holds its behaviour inline.
 */
#include "CommonCode/Portable/Cameras/Syncer/BoundsSyncer.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(BoundsSyncer, "Patterns.Portable.Cameras.BoundsSyncer");

}  // namespace Patterns::Portable::Cameras
