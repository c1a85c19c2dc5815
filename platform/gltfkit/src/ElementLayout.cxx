/*
 * Computes how the values of one accessor element are spread over a buffer and converts between
 * that form and tightly packed values. Of derives the sizes once; Unpack and Pack then walk the
 * columns with them, so source and target step by different distances.
 */
#include "ElementLayout.hxx"

#include <cstring>

namespace Microsoft { namespace glTF {

namespace {

constexpr size_t ColumnAlignment = 4;

size_t MatrixColumns(AccessorType type)
{
    switch (type)
    {
    case AccessorType::Mat2: return 2;
    case AccessorType::Mat3: return 3;
    case AccessorType::Mat4: return 4;
    default: return 1;
    }
}

} // namespace

ElementLayout ElementLayout::Of(AccessorType type, ComponentType componentType)
{
    ElementLayout layout;
    layout.componentSize = Accessor::ComponentSize(componentType);
    layout.columns = MatrixColumns(type);
    // MAT3 of 1-byte components gives 9 / 3 * 1 = 3 value bytes per column, which the stride below
    // rounds up to 4.
    layout.columnBytes = Accessor::GetTypeCount(type) / layout.columns * layout.componentSize;
    // Types with one column are not rounded: a VEC3 of bytes keeps a stride of 3.
    layout.columnStride = layout.columns == 1
        ? layout.columnBytes
        : (layout.columnBytes + ColumnAlignment - 1) / ColumnAlignment * ColumnAlignment;
    return layout;
}

void ElementLayout::Unpack(const uint8_t* element, uint8_t* target) const
{
    for (size_t column = 0; column < columns; ++column)
    {
        std::memcpy(target + column * columnBytes, element + column * columnStride, columnBytes);
    }
}

void ElementLayout::Pack(const uint8_t* values, uint8_t* target) const
{
    // Clears the whole element, trailing column padding included, so the target needs
    // ElementSize() bytes.
    std::memset(target, 0, ElementSize());
    for (size_t column = 0; column < columns; ++column)
    {
        std::memcpy(target + column * columnStride, values + column * columnBytes, columnBytes);
    }
}

}} // namespace Microsoft::glTF
