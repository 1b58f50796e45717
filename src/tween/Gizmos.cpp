/*
 * Collects debugging lines in one shared pen until TakeLines hands them over.
 */
#include "tween/Gizmos.h"

#include <utility>

namespace undercut::Gizmos {
namespace {

struct Pen {
    Color colour = Color::White;
    Matrix4x4 matrix = Matrix4x4::Identity();
    std::vector<Line> lines;
};

Pen& ThePen() {
    static Pen pen;
    return pen;
}

}  // namespace

void SetColour(Color colour) {
    ThePen().colour = colour;
}

void SetMatrix(const Matrix4x4& matrix) {
    ThePen().matrix = matrix;
}

void DrawLine(Vector3 from, Vector3 to) {
    Pen& pen = ThePen();
    // Transformed now, so a later SetMatrix leaves this line where it is.
    pen.lines.push_back({pen.matrix.MultiplyPoint(from), pen.matrix.MultiplyPoint(to), pen.colour});
}

std::vector<Line> TakeLines() {
    // Empties the list; colour and matrix stay set.
    return std::exchange(ThePen().lines, {});
}

}  // namespace undercut::Gizmos
