/*
 * Gives the factory's defaulted destructor its single out-of-line definition.
 */
#include "Base_ConverterExportedFactory.hxx"

namespace orbel {
namespace internal {

Base_ConverterExportedFactory::~Base_ConverterExportedFactory() = default;

}
}
