#ifndef ORBEL_GLTF_READERPARAMETERSIMPL_HXX
#define ORBEL_GLTF_READERPARAMETERSIMPL_HXX

#include <Base_ReaderParametersImpl.hxx>
#include <Base_SerializedClassName.hxx>

namespace orbel {
namespace internal {

// All reader settings are the core's; this class only gives them the module's type.
class GLTF_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    ~GLTF_ReaderParametersImpl() override;

    // Instantiated for the Boost binary archives only.
    template <class Archive>
    void serialize(Archive& archive, const unsigned int version);
};

// Saved before the settings; the same text on every platform and compiler.
template <>
const char* Base_SerializedClassName<GLTF_ReaderParametersImpl>::Text();

}
}

#endif
