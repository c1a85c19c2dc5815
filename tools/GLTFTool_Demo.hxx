#ifndef ORBEL_GLTFTOOL_DEMO_HXX
#define ORBEL_GLTFTOOL_DEMO_HXX

#include <string>
#include <vector>

// orbel-gltf demo OUTDIR: builds a small model in code (a shared part placed
// twice, a B-Rep solid, colours, a texture and properties of every kind),
// writes it as OUTDIR/demo.glb with Draco and as OUTDIR/demo.gltf with
// OUTDIR/demo.bin without, reads both back and prints what each holds. The
// arguments are those after the verb. Returns the exit status: 0 on success,
// 1 when a step fails, 2 for wrong usage.
int GLTFTool_Demo(const std::vector<std::string>& arguments);

#endif
