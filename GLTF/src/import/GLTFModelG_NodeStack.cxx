#include "GLTFModelG_NodeStack.hxx"

#include <algorithm>
#include <cstring>

namespace orbel {
namespace internal {

GLTFModelG_NodeStack::GLTFModelG_NodeStack(double lengthScale)
    : myLengthScale(lengthScale)
{ }

void GLTFModelG_NodeStack::Push(const Microsoft::glTF::Node& node)
{
    myLevels.push_back(Level{&node, {}});
}

void GLTFModelG_NodeStack::Pop()
{
    myLevels.pop_back();
    myComposed = std::min(myComposed, myLevels.size());
}

GLTFModelG_TransformationConverter::RawTrsf GLTFModelG_NodeStack::Placement()
{
    using Converter = GLTFModelG_TransformationConverter;
    if (myLevels.empty()) {
        Converter::RawTrsf::Matrix identity;
        Converter::SetIdentity(identity);
        return Converter::Finish(identity);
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
    return Converter::Finish(myLevels.back().position);
}

}
}
