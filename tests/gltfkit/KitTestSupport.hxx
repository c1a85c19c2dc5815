#ifndef ORBEL_TESTS_KITTESTSUPPORT_HXX
#define ORBEL_TESTS_KITTESTSUPPORT_HXX

// Helpers shared by the kit's tests.

#include <gltfkit/GLTFException.hxx>

#include <functional>
#include <string>

namespace KitTest {

// The text of the GLTFException that the action throws.
inline std::string ThrownText(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Microsoft::glTF::GLTFException& e)
    {
        return e.what();
    }
    return "(nothing thrown)";
}

} // namespace KitTest

#endif
