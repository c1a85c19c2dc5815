#ifndef ORBEL_MODELDATA_PMICONVERTERIMPL_HXX
#define ORBEL_MODELDATA_PMICONVERTERIMPL_HXX

#include "ModelData_PMITable.hxx"
#include "ModelData_Part.hxx"

namespace orbel {
namespace internal {

class ModelData_PMIConverterImpl
{
public:
    // Makes part a new part named like the table, holding one poly
    // representation with a copy of each graphical element, in order. A null
    // table or one without graphics leaves part as it was.
    static void Convert(const ModelData_PMITable& table, ModelData_Part& part);
};

}
}

#endif
