/*
 * Runs one budget through a sequence of accessors and compares, after each step, whether the bytes
 * were granted and how many remain. The steps build on one another, so reordering the table
 * changes the expected remainders.
 */
#include "GLTFBase_ZeroFillBudget.hxx"

#include <gtest/gtest.h>

#include <cstdint>

using namespace orbel::internal;
using Microsoft::glTF::Accessor;
using Microsoft::glTF::AccessorType;
using Microsoft::glTF::ComponentType;

namespace {

// Leaves bufferViewId empty, which is what makes an accessor count against the budget.
Accessor ZeroFilled(uint64_t count, AccessorType type = AccessorType::Scalar,
                    ComponentType componentType = ComponentType::Float)
{
    Accessor accessor;
    accessor.count = count;
    accessor.type = type;
    accessor.componentType = componentType;
    return accessor;
}

}

TEST(GLTFBase_ZeroFillBudgetTest, ReadsOfOneParseShareTheBytes)
{
    constexpr uint64_t Quarter = GLTFBase_ZeroFillBudget::MaxBytes / 4;
    // The count alone would far exceed the budget, so its step passes only if an accessor with a
    // buffer view is not charged.
    Accessor withView = ZeroFilled(UINT64_MAX / 2);
    withView.bufferViewId = "0";
    const struct
    {
        const char* what;
        Accessor accessor;
        bool taken;
        // Bytes left after the step; a refusal keeps the previous value. A VEC4 of floats takes 16
        // bytes, so Quarter / 16 of them use one Quarter.
        uint64_t remaining;
    } steps[] = {
        {"a quarter as VEC4 floats", ZeroFilled(Quarter / 16, AccessorType::Vec4), true, 3 * Quarter},
        {"a quarter as bytes", ZeroFilled(Quarter, AccessorType::Scalar, ComponentType::UnsignedByte), true,
         2 * Quarter},
        {"more than is left", ZeroFilled(2 * Quarter + 1, AccessorType::Scalar, ComponentType::UnsignedByte), false,
         2 * Quarter},
        {"a count whose bytes overflow", ZeroFilled(UINT64_MAX / 8, AccessorType::Mat4), false, 2 * Quarter},
        {"a buffer view costs nothing", withView, true, 2 * Quarter},
        {"no values cost nothing", ZeroFilled(0), true, 2 * Quarter},
        {"exactly what is left", ZeroFilled(2 * Quarter / 2, AccessorType::Scalar, ComponentType::Short), true, 0},
        {"one byte past the end", ZeroFilled(1, AccessorType::Scalar, ComponentType::Byte), false, 0},
    };
    GLTFBase_ZeroFillBudget budget;
    EXPECT_EQ(budget.Remaining(), GLTFBase_ZeroFillBudget::MaxBytes);
    for (const auto& step : steps) {
        EXPECT_EQ(budget.Take(step.accessor), step.taken) << step.what;
        EXPECT_EQ(budget.Remaining(), step.remaining) << step.what;
    }
}
