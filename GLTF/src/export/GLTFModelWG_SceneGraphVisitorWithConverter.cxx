/*
 * Forwards each callback of the model walk unchanged to the scene-graph converter, which keeps all
 * state of the walk.
 */
#include "GLTFModelWG_SceneGraphVisitorWithConverter.hxx"

#include "GLTFModelWG_SceneGraphConverter.hxx"

namespace orbel {
namespace internal {

// Stores the address of the converter, which must outlive this visitor.
GLTFModelWG_SceneGraphVisitorWithConverter::GLTFModelWG_SceneGraphVisitorWithConverter(
    GLTFModelWG_SceneGraphConverter& theConverter)
    : myConverter(&theConverter)
{ }

GLTFModelWG_SceneGraphVisitorWithConverter::~GLTFModelWG_SceneGraphVisitorWithConverter() = default;

void GLTFModelWG_SceneGraphVisitorWithConverter::operator()(const ModelData_Part& part)
{
    (*myConverter)(part);
}

bool GLTFModelWG_SceneGraphVisitorWithConverter::VisitEnter(const ModelData_Instance& instance)
{
    myConverter->VisitEnter(instance);
    // True makes the walk go on to the instance's element, which takes what the converter has just
    // left pending.
    return true;
}

bool GLTFModelWG_SceneGraphVisitorWithConverter::VisitEnter(const ModelData_Assembly& assembly)
{
    myConverter->VisitEnter(assembly);
    // True leads the walk to the children while the assembly's node is on top of the stack.
    return true;
}

void GLTFModelWG_SceneGraphVisitorWithConverter::VisitLeave(const ModelData_Instance& instance)
{
    myConverter->VisitLeave(instance);
}

void GLTFModelWG_SceneGraphVisitorWithConverter::VisitLeave(const ModelData_Assembly& assembly)
{
    myConverter->VisitLeave(assembly);
}

}
}
