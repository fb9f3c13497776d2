/*
 * Refuses balance rows by throwing, whatever the list holds, even when it is empty.
 */
#include "Architecture/Examples/ModelExample.h"

#include "Architecture/Common/Exceptions.h"

namespace Architecture::Examples {

void ModelExample::InjectBalance(const std::vector<std::shared_ptr<ModelExampleData>>&) {
    throw NotImplementedException("ModelExample.InjectBalance is not implemented");
}

}  // namespace Architecture::Examples
