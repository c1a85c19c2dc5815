/*
 * Replaces files with memory behind the kit's stream interfaces. The reader serves strings that a
 * test puts in its map, one writer keeps everything written for later lookup by uri, and another
 * passes on a stream chosen by the test. AppendLE helps to build binary content for such strings.
 */
#pragma once

// In-memory streams for kit tests: resources are strings keyed by uri.

#include <gltfkit/IStreamReader.hxx>
#include <gltfkit/IStreamWriter.hxx>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace KitTest {

class MemoryStreamReader : public Microsoft::glTF::IStreamReader
{
public:
    std::map<std::string, std::string> files;
    // Mutable because the interface method is const; atomic, so requests from several threads are
    // all counted, including those for unknown uris.
    mutable std::atomic<int> requests{0};

    std::shared_ptr<std::istream> GetInputStream(const std::string& uri) const override
    {
        ++requests;
        const auto found = files.find(uri);
        auto stream = std::make_shared<std::istringstream>(found == files.end() ? std::string() : found->second);
        if (found == files.end()) {
            // An unknown uri yields a stream already in the failed state, not a null pointer,
            // which sets it apart from a resource that exists but is empty.
            stream->setstate(std::ios::failbit);
        }
        return stream;
    }
};

// Every request makes a new stream, recorded in request order.
class MemoryStreamWriter : public Microsoft::glTF::IStreamWriter
{
public:
    // Shared ownership keeps the text readable after the code that wrote it has let go of its
    // stream.
    mutable std::vector<std::pair<std::string, std::shared_ptr<std::ostringstream>>> streams;

    std::shared_ptr<std::ostream> GetOutputStream(const std::string& uri) const override
    {
        streams.emplace_back(uri, std::make_shared<std::ostringstream>());
        return streams.back().second;
    }

    std::string Text(const std::string& uri) const
    {
        // The first stream requested for a uri wins if there are several.
        for (const auto& entry : streams) {
            if (entry.first == uri) {
                return entry.second->str();
            }
        }
        return {};
    }
};

// Hands out the same stream, or none, for every uri.
class FixedStreamWriter : public Microsoft::glTF::IStreamWriter
{
public:
    explicit FixedStreamWriter(std::shared_ptr<std::ostream> stream)
        : myStream(std::move(stream))
    { }
    std::shared_ptr<std::ostream> GetOutputStream(const std::string&) const override { return myStream; }

private:
    std::shared_ptr<std::ostream> myStream;
};

template <class T>
void AppendLE(std::string& bytes, T value)
{
    // Copies the bytes in the host's own order: on a little-endian machine the uint16_t 0x0102
    // appends 02 01. T must be trivially copyable.
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

}
