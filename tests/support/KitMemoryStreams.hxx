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
    mutable std::atomic<int> requests{0};

    std::shared_ptr<std::istream> GetInputStream(const std::string& uri) const override
    {
        ++requests;
        const auto found = files.find(uri);
        auto stream = std::make_shared<std::istringstream>(found == files.end() ? std::string() : found->second);
        if (found == files.end()) {
            stream->setstate(std::ios::failbit);
        }
        return stream;
    }
};

// Every request makes a new stream, recorded in request order.
class MemoryStreamWriter : public Microsoft::glTF::IStreamWriter
{
public:
    mutable std::vector<std::pair<std::string, std::shared_ptr<std::ostringstream>>> streams;

    std::shared_ptr<std::ostream> GetOutputStream(const std::string& uri) const override
    {
        streams.emplace_back(uri, std::make_shared<std::ostringstream>());
        return streams.back().second;
    }

    std::string Text(const std::string& uri) const
    {
        for (const auto& entry : streams) {
            if (entry.first == uri) {
                return entry.second->str();
            }
        }
        return {};
    }
};

template <class T>
void AppendLE(std::string& bytes, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

}

namespace KitTest {

// A GLB container as the standard lays it out: chunks padded to 4 bytes.
inline std::string GlbBytes(std::string json, const std::string* binary)
{
    json.append((4 - json.size() % 4) % 4, ' ');
    std::string bin = binary ? *binary : std::string();
    bin.append((4 - bin.size() % 4) % 4, '\0');
    const uint32_t total = uint32_t(12 + 8 + json.size() + (binary ? 8 + bin.size() : 0));
    std::string bytes;
    AppendLE<uint32_t>(bytes, 0x46546C67u);
    AppendLE<uint32_t>(bytes, 2);
    AppendLE<uint32_t>(bytes, total);
    AppendLE<uint32_t>(bytes, uint32_t(json.size()));
    AppendLE<uint32_t>(bytes, 0x4E4F534Au);
    bytes += json;
    if (binary) {
        AppendLE<uint32_t>(bytes, uint32_t(bin.size()));
        AppendLE<uint32_t>(bytes, 0x004E4942u);
        bytes += bin;
    }
    return bytes;
}

}
