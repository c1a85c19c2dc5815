#ifndef ORBEL_GLTF_WRITERIMPL_HXX
#define ORBEL_GLTF_WRITERIMPL_HXX

#include "GLTFBase_WriterContext.hxx"

#include <GLTF_WriterParameters.hxx>

#include <Base_Writer_Private.hxx>
#include <ModelData_Model.hxx>

#include <memory>

namespace orbel {
namespace internal {

class GLTF_WriterImpl : public Base_Writer_Private
{
public:
    GLTF_WriterImpl();
    ~GLTF_WriterImpl() override;

    using Base_Writer_Private::Transfer;
    using Base_Writer_Private::WriteFile;

    // Keeps the model for the next WriteFile; false for an empty model.
    bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter) override;
    // Builds the document for the path and writes its files.
    bool WriteFile(const Base_UTF16String& path) override;
    float Weight() const override;
    std::vector<ModelData_RepresentationMask, Base_Allocator<ModelData_RepresentationMask>>
    RepresentationMasks() const override;

    // Builds the whole document for the path in a new context; writes nothing.
    bool TransferToFile(const Base_UTF16String& path);

    GLTF_WriterParameters parameters;
    std::shared_ptr<GLTFBase_WriterContext> context;
    ModelData_Model model;
};

}
}

#endif
