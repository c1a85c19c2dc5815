/*
 * Bundles the two wrap modes and two filters of a texture as a plain value with defaults and
 * equality. The setters store what they are given, so a number cast to one of the enums is not
 * checked for range.
 */
#ifndef ORBEL_MODELDATA_TEXTUREPARAMETERS_HXX
#define ORBEL_MODELDATA_TEXTUREPARAMETERS_HXX

namespace orbel {

// How a texture is sampled.
class ModelData_TextureParameters
{
public:
    enum WrapMode : int
    {
        Clamp = 0,
        Repeat = 1,
        MirroredRepeat = 2
    };
    enum MagnificationFilterType : int
    {
        MagNearest = 0,
        MagLinear = 1
    };
    // The first word is the filter within a mipmap level, the last one the filter between levels:
    // MinNearestMipmapLinear takes the nearest texel in two levels and blends them.
    enum MinificationFilterType : int
    {
        MinNearest = 0,
        MinNearestMipmapNearest = 1,
        MinNearestMipmapLinear = 2,
        MinLinear = 3,
        MinLinearMipmapNearest = 4,
        MinLinearMipmapLinear = 5
    };

    WrapMode WrapModeU() const noexcept { return myWrapU; }
    WrapMode WrapModeV() const noexcept { return myWrapV; }
    MagnificationFilterType MagnificationFilter() const noexcept { return myMagFilter; }
    MinificationFilterType MinificationFilter() const noexcept { return myMinFilter; }

    void SetWrapModeU(WrapMode mode) noexcept { myWrapU = mode; }
    void SetWrapModeV(WrapMode mode) noexcept { myWrapV = mode; }
    void SetMagnificationFilter(MagnificationFilterType filter) noexcept { myMagFilter = filter; }
    void SetMinificationFilter(MinificationFilterType filter) noexcept { myMinFilter = filter; }

    // Compares all four settings; a new field must be added here too, or differing parameters
    // would count as equal.
    friend bool operator==(const ModelData_TextureParameters& a, const ModelData_TextureParameters& b) noexcept
    {
        return a.myWrapU == b.myWrapU && a.myWrapV == b.myWrapV && a.myMagFilter == b.myMagFilter &&
            a.myMinFilter == b.myMinFilter;
    }
    friend bool operator!=(const ModelData_TextureParameters& a, const ModelData_TextureParameters& b) noexcept
    {
        return !(a == b);
    }

private:
    WrapMode myWrapU = Repeat;
    WrapMode myWrapV = Repeat;
    MagnificationFilterType myMagFilter = MagLinear;
    MinificationFilterType myMinFilter = MinLinearMipmapLinear;
};

}

#endif
