#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace Microsoft { namespace glTF {

// Provides the output stream for a uri. A null stream or one that is not in a good
// state means the resource cannot be written; the kit reports that from the write.
class IStreamWriter
{
public:
    virtual ~IStreamWriter();
    virtual std::shared_ptr<std::ostream> GetOutputStream(const std::string& uri) const = 0;
};

}} // namespace Microsoft::glTF
