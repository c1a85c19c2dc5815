/*
 * Declares the closing step of an import as a static function, which gets the model and the
 * progress by non-const reference.
 */
#ifndef ORBEL_MODELG_READERHELPER_HXX
#define ORBEL_MODELG_READERHELPER_HXX

#include "Base_ProgressStatus.hxx"
#include "Base_ReaderParametersImpl.hxx"
#include "ModelData_Model.hxx"

namespace orbel {

class ModelG_ReaderHelper
{
public:
    // Completes the import's progress. Feeds no representation.
    static void FinalizeImport(ModelData_Model& model, const internal::Base_ReaderParametersImpl& parameters,
                               Base_ProgressStatus& progress);
};

}

#endif
