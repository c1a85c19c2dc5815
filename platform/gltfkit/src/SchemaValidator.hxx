#pragma once

#include "JsonLocation.hxx"

#include <gltfkit/JsonAllocator.hxx>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Microsoft { namespace glTF {

// The rules of the glTF 2.0 schema, checked on a parsed JSON document. Each check
// throws GLTFValidationException naming the JSON Pointer and the rule it breaks.
// Registered extensions are checked by their handlers, which use the rules below.
class SchemaValidator
{
public:
    using Value = JsonValue;

    static constexpr uint64_t MaxId = (uint64_t(1) << 31) - 1;
    static constexpr uint64_t MaxSize = std::numeric_limits<uint64_t>::max(); // counts, lengths, offsets
    static constexpr uint64_t MaxUInt32 = 0xFFFFFFFFu;

    // The whole document, registered extensions aside.
    static void Validate(const Value& root);

    // The member of that name, or null. Objects hold each name once: the parse
    // keeps only the last occurrence of a repeated one.
    static const Value* Member(const Value& object, std::string_view name);

    [[noreturn]] static void Fail(const JsonLocation& where, const std::string& rule);

    // An object whose `extensions` and `extras` follow the rules of every glTF property.
    static void CheckProperty(const Value& value, const JsonLocation& where);
    static void CheckTextureInfo(const Value& value, const JsonLocation& where);

    // Member checks: a missing optional member passes; a missing required one fails.
    // Each returns the member (null when absent).
    static const Value& Required(const Value& object, std::string_view name, const JsonLocation& where);
    static const Value* Id(const Value& object, std::string_view name, const JsonLocation& where,
                           bool required = false);
    static const Value* Integer(const Value& object, std::string_view name, const JsonLocation& where, int64_t min,
                                uint64_t max, bool required = false);
    static const Value* Number(const Value& object, std::string_view name, const JsonLocation& where,
                               double min = -HUGE_VAL, double max = HUGE_VAL);
    static const Value* Numbers(const Value& object, std::string_view name, const JsonLocation& where, size_t minItems,
                                size_t maxItems, double min = -HUGE_VAL, double max = HUGE_VAL);
    static void CheckTextureInfo(const Value& object, std::string_view name, const JsonLocation& where);

    static bool IsInteger(const Value& value, int64_t min, uint64_t max);
    // A number whose float is finite, from min to max.
    static bool IsNumberIn(const Value& value, double min, double max);
};

}} // namespace Microsoft::glTF
