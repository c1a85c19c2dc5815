#ifndef ORBEL_MODELALGO_SCENEGRAPHCONVERTER_HXX
#define ORBEL_MODELALGO_SCENEGRAPHCONVERTER_HXX

#include "Base_UTF16String.hxx"
#include "ModelAlgo_BRepMesherParameters.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_SceneGraphElementFilter.hxx"

namespace orbel {

class ModelAlgo_SceneGraphConverter
{
public:
    // Meshes the B-Rep of each distinct accepted part once, distinct parts
    // concurrently, and adds the triangles of all its faces as one new poly
    // representation (named representationName unless that is empty), in
    // first-met order: the result is the same on any number of threads. Parts
    // that already have a poly representation are left alone unless
    // remeshPartsWithPoly. Meshing failures throw std::runtime_error.
    static void CreatePolyForBRep(ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                                  bool remeshPartsWithPoly, const ModelAlgo_BRepMesherParameters& parameters,
                                  const Base_UTF16String& representationName);
};

}

#endif
