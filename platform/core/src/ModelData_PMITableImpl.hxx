/*
 * Keeps the graphical elements of a PMI table in the order they were added.
 */
#ifndef ORBEL_MODELDATA_PMITABLEIMPL_HXX
#define ORBEL_MODELDATA_PMITABLEIMPL_HXX

#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_PMITable.hxx"

#include <vector>

namespace orbel {
namespace internal {

class ModelData_PMITableImpl : public ModelData_BaseObjectImpl
{
public:
    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;

    Base_TypeId TypeId() const override { return ModelData_PMITable::GetTypeId(); }

    // Does not test for null; ModelData_PMITable::AddGraphicalElement() filters null sets before
    // calling it.
    void Add(const ModelData_PolyVertexSet& graphics) { myGraphics.push_back(graphics); }
    // Refers to the live list, so a later Add() can invalidate iterators and element references
    // taken from it.
    const std::vector<ModelData_PolyVertexSet>& Graphics() const noexcept { return myGraphics; }

private:
    std::vector<ModelData_PolyVertexSet> myGraphics;
};

}
}

#endif
