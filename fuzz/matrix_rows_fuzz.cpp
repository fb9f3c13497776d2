// Stored build grids (a slot may come back from a cloud copy): a pivot's size and rotation and a part
// row's cell and position, one text a line; then more rows as pairs of lines (cell, position), every
// second one of a matrix that has no pivot. Every text reads or is refused; a grid is made only within
// its bounds, rows that repeat a cell or name no pivot are refused without a crash, and a cell that
// reads is written back to the same text form and reads again the same.
#include <memory>
#include <sstream>
#include <vector>

#include "Fuzz.h"
#include "Game/Core/BuildSystem/BuildMatrix.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Game::BuildSystem;
    std::istringstream lines(Fuzz::Text(data, size));
    std::string fields[4];
    for (auto& field : fields) std::getline(lines, field);

    MatrixPivot pivot;
    pivot.MatrixId = 1;
    pivot.Size = fields[0];
    pivot.Rotation = fields[1];
    pivot.EulerRotation();
    std::vector<std::shared_ptr<MatrixData>> rows;
    for (std::string cell, position; rows.size() < 16 && std::getline(lines, cell) && std::getline(lines, position);) {
        auto extra = std::make_shared<MatrixData>();
        extra->InstanceId = static_cast<std::int32_t>(rows.size()) + 2;
        extra->MatrixId = rows.size() % 2 == 0 ? 1 : 2;
        extra->MatrixPosition = cell;
        extra->Position = position;
        rows.push_back(std::move(extra));
    }
    BuildMatrix matrix(pivot, rows, nullptr);
    Fuzz::Expect(BuildMatrix::SizeInBounds(matrix.Size()), "a stored size made a grid out of bounds");

    MatrixData row;
    row.MatrixPosition = fields[2];
    row.Position = fields[3];
    row.ParsedMatrixPosition();
    row.ParsedPosition();
    if (const auto cell = SerialObject::ReadIntVector(fields[2])) {
        matrix.Contains(*cell);
        matrix.GetElement(*cell);
        Fuzz::Expect(SerialObject::ReadIntVector(MatrixData::MatrixPositionText(*cell)) == cell,
                     "a cell does not read back");
    }
    return 0;
}
