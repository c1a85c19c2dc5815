#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace Microsoft { namespace glTF {

// Keeps up to `capacity` streams keyed by uri and drops the least recently used one
// first. A uri in the cache gives the cached stream without asking for it again.
// Guarded by a lock, so const readers on several threads may share one cache.
template <class Stream>
class StreamCache
{
public:
    explicit StreamCache(size_t capacity) : m_capacity(capacity) { }

    // `open(uri)` makes the stream on a miss; a null result is handed back uncached.
    template <class Open>
    std::shared_ptr<Stream> Get(const std::string& uri, Open&& open)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_index.find(uri);
        if (found != m_index.end())
        {
            m_order.splice(m_order.begin(), m_order, found->second);
            return found->second->second;
        }
        std::shared_ptr<Stream> stream = open(uri);
        if (stream && m_capacity > 0)
        {
            if (m_order.size() == m_capacity)
            {
                m_index.erase(m_order.back().first);
                m_order.pop_back();
            }
            m_order.emplace_front(uri, stream);
            m_index.emplace(uri, m_order.begin());
        }
        return stream;
    }

private:
    using Entry = std::pair<std::string, std::shared_ptr<Stream>>;

    size_t m_capacity;
    std::mutex m_mutex;
    std::list<Entry> m_order;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> m_index;
};

}} // namespace Microsoft::glTF
