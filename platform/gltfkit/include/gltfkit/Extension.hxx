#pragma once

#include <memory>

namespace Microsoft { namespace glTF {

// An extension object that a property holds by its type.
class Extension
{
public:
    virtual ~Extension();

    // A deep copy of the same dynamic type.
    virtual std::unique_ptr<Extension> Clone() const = 0;

protected:
    Extension() = default;
    Extension(const Extension&) = default;
    Extension& operator=(const Extension&) = default;
};

}} // namespace Microsoft::glTF
