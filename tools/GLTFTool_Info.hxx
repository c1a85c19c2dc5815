#ifndef ORBEL_GLTFTOOL_INFO_HXX
#define ORBEL_GLTFTOOL_INFO_HXX

#include <string>
#include <vector>

// orbel-gltf info FILE [--json]: reads FILE, transfers it into a new model, asks
// every part for its geometry and prints what it found. The arguments are those
// after the verb. Returns the exit status: 0 when every step succeeded, 1 when
// one returned false or threw (it is named on standard error), 2 for wrong usage.
int GLTFTool_Info(const std::vector<std::string>& arguments);

#endif
