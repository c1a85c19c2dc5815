/*
 * Keeps each polyline as its own vector of points, along with a running total of the points in all
 * of them.
 */
#ifndef ORBEL_MODELDATA_POLYLINESETIMPL_HXX
#define ORBEL_MODELDATA_POLYLINESETIMPL_HXX

#include "ModelData_Point.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyVertexSetImpl.hxx"

#include <vector>

namespace orbel {
namespace internal {

class ModelData_PolyLineSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    Base_TypeId TypeId() const override { return ModelData_PolyLineSet::GetTypeId(); }
    int NumberOfVertices() const override { return myNumberOfVertices; }

    void AddPolyLine(std::vector<ModelData_Point> points)
    {
        // The size must be read before the move below empties the vector. Adding polylines of 3
        // and then 2 points takes the total from 0 to 3 to 5.
        myNumberOfVertices += static_cast<int>(points.size());
        myPolyLines.push_back(std::move(points));
    }
    const std::vector<std::vector<ModelData_Point>>& PolyLines() const noexcept { return myPolyLines; }

private:
    std::vector<std::vector<ModelData_Point>> myPolyLines;
    // Matches the summed sizes in myPolyLines, so code that changes one must change the other.
    int myNumberOfVertices = 0;
};

}
}

#endif
