#ifndef ORBEL_TESTS_TESTTRIANGLE_HXX
#define ORBEL_TESTS_TESTTRIANGLE_HXX

#include <ModelData_IndexedTriangleSet.hxx>

// One unindexed right triangle in the z = 0 plane.
inline orbel::ModelData_IndexedTriangleSet TestTriangle()
{
    const orbel::ModelData_Point points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    orbel::ModelData_IndexedTriangleSet triangle;
    triangle.AddCoordinates(points, 3);
    return triangle;
}

#endif
