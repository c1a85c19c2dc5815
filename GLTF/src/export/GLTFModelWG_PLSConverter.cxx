/*
 * Expands polylines into independent line segments and writes them as one position accessor. A
 * first pass counts the segments, which both rules out empty sets and sizes the buffer for the
 * second pass. The two passes must agree on which polylines count, namely those with at least two
 * vertices.
 */
#include "GLTFModelWG_PLSConverter.hxx"

#include "GLTFBase_Constants.hxx"
#include "GLTFModelWG_AccessorHelper.hxx"

#include <vector>

namespace orbel {
namespace internal {

namespace {

const int VerticesPerSegment = 2;

void AppendScaled(std::vector<float>& values, const ModelData_Point& point, double divisor)
{
    // Divides in double precision and narrows only the result to float.
    values.push_back(static_cast<float>(point.X() / divisor));
    values.push_back(static_cast<float>(point.Y() / divisor));
    values.push_back(static_cast<float>(point.Z() / divisor));
}

size_t NumberOfSegments(const ModelData_PolyLineSet& polyLineSet)
{
    size_t segments = 0;
    for (int i = 0; i < polyLineSet.NumberOfPolyLines(); ++i) {
        const int vertices = polyLineSet.NumberOfVertices(i);
        // Polylines of 4, 1 and 0 vertices give 3 + 0 + 0 segments. Without the check, 0 vertices
        // would add -1 cast to a huge unsigned number.
        if (vertices >= VerticesPerSegment) {
            segments += static_cast<size_t>(vertices - 1);
        }
    }
    return segments;
}

}

std::shared_ptr<GLTFModelWG_PrimitiveContext>
GLTFModelWG_PLSConverter::Convert(const ModelData_PolyLineSet& polyLineSet, GLTFBase_WriterContext& context,
                                  double lengthDivisor)
{
    // A LINES primitive without a segment would have no POSITION values at all.
    const size_t segments = NumberOfSegments(polyLineSet);
    if (segments == 0) {
        return nullptr;
    }

    std::vector<float> positions;
    positions.reserve(segments * VerticesPerSegment * GLTFBase_Constants::Vec3ComponentCount);
    for (int i = 0; i < polyLineSet.NumberOfPolyLines(); ++i) {
        const int vertices = polyLineSet.NumberOfVertices(i);
        // Three vertices give the pairs 0-1 and 1-2, so inner vertices are written twice; with
        // fewer than two vertices the loop does not run.
        for (int j = 1; j < vertices; ++j) {
            AppendScaled(positions, polyLineSet.Coordinate(i, j - 1), lengthDivisor);
            AppendScaled(positions, polyLineSet.Coordinate(i, j), lengthDivisor);
        }
    }

    auto record = GLTFModelWG_PrimitiveContext::Make();
    record->mode = Microsoft::glTF::MeshMode::Lines;
    // The index accessor id stays empty, as the vertices are already in drawing order.
    record->positionAccessorId = GLTFModelWG_AccessorHelper::AddFloatAccessor(positions, *context.bufferBuilder,
                                                                              Microsoft::glTF::AccessorType::Vec3);
    return record;
}

}
}
