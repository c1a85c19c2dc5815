/*
 * Creates random UUIDs and formats them as text through Boost, with the value held as plain bytes
 * in between.
 */
#include "Base_Uuid.hxx"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <mutex>

namespace orbel {

Base_Uuid::Base_Uuid(const std::array<uint8_t, ByteCount>& bytes) noexcept
    : myBytes(bytes)
{ }

Base_Uuid Base_Uuid::CreateRandom()
{
    // One generator serves all threads and changes its state with each draw, so it is used only
    // under this lock.
    static std::mutex theLock;
    static boost::uuids::random_generator theGenerator;
    boost::uuids::uuid uuid;
    {
        std::lock_guard<std::mutex> guard(theLock);
        uuid = theGenerator();
    }
    std::array<uint8_t, ByteCount> bytes;
    std::copy(uuid.begin(), uuid.end(), bytes.begin());
    return Base_Uuid(bytes);
}

Base_UTF16String Base_Uuid::ToString() const
{
    boost::uuids::uuid uuid;
    std::copy(myBytes.begin(), myBytes.end(), uuid.begin());
    return Base_UTF16String(boost::uuids::to_string(uuid));
}

}
