/*
 * Drives the model builder by hand through the calls that a graph walk would make, and compares
 * the resulting scene graph as text. A create call makes a target without touching the model; the
 * enter call attaches it to whatever is open at that moment, and the leave call closes it. Enter
 * and leave calls must therefore nest like brackets. The fixture gives each test a fresh model
 * with a builder bound to it.
 */
#include "ModelG_ModelBuilder.hxx"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace orbel;

namespace {

using Target = opencascade::handle<ModelData_ElementTarget>;

// The scene graph as text: "kind name{children}", an instance written as
// "I name[transform]->reference". Shared elements are printed each time.
std::string Describe(const ModelData_SceneGraphElement& element)
{
    const std::string name = element.Name().ToUTF8().Data();
    // Cast gives a null object for an element of another kind, so the kinds are tried in turn and
    // whatever is neither part nor instance is taken as an assembly.
    if (const ModelData_Part part = ModelData_Part::Cast(element); !part.IsNull()) {
        return "P" + name;
    }
    if (const ModelData_Instance instance = ModelData_Instance::Cast(element); !instance.IsNull()) {
        const std::string placement = instance.Transformation().IsIdentity() ? "" : "[T]";
        const ModelData_SceneGraphElement reference = instance.Reference();
        return "I" + name + placement + (reference.IsNull() ? "" : "->" + Describe(reference));
    }
    const ModelData_Assembly assembly = ModelData_Assembly::Cast(element);
    std::string text = "A" + name + "{";
    for (size_t i = 0; i < assembly.NumberOfInstances(); ++i) {
        text += (i ? "," : "") + Describe(assembly.Instance(i));
    }
    return text + "}";
}

std::vector<std::string> Describe(const ModelData_Model& model)
{
    std::vector<std::string> roots;
    for (const ModelData_SceneGraphElement& root : model.Roots()) {
        roots.push_back(Describe(root));
    }
    return roots;
}

// The second argument makes the string decode the bytes as UTF-8 instead of widening them one by
// one.
TCollection_ExtendedString Name(const char* utf8)
{
    return TCollection_ExtendedString(utf8, true);
}

class ModelG_ModelBuilderTest : public ::testing::Test
{
protected:
    // Walks a new part from creation to leaving, so it lands in whatever element is open, or at
    // the root. The flag is true for the first visit of a target.
    void Part(const char* name)
    {
        const Target part = myBuilder.CreatePart(Name(name));
        myBuilder.VisitEnterPart(part, true);
        myBuilder.VisitLeavePart();
    }

