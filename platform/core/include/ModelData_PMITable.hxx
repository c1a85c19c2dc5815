#ifndef ORBEL_MODELDATA_PMITABLE_HXX
#define ORBEL_MODELDATA_PMITABLE_HXX

#include "ModelData_BaseObject.hxx"
#include "ModelData_PolyVertexSet.hxx"

#include <cstddef>

namespace orbel {

namespace internal {
class ModelData_PMITableImpl;
}

// Product manufacturing information of an element: its graphical elements,
// in order. Null by default.
class ModelData_PMITable : public ModelData_BaseObject
{
public:
    ModelData_PMITable() noexcept = default;
    explicit ModelData_PMITable(const Base_UTF16String& name);

    // A null set is ignored.
    void AddGraphicalElement(const ModelData_PolyVertexSet& graphics);
    size_t NumberOfGraphicalElements() const;
    // Throws std::out_of_range past the end.
    ModelData_PolyVertexSet GraphicalElement(size_t i) const;

    static Base_TypeId GetTypeId();
    static ModelData_PMITable Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_PMITable(internal::ModelData_PMITableImpl* impl) noexcept;
    internal::ModelData_PMITableImpl* TableImpl() const;
};

}

#endif
