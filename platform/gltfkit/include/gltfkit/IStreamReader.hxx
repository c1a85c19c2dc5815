#pragma once

#include <istream>
#include <memory>
#include <string>

namespace Microsoft { namespace glTF {

// Opens the resources a document names by uri. The uri is passed exactly as the
// document holds it. A null stream or one in the failed state means the resource
// cannot be read; the kit reports that from the read that needs it.
class IStreamReader
{
public:
    virtual ~IStreamReader();
    virtual std::shared_ptr<std::istream> GetInputStream(const std::string& uri) const = 0;
};

}} // namespace Microsoft::glTF
