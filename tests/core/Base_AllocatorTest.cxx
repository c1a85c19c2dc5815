/*
 * Checks the raw allocation functions, the allocator used by containers, and the class-level
 * operators that ORBEL_DEFINE_ALLOCATORS adds. Tracked counts its live objects in a local variable
 * of the test, which shows whether construction and destruction balance.
 */
#include <Base_Allocator.hxx>
#include <Base_CoreString.hxx>

#include <boost/container/deque.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

using namespace orbel;

namespace {

struct Tracked
{
    ORBEL_DEFINE_ALLOCATORS

    explicit Tracked(int& counter)
        : myCounter(counter)
    {
        ++myCounter;
    }
    ~Tracked() { --myCounter; }

    // Has to outlive the object, since the destructor still writes through it.
    int& myCounter;
};

}

TEST(Base_AllocatorTest, MallocOfZeroGivesUniquePointersAndFreeOfNullIsHarmless)
{
    void* first = orbel_malloc(0);
    void* second = orbel_malloc(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both blocks are still held here, so equal addresses would mean one block was handed out
    // twice.
    EXPECT_NE(first, second);
    orbel_free(first);
    orbel_free(second);
    orbel_free(nullptr);
}

TEST(Base_AllocatorTest, WorksWithStandardAndBoostContainers)
{
    std::vector<int, Base_Allocator<int>> numbers;
    for (int i = 0; i < 1000; ++i) {
        numbers.push_back(i);
    }
    EXPECT_EQ(numbers[999], 999);

    const Base_CoreString text(100, 'x');
    EXPECT_EQ(Base_CoreString(text + "y").size(), 101u);

    std::unordered_map<int, Base_CoreString, std::hash<int>, std::equal_to<int>,
                       Base_Allocator<std::pair<const int, Base_CoreString>>>
        map;
    map[7] = "seven";
    EXPECT_EQ(map.at(7), "seven");

    boost::container::deque<int, Base_Allocator<int>> deque;
    deque.push_front(1);
    deque.push_back(2);
    EXPECT_EQ(deque.front() + deque.back(), 3);
}

TEST(Base_AllocatorTest, AllocateSharedKeepsCountAndObjectTogether)
{
    int alive = 0;
    {
        // The object and its reference count share one block from the allocator, so the operator
        // new of Tracked is not used here.
        auto shared = std::allocate_shared<Tracked>(Base_Allocator<Tracked>(), alive);
        const std::shared_ptr<Tracked> copy = shared;
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(copy.use_count(), 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Base_AllocatorTest, InstancesAreInterchangeable)
{
    EXPECT_TRUE(Base_Allocator<int>() == Base_Allocator<double>());
    EXPECT_FALSE(Base_Allocator<int>() != Base_Allocator<char>());
    Base_Allocator<int> ints;
    Base_Allocator<char> chars(ints);
    // The block goes back through a different instance, which is allowed because the instances
    // compare equal.
    char* p = chars.allocate(3);
    Base_Allocator<char>().deallocate(p, 3);
}

TEST(Base_AllocatorTest, OverflowingCountThrowsBadAlloc)
{
    Base_Allocator<uint64_t> allocator;
    // Half the largest size_t times 8 bytes is about four times what size_t can hold, so the byte
    // count cannot be represented.
    EXPECT_THROW(allocator.allocate(std::numeric_limits<size_t>::max() / 2), std::bad_alloc);
}

TEST(Base_AllocatorTest, DefinedAllocatorsCoverEveryForm)
{
    int alive = 0;
    delete new Tracked(alive);

    // A class-level operator new hides the global forms, so this line compiles only if the macro
    // declares the nothrow form too.
    Tracked* nothrow = new (std::nothrow) Tracked(alive);
    ASSERT_NE(nothrow, nullptr);
    delete nothrow;

    // Made through the pair and placement new, released by delete.
    void* memory = orbel_malloc(sizeof(Tracked));
    ASSERT_NE(memory, nullptr);
    delete new (memory) Tracked(alive);
    EXPECT_EQ(alive, 0);

    struct Plain
    {
        ORBEL_DEFINE_ALLOCATORS
        int value = 5;
    };
    // The array forms are looked up separately from the single-object ones and need operators of
    // their own.
    Plain* many = new Plain[4];
    EXPECT_EQ(many[3].value, 5);
    delete[] many;
}
