/*
 * Both Apply and Revert throw as soon as they are called, so whoever calls them has to handle the
 * exception.
 */
#include "CommonCode/Scriptable/Powerups/TastyFoodEffect.h"

#include "Architecture/Common/Exceptions.h"

namespace Effects::PowerupEffects {

void TastyFoodEffect::Apply() {
    throw Architecture::NotImplementedException("The method or operation is not implemented.");
}

void TastyFoodEffect::Revert() {
    throw Architecture::NotImplementedException("The method or operation is not implemented.");
}

}  // namespace Effects::PowerupEffects
