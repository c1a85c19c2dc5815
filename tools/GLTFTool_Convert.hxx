#ifndef ORBEL_GLTFTOOL_CONVERT_HXX
#define ORBEL_GLTFTOOL_CONVERT_HXX

#include <string>
#include <vector>

// orbel-gltf convert IN OUT [--no-draco] [--y-up] [--no-textures]: reads IN,
// makes its relative texture paths absolute against IN's folder and writes its
// model to OUT, the format taken from OUT's extension, .glb or .gltf. The
// arguments are those after the verb. Returns the exit status: 0 on success, 1
// when a step of reading or writing fails, 2 for wrong usage.
int GLTFTool_Convert(const std::vector<std::string>& arguments);

#endif
