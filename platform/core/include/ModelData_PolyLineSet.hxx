#ifndef ORBEL_MODELDATA_POLYLINESET_HXX
#define ORBEL_MODELDATA_POLYLINESET_HXX

#include "ModelData_Point.hxx"
#include "ModelData_PolyVertexSet.hxx"

namespace orbel {

namespace internal {
class ModelData_PolyLineSetImpl;
}

// Polylines of points. The default constructor makes a new empty set.
class ModelData_PolyLineSet : public ModelData_PolyVertexSet
{
public:
    ModelData_PolyLineSet();

    // Copies the points; a polyline may have 0 or 1 point. A negative count,
    // or points missing for a positive one, throws std::invalid_argument.
    void AddPolyLine(const ModelData_Point* points, int n);

    int NumberOfPolyLines() const;
    // The vertices over all polylines.
    using ModelData_PolyVertexSet::NumberOfVertices;
    // Throws std::out_of_range for a polyline that does not exist.
    int NumberOfVertices(int i) const;
    // Throws std::out_of_range outside the set.
    ModelData_Point Coordinate(int i, int j) const;

    static Base_TypeId GetTypeId();
    static ModelData_PolyLineSet Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_PolyLineSet(internal::ModelData_PolyLineSetImpl* impl) noexcept;
    internal::ModelData_PolyLineSetImpl* SetImpl() const;
};

}

#endif
