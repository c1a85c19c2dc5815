/*
 * Turns a granularity level into the linear and angular deflection for B-Rep meshing by a table
 * lookup.
 */
#include "ModelAlgo_BRepMesherParameters.hxx"

#include <stdexcept>

namespace orbel {

namespace {

struct Deflections
{
    double Linear;
    double Angular;
};

// Indexed by granularity, coarsest first.
constexpr Deflections theDeflections[] = {
    {0.05, 0.8}, {0.02, 0.6}, {0.01, 0.5}, {0.005, 0.35}, {0.002, 0.2},
};

const Deflections& DeflectionsOf(ModelAlgo_BRepMesherParameters::Granularity granularity)
{
    // An enum variable can hold a value cast from any integer, so the range is tested before it
    // becomes an index. The table rows must stay in the order of the enum values.
    const int index = static_cast<int>(granularity);
    if (index < ModelAlgo_BRepMesherParameters::VeryCoarse || index > ModelAlgo_BRepMesherParameters::VeryFine) {
        throw std::invalid_argument("unknown mesh granularity");
    }
    return theDeflections[index];
}

}

ModelAlgo_BRepMesherParameters::ModelAlgo_BRepMesherParameters(Granularity granularity, bool computeNormals)
    : myLinearDeflection(DeflectionsOf(granularity).Linear)
    , myAngularDeflection(DeflectionsOf(granularity).Angular)
    , myComputeNormals(computeNormals)
{ }

}
