/*
 * Drives progress scopes and checks the percentage that reaches the status. A scope on a status
 * covers 0 to 100, and a scope on another scope covers a share of that one's range, set by its
 * weight. When a scope ends, it moves the value to the end of its share, whatever was reported
 * before.
 */
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orbel;

TEST(Base_ProgressScopeTest, ScopeOnAStatusCoversItFromZero)
{
    const Base_ProgressStatus status;
    status.SetValue(80.0f);
    {
        // Opening the scope drops the old 80 to 0. The weight 5 has no parent range to divide, so
        // the scope still spans the whole status.
        Base_ProgressScope scope(status, 5.0f);
        EXPECT_EQ(status.Value(), 0.0f);
        scope.Increment(25.0f);
        EXPECT_EQ(status.Value(), 25.0f);
    }
    EXPECT_EQ(status.Value(), 100.0f);
    {
        // A second pass reports from 0 again.
        const Base_ProgressScope again(status, -1.0f);
        EXPECT_EQ(status.Value(), 0.0f);
    }
}

TEST(Base_ProgressScopeTest, NestedScopesShareTheParentRange)
{
    const Base_ProgressStatus status;
    std::vector<float> values;
    status.SetObserver([&values](const Base_ProgressStatus& s) { values.push_back(s.Value()); });
    {
        Base_ProgressScope outer(status, Base_ProgressScope::Remaining);
        outer.SetRange(0.0f, 4.0f);
        for (int part = 0; part < 4; ++part) {
            Base_ProgressScope partScope(outer, 1.0f);
            partScope.SetRange(0.0f, 2.0f);
            partScope.Increment();
        }
    }
    // Weight 1 in a range of 4 gives each part 25, and one step in a range of 2 is half of that:
    // 12.5, then 25 when the part ends. The exact list also shows that setting ranges and closing
    // outer at 100 report nothing more.
    const std::vector<float> expected = {12.5f, 25.0f, 37.5f, 50.0f, 62.5f, 75.0f, 87.5f, 100.0f};
    EXPECT_EQ(values, expected);
}

TEST(Base_ProgressScopeTest, RemainingWeightTakesWhatIsLeft)
{
    const Base_ProgressStatus status;
    Base_ProgressScope outer(status, Base_ProgressScope::Remaining);
    outer.Increment(60.0f);
    {
        Base_ProgressScope rest(outer, Base_ProgressScope::Remaining);
        // After 60 there are 40 left, and half of them is 20, which makes 80.
        rest.Increment(50.0f);
        EXPECT_FLOAT_EQ(status.Value(), 80.0f);
    }
    EXPECT_EQ(status.Value(), 100.0f);
    // Nothing is left for a further scope, and a step past the end stays at the end.
    Base_ProgressScope late(outer, 10.0f);
    late.Increment(10.0f);
    EXPECT_EQ(status.Value(), 100.0f);
}

TEST(Base_ProgressScopeTest, NeverDividesByZero)
{
    // An empty, a reversed, a NaN and an infinite range have no length to divide by.
    const struct
    {
        float min;
        float max;
    } ranges[] = {{0.0f, 0.0f}, {5.0f, 1.0f}, {0.0f, NAN}, {-INFINITY, INFINITY}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.max);
        const Base_ProgressStatus status;
        {
            Base_ProgressScope outer(status, Base_ProgressScope::Remaining);
            outer.SetRange(range.min, range.max);
            // Such a range counts as complete as soon as it is set, without an increment.
            EXPECT_EQ(status.Value(), 100.0f);
            Base_ProgressScope child(outer, 1.0f);
            child.Increment();
            // The child divides a parent that has nothing left, where 0 / 0 would give NaN.
            EXPECT_FALSE(std::isnan(status.Value()));
        }
        EXPECT_EQ(status.Value(), 100.0f);
    }
}

TEST(Base_ProgressScopeTest, ScopesLeaveCancellationAlone)
{
    const Base_ProgressStatus status;
    status.Cancel();
    {
        Base_ProgressScope scope(status, Base_ProgressScope::Remaining);
        scope.Increment();
    }
    // Opening, advancing and closing the scope all change the value but must not clear the flag.
    EXPECT_TRUE(status.WasCanceled());
}
