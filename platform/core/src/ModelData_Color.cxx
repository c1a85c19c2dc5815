/*
 * Gives bounds-checked access to colour components by index; the values themselves are stored
 * without clamping.
 */
#include "ModelData_Color.hxx"

#include <stdexcept>

namespace orbel {

namespace {

void CheckComponent(int i)
{
    // The negative test must come before the callers' cast to size_t, which would turn -1 into a
    // huge index.
    if (i < 0 || i >= ModelData_Color::NumberOfComponents) {
        throw std::out_of_range("Colour component index out of range");
    }
}

}

float ModelData_Color::Value(int i) const
{
    CheckComponent(i);
    return myValues[static_cast<size_t>(i)];
}

void ModelData_Color::SetValue(int i, float value)
{
    CheckComponent(i);
    myValues[static_cast<size_t>(i)] = value;
}

}
