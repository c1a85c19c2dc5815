#pragma once

#include <stdexcept>
#include <string>

namespace Microsoft { namespace glTF {

// The base of everything the kit throws besides std::bad_alloc; what() is the text.
class GLTFException : public std::runtime_error
{
public:
    explicit GLTFException(const std::string& message);
    ~GLTFException() override;
};

}} // namespace Microsoft::glTF