    // Must stay declared before the builder, because members are initialised in declaration order
    // and the builder is given this model.
    ModelData_Model myModel;
    ModelG_ModelBuilder myBuilder{myModel};
};

TEST_F(ModelG_ModelBuilderTest, CreatingAttachesNothingUntilEntered)
{
    Target dropped = myBuilder.CreateInstance(Name("dropped"));
    ASSERT_FALSE(dropped.IsNull());
    // A target answers for its own kind and returns null for the others, while Element gives the
    // same content in its general form.
    EXPECT_FALSE(dropped->Instance().IsNull());
    EXPECT_TRUE(dropped->Part().IsNull());
    EXPECT_EQ(dropped->Element().Name(), Base_UTF16String("dropped"));
    dropped.Nullify();
    EXPECT_TRUE(myBuilder.IsAtRoot());
    EXPECT_TRUE(myModel.IsEmpty());
}

TEST_F(ModelG_ModelBuilderTest, APartAtTheRootBecomesARoot)
{
    Part("P");
    EXPECT_EQ(Describe(myModel), (std::vector<std::string>{"PP"}));
}

TEST_F(ModelG_ModelBuilderTest, AnInstanceAtTheRootReferencesItsPart)
{
    // While the instance is open, the part becomes its reference instead of a root.
    myBuilder.VisitEnterInstance(myBuilder.CreateInstance(Name("I")), true);
    EXPECT_FALSE(myBuilder.IsAtRoot());
    Part("P");
    myBuilder.VisitLeaveInstance();
    EXPECT_TRUE(myBuilder.IsAtRoot());
    EXPECT_EQ(Describe(myModel), (std::vector<std::string>{"II->PP"}));
}

TEST_F(ModelG_ModelBuilderTest, AnAssemblyTakesPartsThroughUnnamedInstancesAndInstancesAsTheyAre)
{
    myBuilder.VisitEnterAssembly(myBuilder.CreateAssembly(Name("A")), true);
    // An assembly holds instances, so a part entered directly is wrapped in one without a name,
    // printed as "I->PP". The instances below are taken without a second wrapper.
    Part("P");
    for (const char* child : {"1", "2"}) {
        myBuilder.VisitEnterInstance(myBuilder.CreateInstance(Name((std::string("I") + child).c_str())), true);
        Part((std::string("P") + child).c_str());
        myBuilder.VisitLeaveInstance();
    }
    myBuilder.VisitLeaveAssembly();
    EXPECT_EQ(Describe(myModel), (std::vector<std::string>{"AA{I->PP,II1->PP1,II2->PP2}"}));
}

TEST_F(ModelG_ModelBuilderTest, AnInstanceUnderAnInstanceGoesIntoANewAssemblyNamedLikeTheOuterOne)
{
    myBuilder.VisitEnterInstance(myBuilder.CreateInstance(Name("C")), true);
    // C can reference one element, yet two instances are entered below it. The builder puts an
    // assembly, also named C, in between to hold G and H. Nothing is entered into H, so it stays
    // without a reference.
    myBuilder.VisitEnterInstance(myBuilder.CreateInstance(Name("G")), true);
    Part("G");
    myBuilder.VisitLeaveInstance();
    myBuilder.VisitEnterInstance(myBuilder.CreateInstance(Name("H")), true);
    myBuilder.VisitLeaveInstance();
    myBuilder.VisitLeaveInstance();
    EXPECT_EQ(Describe(myModel), (std::vector<std::string>{"IC->AC{IG->PG,IH}"}));
}

TEST_F(ModelG_ModelBuilderTest, AnElementEnteredAgainIsSharedAndItsSubtreeNotRebuilt)
{
    const Target r = myBuilder.CreateAssembly(Name("R"));
    const Target n = myBuilder.CreateInstance(Name("N"));
    const Target p = myBuilder.CreatePart(Name("P"));
    myBuilder.VisitEnterAssembly(r, true);
    myBuilder.VisitEnterInstance(n, true);
    myBuilder.VisitEnterPart(p, true);
    myBuilder.VisitLeavePart();
    myBuilder.VisitLeaveInstance();
    myBuilder.VisitLeaveAssembly();

    // The same targets are entered again with the flag false. N becomes a root as well, but P is
    // not attached a second time, so it does not clash with the reference N already has.
    myBuilder.VisitEnterInstance(n, false);
    myBuilder.VisitEnterPart(p, false);
    myBuilder.VisitLeavePart();
    myBuilder.VisitLeaveInstance();

    EXPECT_EQ(Describe(myModel), (std::vector<std::string>{"AR{IN->PP}", "IN->PP"}));
    const std::vector<ModelData_SceneGraphElement> roots = myModel.Roots();
    // Equal text cannot tell a shared element from a copy, so the elements themselves are
    // compared.
    EXPECT_EQ(ModelData_Assembly::Cast(roots[0]).Instance(0), roots[1]);
    EXPECT_EQ(ModelData_Instance::Cast(roots[1]).Reference(), p->Element());
}

TEST_F(ModelG_ModelBuilderTest, RefusesWalksThatCannotBuildAModel)
{
    // A null target or one of the wrong kind is an invalid argument, while a call that does not
    // fit what is open is a logic error.
    EXPECT_THROW(myBuilder.VisitEnterPart(Target(), true), std::invalid_argument);
    EXPECT_THROW(myBuilder.VisitEnterPart(myBuilder.CreateAssembly(Name("A")), true), std::invalid_argument);
    EXPECT_THROW(myBuilder.VisitLeaveAssembly(), std::logic_error);

    myBuilder.VisitEnterPart(myBuilder.CreatePart(Name("P")), true);
    // The refused calls leave P open, so the VisitLeavePart below still matches.
    EXPECT_THROW(myBuilder.VisitLeaveInstance(), std::logic_error);
    EXPECT_THROW(myBuilder.VisitEnterPart(myBuilder.CreatePart(Name("Q")), true), std::logic_error);
    myBuilder.VisitLeavePart();

    myBuilder.VisitEnterInstance(myBuilder.CreateInstance(Name("I")), true);
    Part("first");
    EXPECT_THROW(Part("second"), std::logic_error);
    // What was attached before the failure stays.
    EXPECT_EQ(Describe(myModel), (std::vector<std::string>{"PP", "II->Pfirst"}));
}

}
