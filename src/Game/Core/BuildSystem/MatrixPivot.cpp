/*
 * Registers the pivot row type and converts a matrix's size and rotation to the row's texts and
 * back. The constructor writes the texts, and the two readers go through SerialObject's parser
 * with a cached value each, so they are not const.
 */
#include "Game/Core/BuildSystem/MatrixPivot.h"

#include "Game/Core/BuildSystem/Matrix3D.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/DataBase/GameTables.h"

namespace Game::BuildSystem {

[[maybe_unused]] const bool matrixPivotTable = Game::DataBase::GameTables::Register<MatrixPivot>("MatrixPivot");

MatrixPivot::MatrixPivot(std::int32_t matrixId, const Engine::Vector3Int& size, const Engine::Quaternion& rotation)
    : MatrixId(matrixId), Size(SizeText(size)), Rotation(SerialObject::RotationText(rotation)) {}

std::string MatrixPivot::SizeText(const Engine::Vector3Int& size) { return CellText(size); }

Engine::Vector3Int MatrixPivot::MatrixSize() { return SerialObject::Parsed(matrixSize_, Size); }

Engine::Vector3 MatrixPivot::EulerRotation() { return SerialObject::Parsed(eulerRotation_, Rotation); }

}  // namespace Game::BuildSystem
