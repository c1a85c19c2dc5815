/*
 * Exercises a small JSON document for extras, from parsing through edits to serialized text.
 * Values are set either by plain member name or by JSON pointer, and both ways share one rule: a
 * value may replace another of its own kind or a null, and a different kind is refused. Most
 * checks compare the complete output, which also pins the member order and the number format.
 */
#include <gltfkit/ExtrasDocument.hxx>
#include <gltfkit/GLTFException.hxx>

#include "KitTestSupport.hxx"

#include <rapidjson/error/en.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Microsoft::glTF;

namespace {

// Compared word for word, so a refusal for another reason, such as a bad pointer, can't pass as a
// kind conflict.
const std::string IncompatibleKind = "Extras JSON value has already been assigned an incompatible type";

}

TEST(ExtrasDocumentTest, ParseErrorsCarryRapidJsonsDescription)
{
    const struct
    {
        const char* json;
        rapidjson::ParseErrorCode code;
    } cases[] = {
        {"", rapidjson::kParseErrorDocumentEmpty},
        {"{", rapidjson::kParseErrorObjectMissName},
        {"{} {}", rapidjson::kParseErrorDocumentRootNotSingular},
        {"[1,]", rapidjson::kParseErrorValueInvalid},
        {"NaN", rapidjson::kParseErrorValueInvalid},
    };
    // The expected text takes RapidJSON's own description for the code, so the test follows the
    // library's wording.
    for (const auto& c : cases) {
        EXPECT_EQ(KitTest::ThrownText([&] { ExtrasDocument document(c.json); }),
                  std::string("Extras JSON parse error: ") + rapidjson::GetParseError_En(c.code))
            << c.json;
    }
    // Nesting is limited: 256 levels are accepted below and 300 are refused here. Finding the
    // prefix at position 0 with rfind is a starts-with test, which leaves the rest of the message
    // open.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    EXPECT_EQ(KitTest::ThrownText([&] { ExtrasDocument document(deep.c_str()); }).rfind("Extras JSON parse error: ", 0),
              0u);
    const std::string deepest = std::string(256, '[') + std::string(256, ']');
    EXPECT_NO_THROW(ExtrasDocument document(deepest.c_str()));
    // White space is dropped, while 2.0 stays a floating-point number and isn't shortened to 2.
    EXPECT_EQ(ExtrasDocument(" {\"a\" : [1, 2.0, \"x\"]}\n").Serialize(), R"({"a":[1,2.0,"x"]})");
}

TEST(ExtrasDocumentTest, SetMemberStoresValuesUnderTheKindRule)
{
    ExtrasDocument extras("{}");
    extras.SetMember("int", 7);
    // All numbers are one kind, so an int may give way to a value too large for 32 bits.
    extras.SetMember("int", int64_t(3000000000));
    extras.SetMember("long", 5LL);
    // Widened to double before it is written, which is why the output shows 0.10000000149011612.
    extras.SetMember("float", 0.1f);
    extras.SetMember("double", 0.5);
    extras.SetMember("text", "caf\xC3\xA9");
    // A member name is taken literally. The slash and the tilde have no pointer meaning here.
    extras.SetMember("a/b~", 1);
    EXPECT_EQ(extras.Serialize(),
              "{\"int\":3000000000,\"long\":5,\"float\":0.10000000149011612,\"double\":0.5,"
              "\"text\":\"caf\xC3\xA9\",\"a/b~\":1}");

    EXPECT_EQ(KitTest::ThrownText([&] { extras.SetMember("text", 1); }), IncompatibleKind);
    EXPECT_EQ(KitTest::ThrownText([&] { extras.SetMember("int", "x"); }), IncompatibleKind);
    EXPECT_NE(extras.Serialize().find("\"text\":\"caf"), std::string::npos) << "a refused value changes nothing";

    // Null accepts any kind, but a boolean doesn't accept a number.
    ExtrasDocument parsed(R"({"n":null,"t":true,"d":1,"d":"second"})");
    parsed.SetMember("n", "now text");
    EXPECT_EQ(KitTest::ThrownText([&] { parsed.SetMember("t", 1); }), IncompatibleKind);
    parsed.SetMember("d", 2.5);
    EXPECT_EQ(parsed.Serialize(), R"({"n":"now text","t":true,"d":2.5,"d":"second"})") << "the first member counts";

    ExtrasDocument array("[1]");
    EXPECT_THROW(array.SetMember("a", 1), GLTFException);
}

TEST(ExtrasDocumentTest, SetPointerValueCreatesWhatIsMissing)
{
    ExtrasDocument extras("{}");
    for (int i = 0; i < 3; ++i) {
        extras.SetPointerValue(("/p/" + std::to_string(i)).c_str(), i + 0.5);
    }
    // "~1" stands for a slash inside a name, so this creates the member "a/b". Index 2 in a new
    // array fills places 0 and 1 with null.
    extras.SetPointerValue("/a~1b/2", 1.0);
    extras.SetMember("s", 1);
    extras.SetPointerValue("/s/0", 4.0); // a scalar on the way is replaced by a container
    EXPECT_EQ(extras.Serialize(), R"({"p":[0.5,1.5,2.5],"a/b":[null,null,1.0],"s":[4.0]})");

    // A box after a point of the same name replaces the array; a point after a box adds members.
    extras.SetPointerValue("/p/min/0", 1.0);
    // "p" has just become an object, so "0" is now a member name and no longer an index.
    extras.SetPointerValue("/p/0", 2.0);
    EXPECT_EQ(extras.Serialize(), R"({"p":{"min":[1.0],"0":2.0},"a/b":[null,null,1.0],"s":[4.0]})");

    // A scalar after a point of the same name fails.
    EXPECT_EQ(KitTest::ThrownText([&] { extras.SetMember("s", 1); }), IncompatibleKind);
    EXPECT_EQ(KitTest::ThrownText([&] { extras.SetPointerValue("/p/min", 1.0); }), IncompatibleKind);
    EXPECT_THROW(extras.SetPointerValue("no-slash", 1.0), GLTFException);
    // Even an index that fits into 32 bits is refused at this size, rather than filling billions
    // of places with null.
    EXPECT_THROW(extras.SetPointerValue("/a/4000000000", 1.0), GLTFException);
    // After a tilde only 0 or 1 is a valid escape.
    EXPECT_THROW(extras.SetPointerValue("/a/~2", 1.0), GLTFException);
}

TEST(ExtrasDocumentTest, NonFiniteNumbersAreWrittenAsNull)
{
    ExtrasDocument extras("{}");
    // JSON has no notation for these numbers, so they must not reach the output as bare words.
    extras.SetMember("nan", std::numeric_limits<double>::quiet_NaN());
    extras.SetMember("inf", std::numeric_limits<float>::infinity());
    extras.SetPointerValue("/box/0", -std::numeric_limits<double>::infinity());
    EXPECT_EQ(extras.Serialize(), R"({"nan":null,"inf":null,"box":[null]})");
    extras.SetMember("nan", 1.0); // still a number for the kind rule
    EXPECT_EQ(KitTest::ThrownText([&] { extras.SetMember("inf", "x"); }), IncompatibleKind);
}
