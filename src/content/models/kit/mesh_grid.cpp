// Turns a grid of points into triangles with creased normals.
#include "content/models/kit/mesh_builder.h"

namespace kerb {
namespace {

/// Cell (row, column) lies between that point and the next row and column.
class Grid {
public:
    // A closed row gets one more cell, from its last point back to the first: 12 points make 12
    // cells but 13 uv columns, so the seam has u = 0 on one side and 1 on the other. The first row
    // sets the column count, so the other rows must match it.
    Grid(const std::vector<Polyline>& points, bool closed)
        : rows(points),
          isClosed(closed),
          cellRows(static_cast<int>(points.size()) - 1),
          cellColumns(static_cast<int>(points[0].size()) - (closed ? 0 : 1)),
          across(cellColumns + 1),
          upward(cellRows + 1) {
        // Row by row, because Measure appends to `normals` and CellNormal finds a cell at row *
        // cellColumns + column.
        for (int row = 0; row < cellRows; ++row) {
            for (int column = 0; column < cellColumns; ++column) Measure(row, column);
        }
        Accumulate(across);
        Accumulate(upward);
    }

    int CellRows() const { return cellRows; }
    int CellColumns() const { return cellColumns; }
    Vec3 At(int row, int column) const { return rows[row][column % rows[row].size()]; }
    Vec2 UvAt(int row, int column) const { return {across[column], upward[row]}; }
    /// Zero for a cell without area.
    Vec3 CellNormal(int row, int column) const { return normals[row * cellColumns + column]; }

    /// The mean of those cells around a point that bend away from `own` by less than the crease.
    Vec3 NormalAt(int row, int column, Vec3 own, float creaseCosine) const {
        // A ring shrunk to one point. The half-way test rules out two neighbours that merely
        // coincide. The cells around the whole ring meet here, so they are all candidates for the
        // mean.
        const bool isPole =
            isClosed && At(row, column) == At(row, column + 1) && At(row, 0) == At(row, cellColumns / 2);
        const int first = isPole ? 0 : column - 1;
        const int last = isPole ? cellColumns - 1 : column;
        Vec3 sum = kZero;
        for (int r = std::max(row - 1, 0); r <= std::min(row, cellRows - 1); ++r) {
            for (int c = first; c <= last; ++c) {
                if (!isClosed && (c < 0 || c >= cellColumns)) continue;
                const Vec3 normal = CellNormal(r, (c + cellColumns) % cellColumns);
                if (Dot(normal, own) >= creaseCosine) sum += normal;
            }
        }
        // Opposed normals can cancel out when the crease is wide.
        return Length(sum) < 1e-4f ? own : Normalized(sum);
    }

private:
    void Measure(int row, int column) {
        // The cross product of the diagonals still gives a normal when one edge has shrunk to a
        // point, as beside a pole.
        const Vec3 area =
            Cross(At(row + 1, column + 1) - At(row, column), At(row, column + 1) - At(row + 1, column));
        normals.push_back(Length(area) < 1e-10f ? kZero : area / Length(area));
        across[column + 1] += Distance(At(row, column), At(row, column + 1)) +
                              Distance(At(row + 1, column), At(row + 1, column + 1));
        upward[row + 1] += Distance(At(row, column), At(row + 1, column));
    }

    // Turns lengths into running shares of the whole: {0, 1, 3} becomes {0, 1, 4}, then {0, 0.25,
    // 1}. A picture thus spreads by distance, not by point count. The floor on the total avoids a
    // division by zero.
    static void Accumulate(std::vector<float>& lengths) {
        for (size_t i = 1; i < lengths.size(); ++i) lengths[i] += lengths[i - 1];
        const float total = std::max(lengths.back(), 1e-6f);
        for (float& length : lengths) length /= total;
    }

    const std::vector<Polyline>& rows;
    bool isClosed;
    int cellRows;
    int cellColumns;
    std::vector<float> across;
    std::vector<float> upward;
    std::vector<Vec3> normals;
};

}  // namespace

void MeshBuilder::AddGrid(const std::vector<Polyline>& rows, bool isClosed) {
    if (rows.size() < 2 || rows[0].size() < 2) return;
    const Grid grid(rows, isClosed);
    // The slack lets a face pass its own test at crease 0 despite rounding.
    const float creaseCosine = std::cos(Radians(brush.crease)) - 1e-4f;
    const bool canShare = brush.tile.x == 0;  // Tiling follows each face's own direction.
    Batch& batch = BatchOf(brush.material);

    // The latest vertex made at each grid point. NormalAt returns no zero normal here, so the
    // first use adds a vertex.
    std::vector<std::pair<Vec3, uint32_t>> latest(rows.size() * (grid.CellColumns() + 1), {kZero, 0});
    const auto pointAt = [&](int row, int column, Vec3 own) {
        const Vec3 normal = grid.NormalAt(row, column, own, creaseCosine);
        auto& known = latest[row * (grid.CellColumns() + 1) + column];
        // Exact comparison works because NormalAt adds the same cells in the same order for faces
        // on one curve. Across a crease the normals differ and the point is duplicated.
        if (!canShare || known.first != normal) {
            known = {normal, AddPoint(batch, {grid.At(row, column), normal, grid.UvAt(row, column)}, own)};
        }
        return known.second;
    };
    for (int row = 0; row < grid.CellRows(); ++row) {
        for (int column = 0; column < grid.CellColumns(); ++column) {
            const Vec3 own = grid.CellNormal(row, column);
            if (own == kZero) continue;
            const uint32_t bottomLeft = pointAt(row, column, own);
            const uint32_t topRight = pointAt(row + 1, column + 1, own);
            AddTriangle(batch, bottomLeft, pointAt(row + 1, column, own), topRight);
            AddTriangle(batch, bottomLeft, topRight, pointAt(row, column + 1, own));
        }
    }
}

}  // namespace kerb
