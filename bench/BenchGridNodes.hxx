#ifndef ORBEL_BENCH_BENCHGRIDNODES_HXX
#define ORBEL_BENCH_BENCHGRIDNODES_HXX

#include <cstddef>
#include <string>

// The glTF nodes of a root whose children place mesh 0 in rows of `perRow`, one
// unit apart.
inline std::string BenchGridNodes(size_t instances, size_t perRow)
{
    std::string nodes = "[{\"children\":[";
    for (size_t i = 1; i <= instances; ++i) {
        nodes += std::to_string(i) + (i < instances ? "," : "");
    }
    nodes += "]}";
    for (size_t i = 0; i < instances; ++i) {
        nodes +=
            ",{\"mesh\":0,\"translation\":[" + std::to_string(i % perRow) + "," + std::to_string(i / perRow) + ",0]}";
    }
    return nodes + "]";
}

#endif
