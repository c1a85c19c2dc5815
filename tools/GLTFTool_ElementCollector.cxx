/*
 * Gathers parts, appearances and counts while a model is walked. Each visit goes through Add,
 * where insertion into the seen set tells a first meeting from a repeat; the result guards the
 * counts and, returned from VisitEnter, keeps the walk out of a subtree already covered.
 */
#include "GLTFTool_ElementCollector.hxx"

#include <ModelData_PropertyTable.hxx>

using namespace orbel;

void GLTFTool_ElementCollector::operator()(const ModelData_Part& part)
{
    if (Add(part)) {
        parts.push_back(part);
    }
}

bool GLTFTool_ElementCollector::VisitEnter(const ModelData_Instance& instance)
{
    const bool first = Add(instance);
    instances += first ? 1 : 0;
    return first;
}

bool GLTFTool_ElementCollector::VisitEnter(const ModelData_Assembly& assembly)
{
    const bool first = Add(assembly);
    assemblies += first ? 1 : 0;
    return first;
}

bool GLTFTool_ElementCollector::Add(const ModelData_SceneGraphElement& element)
{
    if (!mySeen.insert(element).second) {
        return false;
    }
    const ModelData_PropertyTable properties = element.Properties();
    // Null and empty tables both count as none; IsNull comes first so that IsEmpty is not asked of
    // a null table.
    propertyTables += !properties.IsNull() && !properties.IsEmpty() ? 1 : 0;
    appearances.push_back(element.Appearance());
    return true;
}
