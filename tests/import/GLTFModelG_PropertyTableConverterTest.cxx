/*
 * Runs JSON extras through GLTFModelG_PropertyTableConverter::Convert and compares the properties
 * that end up in the table. A visitor turns each visited property into one line of text, so name,
 * kind, value and order are all checked by comparing two string vectors. The last test feeds text
 * that breaks off inside an object, where an exception is expected and the table must stay empty.
 */
#include "GLTFModelG_PropertyTableConverter.hxx"

#include <gltfkit/GLTF.hxx>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orbel;
using namespace orbel::internal;

namespace {

// Each property as "name kind value".
std::vector<std::string> Properties(const std::string& extras)
{
    struct Collector : ModelData_PropertyTable::Visitor
    {
        void Add(const Base_UTF16String& name, const std::string& text)
        {
            texts.push_back(name.ToUTF8().Data() + (" " + text));
        }
        void operator()(const Base_UTF16String& name, const ModelData_Box&) override { Add(name, "box"); }
        void operator()(const Base_UTF16String& name, const ModelData_Point&) override { Add(name, "point"); }
        void operator()(const Base_UTF16String& name, const Base_UTF16String& value) override
        {
            Add(name, std::string("string ") + value.ToUTF8().Data());
        }
        void operator()(const Base_UTF16String& name, ModelData_PropertyTable::TimeType) override { Add(name, "time"); }
        void operator()(const Base_UTF16String& name, double value) override
        {
            Add(name, "double " + std::to_string(value));
        }
        void operator()(const Base_UTF16String& name, float value) override
        {
            Add(name, "float " + std::to_string(value));
        }
        void operator()(const Base_UTF16String& name, long long value) override
        {
            Add(name, "long " + std::to_string(value));
        }
        void operator()(const Base_UTF16String& name, int value) override { Add(name, "int " + std::to_string(value)); }
        // Filled in the order in which Accept visits the table; the expected lists rely on that
        // being the order of the JSON members.
        std::vector<std::string> texts;
    } collector;
    ModelData_PropertyTable table;
    GLTFModelG_PropertyTableConverter::Convert(extras, table);
    table.Accept(collector);
    return collector.texts;
}

}

TEST(GLTFModelG_PropertyTableConverterTest, Kinds)
{
    // Extras that are not an object give no property and no exception, and a null member is left
    // out. A number's kind follows its notation and its range: 2 is an int but 2.0 a float, 1e300
    // exceeds the float range and becomes a double, 1e-50 becomes a float that prints as zero.
    // 2147483648 is one past the int range and becomes a long long, in which 18446744073709551615
    // (2^64 - 1) wraps to -1. A repeated key gives two properties.
    const struct
    {
        std::string extras;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {}},
        {"[1,2]", {}},
        {"\"text\"", {}},
        {"3", {}},
        {"true", {}},
        {"null", {}},
        {R"({"a":null,"b":"x"})", {"b string x"}},
        {R"({"o":{ "list" : [1, 2.5] }})", {R"(o string {"list":[1,2.5]})"}},
        {R"({"t":true,"f":false})", {"t int 1", "f int 0"}},
        {R"({"x":2.5,"big":1e300,"tiny":1e-50,"two":2,"twoPoint":2.0})",
         {"x float 2.500000", "big double " + std::to_string(1e300), "tiny float 0.000000", "two int 2",
          "twoPoint float 2.000000"}},
        {R"({"max":2147483647,"over":2147483648,"under":-2147483649,"top":18446744073709551615,"neg":-5})",
         {"max int 2147483647", "over long 2147483648", "under long -2147483649", "top long -1", "neg int -5"}},
        {R"({"k":1,"k":"again"})", {"k int 1", "k string again"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Properties(c.extras), c.expected) << c.extras;
    }
}

TEST(GLTFModelG_PropertyTableConverterTest, MalformedTextThrows)
{
    ModelData_PropertyTable table;
    EXPECT_THROW(GLTFModelG_PropertyTableConverter::Convert("{\"a\":", table), Microsoft::glTF::GLTFException);
    EXPECT_TRUE(table.IsEmpty());
}
