#ifndef ORBEL_BENCH_BENCHSIZES_HXX
#define ORBEL_BENCH_BENCHSIZES_HXX

// Header only and free of the project's libraries, like ProcessStatus.hxx.

#include <cstddef>
#include <cstdlib>
#include <vector>

// The sizes of the benchmarks' models, one set for reading and for writing so that
// their figures compare. ORBEL_BENCH_LARGE=1 asks for the large ones too.
struct BenchSizes
{
    // The faces of the CAD-like model, each a wavy grid.
    static constexpr size_t CadFaces = 100;
    // The triangles of the part an assembly places again and again.
    static constexpr size_t AssemblyCellTriangles = 12;
    static constexpr size_t SmallAssembly = 10000;
    static constexpr size_t LargeAssembly = 1000000;

    static bool Large() { return std::getenv("ORBEL_BENCH_LARGE") != nullptr; }

    // The triangles of the single-primitive meshes.
    static std::vector<size_t> MeshTriangles()
    {
        return Large() ? std::vector<size_t>{10000, 100000, 1000000, 5000000} : std::vector<size_t>{10000, 100000};
    }

    // The triangles of the CAD-like model.
    static size_t CadTriangles() { return Large() ? 5000000 : 100000; }

    // The instances of the assemblies.
    static std::vector<size_t> Assemblies()
    {
        return Large() ? std::vector<size_t>{SmallAssembly, LargeAssembly} : std::vector<size_t>{SmallAssembly};
    }
};

#endif
