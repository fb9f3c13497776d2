// Seam of the state persistence driver: a component model hands itself to its driver to write its
// records. Until the driver exists there is nothing to write to.
#include "Architecture/Core/Model/ModelMono.h"

namespace Architecture::Core::Model {

void ModelMono::Serialize() {}

}  // namespace Architecture::Core::Model
