#ifndef ORBEL_TESTS_TESTBYTEBUFFER_HXX
#define ORBEL_TESTS_TESTBYTEBUFFER_HXX

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// Binary buffer content assembled in a test: typed arrays appended at 4-byte
// boundaries, the way buffer views and accessors expect them.
class TestByteBuffer
{
public:
    // Appends the values and returns the offset at which they start.
    template <class T>
    size_t Append(const std::vector<T>& values)
    {
        return AppendBytes(values.data(), values.size() * sizeof(T));
    }

    size_t AppendBytes(const void* data, size_t length)
    {
        while (myBytes.size() % 4 != 0) {
            myBytes.push_back('\0');
        }
        const size_t offset = myBytes.size();
        myBytes.append(static_cast<const char*>(data), length);
        return offset;
    }

    const std::string& Bytes() const { return myBytes; }
    size_t Size() const { return myBytes.size(); }

    // The bytes as a data URI of the given media type.
    std::string DataUri(const std::string& mediaType = "application/octet-stream") const
    {
        return "data:" + mediaType + ";base64," + Base64(myBytes);
    }

    static std::string Base64(const std::string& bytes)
    {
        static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text;
        size_t i = 0;
        for (; i + 3 <= bytes.size(); i += 3) {
            const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
            text += {alphabet[v >> 18], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], alphabet[v & 63]};
        }
        if (bytes.size() - i == 1) {
            const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
            text += {alphabet[v >> 18], alphabet[(v >> 12) & 63], '=', '='};
        } else if (bytes.size() - i == 2) {
            const unsigned v =
                (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
            text += {alphabet[v >> 18], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], '='};
        }
        return text;
    }

private:
    std::string myBytes;
};

#endif
