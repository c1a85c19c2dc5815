#ifndef ORBEL_GLTF_READERIMPL_HXX
#define ORBEL_GLTF_READERIMPL_HXX

#include "GLTFBase_ReaderContext.hxx"
#include "GLTF_ReaderParameters.hxx"

#include "Base_Allocator.hxx"
#include "Base_Reader_Private.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_RepresentationMask.hxx"

#include <memory>
#include <vector>

namespace orbel {
namespace internal {

class GLTF_ReaderImpl : public Base_Reader_Private
{
public:
    GLTF_ReaderImpl();

    using Base_Reader_Private::ReadFile;
    using Base_Reader_Private::Transfer;

    // Parses the file; a failed parse leaves the last successful one in place.
    bool ReadFile(const Base_UTF16String& path) override;
    // Adds the first scene of the parsed document; true when the model is not empty.
    bool Transfer(ModelData_Model& model) override;
    float Weight() const override;
    std::vector<ModelData_RepresentationMask, Base_Allocator<ModelData_RepresentationMask>>
    RepresentationMasks() const override;

    GLTF_ReaderParameters parameters;
    std::shared_ptr<GLTFBase_ReaderContext> context;
};

}
}

#endif
