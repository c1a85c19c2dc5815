/*
 * Starts the writer settings with a poly representation selector, so RepresentationSelector is set
 * from construction on.
 */
#include "Base_WriterParametersImpl.hxx"

#include "ModelData_PolyRepresentationSelector.hxx"

namespace orbel {
namespace internal {

Base_WriterParametersImpl::Base_WriterParametersImpl()
    : RepresentationSelector(std::make_shared<ModelData_PolyRepresentationSelector>())
{ }

Base_WriterParametersImpl::~Base_WriterParametersImpl() = default;

}
}
