#ifndef ORBEL_GLTFTOOL_GEOMETRY_HXX
#define ORBEL_GLTFTOOL_GEOMETRY_HXX

#include <Base_ProgressStatus.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <vector>

// The polygonal shapes of parts, asked for concurrently; the shapes and any
// failure are those of asking one part after the other.
class GLTFTool_Geometry
{
public:
    // One list per part, in the parts' order; empty for a part without a
    // polygonal representation. The first part in that order whose geometry
    // throws makes this throw: a standard exception as std::runtime_error
    // that names the part, any other as it is. The progress moves on as each
    // part is done.
    static std::vector<orbel::ModelData_PolyShapeList> Produce(const std::vector<orbel::ModelData_Part>& parts,
                                                               const orbel::Base_ProgressStatus& progress);

    // The appearances of the shapes that have one, in order.
    static std::vector<orbel::ModelData_Appearance>
    Appearances(const std::vector<orbel::ModelData_PolyShapeList>& shapes);
};

#endif
