/*
 * Checks that Base_Writer forwards to its private object, supplies a filter when the caller gives
 * none, and shares its progress status. The private class here answers with the filter's verdict,
 * so the result of Transfer tells which filter arrived.
 */
#include <Base_Writer.hxx>
#include <Base_Writer_Private.hxx>
#include <ModelData_BIMModel.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace orbel;

namespace {

// Asks the filter about an empty part and returns the answer, whatever the model holds; an empty
// model is therefore enough for the test.
class FilterCheckingPrivate : public internal::Base_Writer_Private
{
public:
    using internal::Base_Writer_Private::Transfer;
    bool Transfer(const ModelData_Model&, const ModelData_SceneGraphElementFilter& filter) override
    {
        return filter.Accept(ModelData_Part());
    }
};

class Writer : public Base_Writer
{
public:
    Writer()
        : Base_Writer(new FilterCheckingPrivate())
    { }
    internal::Base_Writer_Private& Impl() const { return *Private(); }
};

class RejectAll : public ModelData_SceneGraphElementFilter
{
public:
    bool Accept(const ModelData_Assembly&) const override { return false; }
    bool Accept(const ModelData_Instance&) const override { return false; }
    bool Accept(const ModelData_Part&) const override { return false; }
};

}

TEST(Base_WriterTest, TransferWithoutFilterAcceptsEverything)
{
    Writer writer;
    const ModelData_Model model;
    EXPECT_TRUE(writer.Transfer(model));
    EXPECT_FALSE(writer.Transfer(model, RejectAll()));
    // The form for BIM models is not overridden, so this is the default answer of the private base
    // class, as with both WriteFile calls.
    EXPECT_FALSE(writer.Transfer(ModelData_BIMModel()));
    std::ostringstream stream;
    EXPECT_FALSE(writer.WriteFile(stream));
    EXPECT_FALSE(writer.WriteFile(Base_UTF16String("out.x")));
    EXPECT_EQ(writer.Impl().Weight(), 1.0f);
    EXPECT_TRUE(writer.Impl().RepresentationMasks().empty());
    EXPECT_THROW(Base_Writer(nullptr), std::invalid_argument);
}

TEST(Base_WriterTest, ProgressStatusIsShared)
{
    Writer writer;
    const Base_ProgressStatus application;
    writer.SetProgressStatus(application);
    // Cancels from the writer's side, so the flag has to travel back to the application's object.
    writer.ProgressStatus().Cancel();
    EXPECT_TRUE(application.WasCanceled());
    EXPECT_TRUE(writer.Impl().ProgressStatus().WasCanceled());
}
