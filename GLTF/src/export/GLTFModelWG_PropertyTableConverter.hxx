#ifndef ORBEL_GLTFMODELWG_PROPERTYTABLECONVERTER_HXX
#define ORBEL_GLTFMODELWG_PROPERTYTABLECONVERTER_HXX

#include <ModelData_PropertyTable.hxx>

#include <gltfkit/GLTF.hxx>

#include <string>

namespace orbel {
namespace internal {

// Collects the properties of the tables it visits as members of one JSON
// object, which becomes the extras of a node.
class GLTFModelWG_PropertyTableConverter : public ModelData_PropertyTable::Visitor
{
public:
    GLTFModelWG_PropertyTableConverter();
    ~GLTFModelWG_PropertyTableConverter() override;

    void operator()(const Base_UTF16String& name, const ModelData_Box& value) override;
    void operator()(const Base_UTF16String& name, const ModelData_Point& value) override;
    void operator()(const Base_UTF16String& name, const Base_UTF16String& value) override;
    void operator()(const Base_UTF16String& name, ModelData_PropertyTable::TimeType value) override;
    void operator()(const Base_UTF16String& name, double value) override;
    void operator()(const Base_UTF16String& name, float value) override;
    void operator()(const Base_UTF16String& name, long long value) override;
    void operator()(const Base_UTF16String& name, int value) override;

    // Replaces the property's extras by the object; an empty object changes nothing.
    void ApplyProperties(Microsoft::glTF::glTFProperty& property) const;

private:
    void SetPoint(const std::string& pointerPrefix, const ModelData_Point& point);

    Microsoft::glTF::ExtrasDocument myExtras;
};

}
}

#endif
