#ifndef ORBEL_MODELDATA_BASEVECTOR_HXX
#define ORBEL_MODELDATA_BASEVECTOR_HXX

namespace orbel {
namespace internal {

// Three components of type T; normals use float. Classes built on it pass
// themselves as Tag, so that each keeps a base of its own and, say, a point
// never compares equal to a vector.
template <class T, class Tag = void>
class ModelData_BaseVector
{
public:
    constexpr ModelData_BaseVector() noexcept = default;
    constexpr ModelData_BaseVector(T x, T y, T z) noexcept
        : myX(x)
        , myY(y)
        , myZ(z)
    { }

    constexpr T X() const noexcept { return myX; }
    constexpr T Y() const noexcept { return myY; }
    constexpr T Z() const noexcept { return myZ; }

    friend constexpr bool operator==(const ModelData_BaseVector& a, const ModelData_BaseVector& b) noexcept
    {
        return a.myX == b.myX && a.myY == b.myY && a.myZ == b.myZ;
    }
    friend constexpr bool operator!=(const ModelData_BaseVector& a, const ModelData_BaseVector& b) noexcept
    {
        return !(a == b);
    }

private:
    T myX = T();
    T myY = T();
    T myZ = T();
};

}
}

#endif
