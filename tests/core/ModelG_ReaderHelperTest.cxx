/*
 * Runs the last step of an import on a model with one lazily loaded part and on an empty model,
 * and checks that both bring the progress to complete while the part's data stays unloaded.
 */
#include "ModelG_ReaderHelper.hxx"

#include "ModelData_Part.hxx"
#include "ModelData_PolyRepresentation.hxx"

#include <gtest/gtest.h>

#include <memory>

using namespace orbel;

namespace {

class NeverFed : public ModelData_PolyRepresentation::Provider
{
public:
    // Being called at all is the failure: ADD_FAILURE records it and lets the rest of the test
    // run.
    void Feed(ModelData_PolyRepresentation&) const override { ADD_FAILURE() << "import finalisation fed a part"; }
};

TEST(ModelG_ReaderHelperTest, CompletesTheProgressAndFeedsNothing)
{
    ModelData_PolyRepresentation lazy;
    lazy.AddProvider(std::make_shared<NeverFed>());
    ModelData_Part part(Base_UTF16String("part"));
    part.AddRepresentation(lazy);
    ModelData_Model model;
    model.AddRoot(part);

    Base_ProgressStatus progress;
    ModelG_ReaderHelper::FinalizeImport(model, internal::Base_ReaderParametersImpl(), progress);
    EXPECT_FLOAT_EQ(progress.Value(), Base_ProgressStatus::Complete);
    EXPECT_FALSE(lazy.IsFed());

    ModelData_Model empty;
    Base_ProgressStatus other;
    EXPECT_NO_THROW(ModelG_ReaderHelper::FinalizeImport(empty, internal::Base_ReaderParametersImpl(), other));
    EXPECT_FLOAT_EQ(other.Value(), Base_ProgressStatus::Complete);
}

}
