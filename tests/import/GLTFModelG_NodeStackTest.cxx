#include "GLTFModelG_NodeStack.hxx"

#include "PlacedNode.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace orbel::internal;
using Microsoft::glTF::Node;
using Converter = GLTFModelG_TransformationConverter;
using ImportTest::PlacedNode;

namespace {

constexpr double Scale = 1000.0;

Node WithMatrix(float value)
{
    Node node;
    node.matrix.values = {value, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 3, -4, 5, 1};
    return node;
}

// Bit for bit, so that a negative zero or a NaN counts too.
void ExpectSameBits(const Converter::RawTrsf& a, const Converter::RawTrsf& b, const char* what)
{
    EXPECT_EQ(std::memcmp(a.position, b.position, sizeof(a.position)), 0) << what;
    EXPECT_EQ(std::memcmp(a.normal, b.normal, sizeof(a.normal)), 0) << what;
}

}

// Pushes and pops a walk over varied nodes; at every step the stack's placement
// gives what Accumulate gives over the same chain, whatever prefixes it kept.
TEST(GLTFModelG_NodeStackTest, PlacementEqualsAccumulateAlongAWalk)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<Node> nodes = {
        Node(),
        PlacedNode({0, 0, 0.38268343f, 0.92387953f}, {1, 2, 3}),
        PlacedNode({0, 0, 0, 1}, {0, 0, 0}, {2, -1, 0.5f}),
        WithMatrix(2),
        PlacedNode({0.5f, 0.5f, 0.5f, 0.5f}, {-0.0f, 7, 0}),
        WithMatrix(infinity),
        PlacedNode({0, 0, 0, 1}, {0, 0, 0}, {0, 1, 1}),
    };
    // Push a node (>= 0) or pop (-1).
    const int walk[] = {0, 1, 2, -1, 3, 4, -1, -1, -1, 5, 6, -1, 2, -1, -1, 4, 1, 6, -1, -1, -1, -1};
    GLTFModelG_NodeStack stack(Scale);
    std::vector<const Node*> chain;
    ExpectSameBits(Converter::Finish(stack.Position()), Converter::Accumulate(chain, Scale), "empty");
    for (const int step : walk) {
        if (step < 0) {
            stack.Pop();
            chain.pop_back();
        } else {
            stack.Push(nodes[static_cast<size_t>(step)]);
            chain.push_back(&nodes[static_cast<size_t>(step)]);
        }
        ASSERT_EQ(stack.Size(), chain.size());
        ExpectSameBits(Converter::Finish(stack.Position()), Converter::Accumulate(chain, Scale), "after a step");
    }
    EXPECT_EQ(stack.Size(), 0u);
}
