#include "ModelG_ReaderHelper.hxx"

namespace orbel {

void ModelG_ReaderHelper::FinalizeImport(ModelData_Model& /*model*/,
                                         const internal::Base_ReaderParametersImpl& /*parameters*/,
                                         Base_ProgressStatus& progress)
{
    // Nothing is left to build: representations stay lazy until asked for.
    progress.SetValue(Base_ProgressStatus::Complete);
}

}
