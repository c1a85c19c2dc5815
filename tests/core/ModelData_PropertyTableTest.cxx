/*
 * Checks that a property table keeps its entries in insertion order with their types, and that
 * scene graph elements copy what they are given. Accept calls the visitor overload that matches
 * each stored type, and Printer turns every call into a line naming that type, so comparing the
 * lines checks order, type and value together.
 */
#include "ModelData_PropertyTable.hxx"
#include "ModelData_Part.hxx"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orbel;

namespace {

// Writes each visited property as "name=kind:value".
class Printer : public ModelData_PropertyTable::Visitor
{
public:
    void operator()(const Base_UTF16String& name, const ModelData_Box& v) override
    {
        // One coordinate from each corner is enough to notice swapped corners: the box from (-1,
        // 0, 0) to (0, 0, 4) prints -1 and 4.
        Add(name, "box:" + std::to_string(v.MinCorner().X()) + "," + std::to_string(v.MaxCorner().Z()));
    }
    void operator()(const Base_UTF16String& name, const ModelData_Point& v) override
    {
        Add(name, "point:" + std::to_string(v.Y()));
    }
    void operator()(const Base_UTF16String& name, const Base_UTF16String& v) override
    {
        Add(name, std::string("text:") + v.ToUTF8().Data());
    }
    void operator()(const Base_UTF16String& name, ModelData_PropertyTable::TimeType v) override
    {
        Add(name, "time:" + std::to_string(v.seconds));
    }
    // The numeric overloads differ only in their prefix, which is what reveals a value that was
    // stored or visited as another numeric type.
    void operator()(const Base_UTF16String& name, double v) override { Add(name, "double:" + std::to_string(v)); }
    void operator()(const Base_UTF16String& name, float v) override { Add(name, "float:" + std::to_string(v)); }
    void operator()(const Base_UTF16String& name, long long v) override { Add(name, "long:" + std::to_string(v)); }
    void operator()(const Base_UTF16String& name, int v) override { Add(name, "int:" + std::to_string(v)); }

    std::vector<std::string> Lines;

private:
    void Add(const Base_UTF16String& name, const std::string& value)
    {
        Lines.push_back(std::string(name.ToUTF8().Data()) + "=" + value);
    }
};

TEST(ModelData_PropertyTableTest, VisitsEveryPropertyInInsertionOrderWithItsKind)
{
    ModelData_PropertyTable table;
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Add(Base_UTF16String("n"), 7));
    // 2 to the power of 40 does not fit into a 32-bit int, so narrowing it would change the
    // printed number. The LL suffix selects the long long overload.
    table.Add(Base_UTF16String("big"), 1LL << 40);
    table.Add(Base_UTF16String("f"), 0.5f);
    table.Add(Base_UTF16String("d"), 0.25);
    table.Add(Base_UTF16String("t"), ModelData_PropertyTable::TimeType{86400});
    table.Add(Base_UTF16String("s"), Base_UTF16String("text"));
    table.Add(Base_UTF16String("p"), ModelData_Point(1, 2, 3));
    table.Add(Base_UTF16String("b"), ModelData_Box(ModelData_Point(-1, 0, 0), ModelData_Point(0, 0, 4)));
    // Repeats the first name. The table keeps both entries, 7 at the start and 8 at the end,
    // instead of replacing the first.
    table.Add(Base_UTF16String("n"), 8);
    EXPECT_FALSE(table.IsEmpty());

    Printer printer;
    table.Accept(printer);
    // std::to_string prints floating-point values with six decimals, hence 0.500000 for 0.5f.
    const std::vector<std::string> expected{"n=int:7",          "big=long:1099511627776",
                                            "f=float:0.500000", "d=double:0.250000",
                                            "t=time:86400",     "s=text:text",
                                            "p=point:2.000000", "b=box:-1.000000,4.000000",
                                            "n=int:8"};
    EXPECT_EQ(printer.Lines, expected);
}

TEST(ModelData_SceneGraphElementTest, AddPropertiesAppendsCopiesToTheElementsOwnTable)
{
    ModelData_Part part(Base_UTF16String("p"));
    EXPECT_TRUE(part.Properties().IsNull());
    // Adding a null table does nothing; in particular it does not give the part an empty table of
    // its own.
    part.AddProperties(ModelData_PropertyTable());
    EXPECT_TRUE(part.Properties().IsNull());

    ModelData_PropertyTable first;
    first.Add(Base_UTF16String("a"), 1);
    ModelData_PropertyTable second;
    second.Add(Base_UTF16String("b"), 2);
    part.AddProperties(first);
    part.AddProperties(second);
    // Added to the source after it was handed over, so it must not appear in the part's table.
    first.Add(Base_UTF16String("late"), 3);

    const ModelData_PropertyTable own = part.Properties();
    // Even the first table added is copied and not adopted, so later additions to the part do not
    // reach the caller's table.
    EXPECT_NE(own, first);
    Printer printer;
    own.Accept(printer);
    EXPECT_EQ(printer.Lines, (std::vector<std::string>{"a=int:1", "b=int:2"}));
}

}
