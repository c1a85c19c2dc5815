#ifndef ORBEL_GLTFMODELG_PROPERTYTABLECONVERTER_HXX
#define ORBEL_GLTFMODELG_PROPERTYTABLECONVERTER_HXX

#include "ModelData_PropertyTable.hxx"

#include <string>

namespace orbel {
namespace internal {

// Node extras on import: the members of a JSON object become typed properties.
class GLTFModelG_PropertyTableConverter
{
public:
    // Adds one property per member of the extras object, in text order; extras that
    // are empty or not an object add nothing. Malformed JSON throws the kit's
    // GLTFException before anything is added.
    static void Convert(const std::string& extras, ModelData_PropertyTable& table);
};

}
}

#endif
