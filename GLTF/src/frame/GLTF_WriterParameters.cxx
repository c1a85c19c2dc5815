/*
 * Reads and sets the glTF writer settings, which live in the implementation object. The const
 * overloads return values, the others references, so assigning to GLTFFormat() changes that object
 * directly.
 */
#include <GLTF_WriterParameters.hxx>

#include "GLTF_WriterParametersImpl.hxx"

namespace orbel {

namespace {

// A GLTF_WriterParameters is only ever built on, or handed, a GLTF_WriterParametersImpl.
internal::GLTF_WriterParametersImpl& GltfImpl(const GLTF_WriterParameters& parameters)
{
    // The cast is not checked at run time and gives write access even from const parameters.
    return static_cast<internal::GLTF_WriterParametersImpl&>(*parameters.Impl());
}

}

GLTF_WriterParameters::GLTF_WriterParameters()
    : Base_WriterParameters(new internal::GLTF_WriterParametersImpl())
{ }

GLTF_WriterParameters::GLTFFormatType GLTF_WriterParameters::GLTFFormat() const
{
    return GltfImpl(*this).GLTFFormat;
}

GLTF_WriterParameters::GLTFFormatType& GLTF_WriterParameters::GLTFFormat()
{
    return GltfImpl(*this).GLTFFormat;
}

bool GLTF_WriterParameters::UseDracoCompression() const
{
    return GltfImpl(*this).UseDracoCompression;
}

bool& GLTF_WriterParameters::UseDracoCompression()
{
    return GltfImpl(*this).UseDracoCompression;
}

}
