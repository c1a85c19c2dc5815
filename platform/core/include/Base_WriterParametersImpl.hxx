#ifndef ORBEL_BASE_WRITERPARAMETERSIMPL_HXX
#define ORBEL_BASE_WRITERPARAMETERSIMPL_HXX

#include "Base_Allocator.hxx"

#include <memory>

namespace orbel {

class ModelData_RepresentationSelector;

namespace internal {

// Settings shared by every writer.
class Base_WriterParametersImpl
{
public:
    ORBEL_DEFINE_ALLOCATORS

    // The selector picks each part's polygonal representation.
    Base_WriterParametersImpl();
    Base_WriterParametersImpl(const Base_WriterParametersImpl&) = default;
    Base_WriterParametersImpl& operator=(const Base_WriterParametersImpl&) = default;
    virtual ~Base_WriterParametersImpl();

    bool WritePMI = false;
    bool WriteTextures = true;
    bool UseOYAsUpAxis = false;
    std::shared_ptr<ModelData_RepresentationSelector> RepresentationSelector;
    bool RepresentationApplierFlag = false;
};

}
}

#endif
