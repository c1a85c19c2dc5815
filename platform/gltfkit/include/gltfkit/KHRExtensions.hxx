#pragma once

#include <gltfkit/DracoMeshCompression.hxx>
#include <gltfkit/ExtensionDeserializer.hxx>
#include <gltfkit/ExtensionSerializer.hxx>
#include <gltfkit/SpecularGlossiness.hxx>
#include <gltfkit/TextureTransform.hxx>
#include <gltfkit/Unlit.hxx>

namespace Microsoft { namespace glTF { namespace KHR {

// New registries for KHR_draco_mesh_compression, KHR_materials_pbrSpecularGlossiness,
// KHR_materials_unlit and KHR_texture_transform; they share no state.
ExtensionDeserializer GetKHRExtensionDeserializer();
ExtensionSerializer GetKHRExtensionSerializer();

}}} // namespace Microsoft::glTF::KHR
