/*
 * Checks how a model walks its element tree, reports its units and frees its elements. Accept
 * takes a visitor through the roots in the order they were added, calling VisitEnter before an
 * element's children and VisitLeave after them, with parts as leaves. The visitors here record the
 * steps, count them or throw, so each test can compare what the walk reached with the tree it
 * built.
 */
#include "ModelData_Model.hxx"

#include "DeepChainModel.hxx"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace orbel;

namespace {

// Records the walk as "kind:name" steps.
class Recorder : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override { Record("part", part); }
    bool VisitEnter(const ModelData_Instance& instance) override
    {
        Record("+instance", instance);
        // Returning false keeps the walk out of the instance's children, but VisitLeave is still
        // called for it.
        return instance.Name() != Base_UTF16String("closed");
    }
    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        Record("+assembly", assembly);
        return true;
    }
    void VisitLeave(const ModelData_Instance& instance) override { Record("-instance", instance); }
    void VisitLeave(const ModelData_Assembly& assembly) override { Record("-assembly", assembly); }

    std::vector<std::string> Steps;

private:
    void Record(const char* kind, const ModelData_BaseObject& object)
    {
        // The converted name is copied into the step within this one expression, so no step
        // depends on the temporary UTF-8 string.
        Steps.push_back(std::string(kind) + ":" + object.Name().ToUTF8().Data());
    }
};

// Counts what a walk reaches, without keeping anything.
class Counter : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part&) override { ++Parts; }
    bool VisitEnter(const ModelData_Instance&) override
    {
        ++Instances;
        return true;
    }
    size_t Parts = 0;
    size_t Instances = 0;
};

TEST(ModelData_ModelTest, WalksRootsDepthFirstAndSharedElementsPerOccurrence)
{
    ModelData_Model model;
    ModelData_Part shared(Base_UTF16String("P"));
    ModelData_Assembly assembly(Base_UTF16String("A"));
    assembly.AddInstance(shared, ModelData_Transformation(), Base_UTF16String("i1"));
    assembly.AddInstance(shared, ModelData_Transformation(), Base_UTF16String("i2"));
    assembly.AddInstance(ModelData_Part(Base_UTF16String("hidden")), ModelData_Transformation(),
                         Base_UTF16String("closed"));
    model.AddRoot(assembly);
    // The same part is now placed twice under the assembly and is also a root, so the walk has to
    // report it three times.
    model.AddRoot(shared);

    Recorder recorder;
    model.Accept(recorder);

    // There is no "part:hidden" because its instance was refused on entering. The last "part:P"
    // has no instance around it, since it is the second root.
    const std::vector<std::string> expected{"+assembly:A",      "+instance:i1", "part:P",       "-instance:i1",
                                            "+instance:i2",     "part:P",       "-instance:i2", "+instance:closed",
                                            "-instance:closed", "-assembly:A",  "part:P"};
    EXPECT_EQ(recorder.Steps, expected);
    EXPECT_FALSE(model.IsEmpty());
    EXPECT_EQ(model.Roots().size(), 2u);
}

TEST(ModelData_ModelTest, AnExceptionFromTheVisitorEndsTheWalk)
{
    class Thrower : public ModelData_Model::ElementVisitor
    {
    public:
        void operator()(const ModelData_Part&) override
        {
            ++Calls;
            throw std::runtime_error("stop");
        }
        int Calls = 0;
    };
    ModelData_Model model;
    model.AddRoot(ModelData_Part(Base_UTF16String("a")));
    model.AddRoot(ModelData_Part(Base_UTF16String("b")));
    Thrower thrower;
    EXPECT_THROW(model.Accept(thrower), std::runtime_error);
    // One call means that the second root was not visited after the first one threw.
    EXPECT_EQ(thrower.Calls, 1);
}

TEST(ModelData_ModelTest, StartsEmptyWithUndefinedUnitsAndKeepsTheOnesSet)
{
    ModelData_Model model(Base_UTF16String("m"));
    EXPECT_TRUE(model.IsEmpty());
    EXPECT_EQ(model.Name(), Base_UTF16String("m"));
    // Units that were never set read as 0.
    EXPECT_EQ(static_cast<int>(model.OriginalLengthUnit()), 0);
    EXPECT_EQ(static_cast<int>(model.OriginalAngleUnit()), 0);

    model.SetOriginalUnits(Base_LU_Millimetres, Base_AU_Degrees);
    const ModelData_Model shared = model;
    // The units are read through a copy of the model. Comparing numbers also pins the enum values:
    // millimetres is 2 and degrees is 1.
    EXPECT_EQ(static_cast<int>(shared.OriginalLengthUnit()), 2);
    EXPECT_EQ(static_cast<int>(shared.OriginalAngleUnit()), 1);
}

// Far deeper than any node chain the importer accepts.
constexpr int DeepChainLevels = 5000;

TEST(ModelData_ModelTest, WalksAndReleasesAVeryDeepChain)
{
    ModelData_Model model = DeepChainModel(DeepChainLevels, ModelData_Part(Base_UTF16String("leaf")));
    Counter counter;
    model.Accept(counter);
    EXPECT_EQ(counter.Parts, 1u);
    // The chain holds one instance more than its levels, 5001 for 5000.
    EXPECT_EQ(counter.Instances, static_cast<size_t>(DeepChainLevels) + 1);

    // Releasing the last handle frees the whole chain without deep recursion.
    model = ModelData_Model();
    // Reaching this check is the real result: freeing the chain with one nested destructor call
    // per level could exhaust the stack first.
    EXPECT_TRUE(model.IsEmpty());
}

}
