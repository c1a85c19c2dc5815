#pragma once

#include <gltfkit/Document.hxx>

#include <cstddef>
#include <cstdint>

namespace Microsoft { namespace glTF {

// How one accessor element lies in a buffer: matrix columns start on 4-byte
// boundaries, so MAT2 of 1-byte and MAT3 of 1- or 2-byte components carry
// padding after each column.
struct ElementLayout
{
    size_t columns = 1;
    size_t columnBytes = 0; // bytes of values in one column
    size_t columnStride = 0; // columnBytes rounded up to the column alignment
    size_t componentSize = 0;

    static ElementLayout Of(AccessorType type, ComponentType componentType);

    // Bytes from one packed element to the next.
    size_t ElementSize() const { return columns * columnStride; }
    // Bytes the last element needs: its trailing column padding may be left out.
    size_t LastElementSize() const { return (columns - 1) * columnStride + columnBytes; }
    // Bytes of one element's values without padding.
    size_t ValueBytes() const { return columns * columnBytes; }
    bool HasPadding() const { return columnBytes != columnStride; }

    // Copies one element's values from its buffer form (with column padding) to `target`.
    void Unpack(const uint8_t* element, uint8_t* target) const;
    // Writes one element's values to `target` in its buffer form, padding zeroed.
    void Pack(const uint8_t* values, uint8_t* target) const;
};

}} // namespace Microsoft::glTF
