/*
 * Draws 100 random UUIDs and checks that each has the lower-case, hyphenated version 4 form and
 * that no two are equal.
 */
#include <Base_Uuid.hxx>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace orbel;

TEST(Base_UuidTest, RandomUuidsHaveTheCanonicalVersion4Form)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = Base_Uuid::CreateRandom().ToString().ToUTF8().Data();
        ASSERT_EQ(text.size(), 36u);
        for (size_t k = 0; k < text.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                EXPECT_EQ(text[k], '-');
            } else {
                EXPECT_NE(std::string("0123456789abcdef").find(text[k]), std::string::npos) << text;
            }
        }
        EXPECT_EQ(text[14], '4');
        // The top two bits of this digit are the variant, binary 10, which leaves 8, 9, a and b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}
