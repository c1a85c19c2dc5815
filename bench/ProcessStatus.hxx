#ifndef ORBEL_BENCH_PROCESSSTATUS_HXX
#define ORBEL_BENCH_PROCESSSTATUS_HXX

// Header only and free of the project's libraries, so that the peers' programs can use it.

#include <cstring>
#include <fstream>
#include <string>

// A kB field of the process's own status, 0 when absent. VmHWM, unlike the
// resource usage counters, does not start from the parent's peak.
inline long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0) {
            return std::stol(line.substr(length));
        }
    }
    return 0;
}

#endif
