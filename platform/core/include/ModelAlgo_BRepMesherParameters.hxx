#ifndef ORBEL_MODELALGO_BREPMESHERPARAMETERS_HXX
#define ORBEL_MODELALGO_BREPMESHERPARAMETERS_HXX

namespace orbel {

// How finely B-Rep faces are meshed and whether the triangles get normals.
class ModelAlgo_BRepMesherParameters
{
public:
    enum Granularity
    {
        VeryCoarse = 0,
        Coarse = 1,
        Medium = 2,
        Fine = 3,
        VeryFine = 4
    };

    // A value outside the enumeration throws std::invalid_argument.
    ModelAlgo_BRepMesherParameters(Granularity granularity, bool computeNormals);

    // Relative to the size of each edge or face.
    double LinearDeflection() const noexcept { return myLinearDeflection; }
    // Radians.
    double AngularDeflection() const noexcept { return myAngularDeflection; }
    bool ComputeNormals() const noexcept { return myComputeNormals; }

private:
    double myLinearDeflection;
    double myAngularDeflection;
    bool myComputeNormals;
};

}

#endif
