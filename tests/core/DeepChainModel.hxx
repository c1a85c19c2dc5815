#ifndef ORBEL_TESTS_DEEPCHAINMODEL_HXX
#define ORBEL_TESTS_DEEPCHAINMODEL_HXX

#include "ModelData_Assembly.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_Part.hxx"

// A model whose root "top" starts a chain of `levels` assemblies "a", the last of
// which holds `leaf`: deep enough, it finds any walk that recurses per level.
inline orbel::ModelData_Model DeepChainModel(int levels, const orbel::ModelData_Part& leaf)
{
    orbel::ModelData_Model model;
    orbel::ModelData_Assembly current(orbel::Base_UTF16String("top"));
    model.AddRoot(current);
    for (int level = 0; level < levels; ++level) {
        orbel::ModelData_Assembly child(orbel::Base_UTF16String("a"));
        current.AddInstance(child);
        current = child;
    }
    current.AddInstance(leaf);
    return model;
}

#endif
