/*
 * Exercises IndexedContainer as a sequence that can be searched both by position and by string id.
 * The tests append nodes, remove some, copy or move the container, and then check that both ways
 * of lookup still agree. They also fix the exact exception texts, the ids generated for elements
 * without one, and the stability of element addresses.
 */
#include <gltfkit/IndexedContainer.hxx>
#include <gltfkit/Node.hxx>

#include "KitTestSupport.hxx"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Microsoft::glTF;

namespace {

Node MakeNode(const std::string& id, const std::string& name = {})
{
    Node node;
    node.id = id;
    node.name = name;
    return node;
}

IndexedContainer<const Node> ThreeNodes()
{
    IndexedContainer<const Node> nodes;
    for (const char* id : {"a", "b", "c"}) {
        nodes.Append(MakeNode(id));
    }
    return nodes;
}

}

TEST(IndexedContainerTest, FailuresThrowTheirTexts)
{
    IndexedContainer<const Node> nodes = ThreeNodes();
    const IndexedContainer<const Node> empty;
    // Each row pairs one failing call with its full text. The rows share one container, so a
    // failed call that changed it would show up in later rows or in the size check below.
    const struct
    {
        std::function<void()> action;
        std::string text;
    } cases[] = {
        {[&] { nodes.Get(size_t(3)); }, "index 3 not in container"},
        {[&] { empty.Get(size_t(0)); }, "index 0 not in container"},
        {[&] { nodes.Get(std::string()); }, "Invalid key - cannot be empty"},
        {[&] { nodes.GetIndex(""); }, "Invalid key - cannot be empty"},
        {[&] { nodes.Get("x"); }, "key x not in container"},
        {[&] { nodes.GetIndex("x"); }, "key x not in container"},
        {[&] { nodes.Remove("x"); }, "key x not in container"},
        {[&] { nodes.Append(MakeNode("b")); }, "key b already exists in IndexedContainer"},
        {[&] { nodes.Append(MakeNode(""), AppendIdPolicy::ThrowOnEmpty); }, "Invalid key - cannot be empty"},
        {[&] { nodes.Append(MakeNode("")); }, "Invalid key - cannot be empty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KitTest::ThrownText(c.action), c.text);
    }
    EXPECT_EQ(nodes.Size(), 3u) << "failed appends change nothing";
    // An empty container has no first or last element to refer to, so both calls must throw.
    EXPECT_THROW(empty.Front(), GLTFException);
    EXPECT_THROW(empty.Back(), GLTFException);
}

TEST(IndexedContainerTest, GeneratedIdsAreFreePositions)
{
    IndexedContainer<const Node> nodes;
    EXPECT_EQ(nodes.Append(MakeNode(""), AppendIdPolicy::GenerateOnEmpty).id, "0");
    // This id differs from its position, 1, and so occupies a number that a later generated id
    // would want.
    EXPECT_EQ(nodes.Append(MakeNode("2")).id, "2");
    // Position 2 would be "2", which is taken: the next free number.
    EXPECT_EQ(nodes.Append(MakeNode(""), AppendIdPolicy::GenerateOnEmpty).id, "3");
    // Three elements are stored, so position 3 suggests "3". The previous append took that, and
    // the result is "4".
    EXPECT_EQ(nodes.Append(MakeNode(""), AppendIdPolicy::GenerateOnEmpty).id, "4");
    // The policy matters only for empty ids; a given id is kept.
    EXPECT_EQ(nodes.Append(MakeNode("named"), AppendIdPolicy::GenerateOnEmpty).id, "named");
}

TEST(IndexedContainerTest, RemoveShiftsLaterElementsAndKeepsIds)
{
    IndexedContainer<const Node> nodes = ThreeNodes();
    // Removing position 0 moves "b" to 0 and "c" to 1, so the id lookup has to follow the shift.
    nodes.Remove("a");
    ASSERT_EQ(nodes.Size(), 2u);
    EXPECT_EQ(nodes.Get(size_t(0)).id, "b");
    EXPECT_EQ(nodes.GetIndex("c"), 1u);
    EXPECT_FALSE(nodes.Has("a"));
    EXPECT_EQ(nodes.Front().id, "b");
    EXPECT_EQ(nodes.Back().id, "c");
    std::vector<std::string> order;
    for (const Node& node : nodes.Elements()) {
        order.push_back(node.id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c"}));
}

TEST(IndexedContainerTest, StoredElementsKeepTheirAddresses)
{
    IndexedContainer<const Node> nodes = ThreeNodes();
    const Node* c = &nodes.Get("c");
    // A thousand appends make the storage grow many times. The pointer taken above survives only
    // if growth does not relocate the nodes themselves.
    for (int i = 0; i < 1000; ++i) {
        nodes.Append(MakeNode(""), AppendIdPolicy::GenerateOnEmpty);
    }
    // These removals shift "c" from position 2 to 0, and its address must still not change.
    nodes.Remove("a");
    nodes.Remove("b");
    EXPECT_EQ(&nodes.Get("c"), c);
    EXPECT_EQ(&nodes.Front(), c);
}

TEST(IndexedContainerTest, CopiesAreDeepAndMovesLeaveEmpty)
{
    IndexedContainer<const Node> nodes;
    nodes.Append(MakeNode("a", "first"));
    IndexedContainer<const Node> copy = nodes;
    // The copy's id lookup must lead to its own node, not to the one in the source.
    EXPECT_NE(&copy.Get("a"), &nodes.Get("a"));
    EXPECT_EQ(copy.Get("a").name, "first");
    copy.Remove("a");
    EXPECT_TRUE(nodes.Has("a"));

    IndexedContainer<const Node> moved = std::move(nodes);
    // The moved-from container is used on purpose: it must be empty for lookup by id as well as in
    // size.
    EXPECT_EQ(nodes.Size(), 0u);
    EXPECT_FALSE(nodes.Has("a"));
    EXPECT_EQ(moved.Get("a").name, "first");
    // Assigning to a moved-from container must make it fully usable again.
    nodes = std::move(moved);
    EXPECT_EQ(moved.Size(), 0u);
    EXPECT_EQ(nodes.GetIndex("a"), 0u);
}

TEST(IndexedContainerTest, DecimalIdsAreFoundWhereverTheyStand)
{
    // Ids at their own position, shifted by a removal, padded, signed, too large.
    IndexedContainer<const Node> nodes;
    // "1" starts at its own position, 1, and the removal of "x" then moves it to 0. The last id is
    // 2^64 + 1, which would wrap to 1 in 64-bit arithmetic and be mistaken for "1".
    for (const char* id : {"x", "1", "3", "03", "2", "+5", "18446744073709551617"}) {
        nodes.Append(MakeNode(id));
    }
    nodes.Remove("x");
    const struct
    {
        std::string id;
        size_t position;
    } cases[] = {{"1", 0}, {"3", 1}, {"03", 2}, {"2", 3}, {"+5", 4}, {"18446744073709551617", 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(nodes.GetIndex(c.id), c.position) << c.id;
        // Both lookups must return the same object, not merely equal nodes.
        EXPECT_EQ(&nodes.Get(c.id), &nodes.Get(c.position)) << c.id;
        EXPECT_TRUE(nodes.Has(c.id)) << c.id;
    }
    // "0", "4" and "5" are occupied positions but nobody's id. "003" and "1 " resemble stored ids
    // as numbers but differ as text, and "x" was removed.
    for (const char* absent : {"0", "4", "5", "003", "1 ", "x"}) {
        EXPECT_FALSE(nodes.Has(absent)) << absent;
        EXPECT_THROW(nodes.GetIndex(absent), GLTFException) << absent;
    }
}
