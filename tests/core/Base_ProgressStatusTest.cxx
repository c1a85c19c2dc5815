/*
 * Checks that progress status objects act as handles to one shared state: assigned and copied
 * objects see the same value and cancel flag, while default-constructed ones start apart. It also
 * pins how SetValue filters its input and when the observer is called.
 */
#include <Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace orbel;

TEST(Base_ProgressStatusTest, AssignmentSharesValueAndCancellation)
{
    const Base_ProgressStatus writer;
    Base_ProgressStatus converter;
    converter.SetValue(30.0f);
    // Assignment rebinds converter to writer's state, so its own 30 is dropped and the next read
    // gives writer's initial 0.
    converter = writer;
    EXPECT_EQ(converter.Value(), 0.0f);

    converter.SetValue(40.0f);
    EXPECT_EQ(writer.Value(), 40.0f);
    EXPECT_FALSE(converter.WasCanceled());
    writer.Cancel();
    EXPECT_TRUE(converter.WasCanceled());

    const Base_ProgressStatus copy(converter);
    EXPECT_TRUE(copy.WasCanceled());
    // Once set, the flag stays.
    copy.SetValue(50.0f);
    EXPECT_TRUE(writer.WasCanceled());
}

TEST(Base_ProgressStatusTest, NewStatusesAreIndependent)
{
    const Base_ProgressStatus a;
    const Base_ProgressStatus b;
    a.Cancel();
    EXPECT_FALSE(b.WasCanceled());
}

TEST(Base_ProgressStatusTest, ValuesAreClampedAndNonFiniteIgnored)
{
    const Base_ProgressStatus status;
    const struct
    {
        float given;
        float expected;
    } cases[] = {
        {25.0f, 25.0f},
        {-3.0f, 0.0f},
        {250.0f, 100.0f},
        {std::numeric_limits<float>::quiet_NaN(), 100.0f},
        {std::numeric_limits<float>::infinity(), 100.0f},
    };
    // The rows depend on their order: 250 is clamped to 100, and NaN and infinity then leave that
    // 100 in place.
    for (const auto& c : cases) {
        status.SetValue(c.given);
        EXPECT_EQ(status.Value(), c.expected) << c.given;
    }
}

TEST(Base_ProgressStatusTest, ObserverSeesEveryChangeAndMayCancel)
{
    const Base_ProgressStatus status;
    std::vector<float> seen;
    status.SetObserver([&seen](const Base_ProgressStatus& changed) {
        seen.push_back(changed.Value());
        if (changed.Value() >= 50.0f) {
            changed.Cancel();
        }
    });
    status.SetValue(10.0f);
    // Repeating 10 is no change, so the observer is not called and seen ends with two entries.
    status.SetValue(10.0f);
    status.SetValue(60.0f);
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 60.0f}));
    EXPECT_TRUE(status.WasCanceled());

    status.SetObserver(nullptr);
    status.SetValue(70.0f);
    EXPECT_EQ(seen.size(), 2u);
}
