/*
 * Wraps a vector in a reference-counted object, so several nodes can hold the same values. The
 * vector is moved in, and only const access is given out.
 */
#ifndef ORBEL_X3DARRAY_HXX
#define ORBEL_X3DARRAY_HXX

#include <Standard_Transient.hxx>

#include <utility>
#include <vector>

namespace orbel {
namespace internal {

// Counted, immutable array of values of one face-set attribute.
template <class T>
class X3DArray : public Standard_Transient
{
public:
    explicit X3DArray(std::vector<T> values)
        : myValues(std::move(values))
    { }

    const std::vector<T>& Values() const noexcept { return myValues; }

private:
    std::vector<T> myValues;
};

}
}

#endif
