#ifndef ORBEL_MODELG_WRITERHELPER_HXX
#define ORBEL_MODELG_WRITERHELPER_HXX

#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_SceneGraphElementFilter.hxx"

#include <NCollection_StdAllocator.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstddef>
#include <utility>
#include <vector>

namespace orbel {

class ModelG_WriterHelper
{
public:
    typedef std::pair<ModelData_Part, TCollection_ExtendedString> PartEntry;
    typedef std::vector<PartEntry, NCollection_StdAllocator<PartEntry>> PartList;

    // Appends the accepted parts, depth first, each paired with its own name:
    // with unique each distinct part once in first-met order, otherwise once
    // per occurrence. Returns the number appended.
    static size_t AccumulateParts(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                                  PartList& parts, bool unique);
};

}

#endif
