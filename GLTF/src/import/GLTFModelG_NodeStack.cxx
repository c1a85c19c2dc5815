/*
 * Keeps the path of nodes and composes placements lazily: Position fills in the levels still
 * missing, from the root down, each starting from its parent's matrix.
 */
#include "GLTFModelG_NodeStack.hxx"

#include <algorithm>
#include <cstring>

namespace orbel {
namespace internal {

GLTFModelG_NodeStack::GLTFModelG_NodeStack(double lengthScale)
    : myLengthScale(lengthScale)
{
    GLTFModelG_TransformationConverter::SetIdentity(myIdentity);
}

void GLTFModelG_NodeStack::Push(const Microsoft::glTF::Node& node)
{
    myLevels.push_back(Level{&node, {}});
}

void GLTFModelG_NodeStack::Pop()
{
    myLevels.pop_back();
    // With three levels composed, popping one lowers the count to 2, so a sibling pushed next at
    // index 2 is composed afresh instead of passing for done.
    myComposed = std::min(myComposed, myLevels.size());
}

const GLTFModelG_TransformationConverter::RawTrsf::Matrix& GLTFModelG_NodeStack::Position()
{
    using Converter = GLTFModelG_TransformationConverter;
    if (myLevels.empty()) {
        return myIdentity;
    }
    for (; myComposed < myLevels.size(); ++myComposed) {
        Level& level = myLevels[myComposed];
        if (myComposed == 0) {
            Converter::SetIdentity(level.position);
        } else {
            std::memcpy(level.position, myLevels[myComposed - 1].position, sizeof(level.position));
        }
        Converter::Compose(level.position, *level.node, myLengthScale);
    }
    return myLevels.back().position;
}

}
}
