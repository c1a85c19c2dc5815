/*
 * Adds triangle representations to parts that have a B-Rep. CreatePolyForBRep makes a MeshJob for
 * each distinct part that needs meshing and runs the jobs through MeshFaces, in parallel only when
 * no two of them share a face or edge. MeshFaces has OCCT store triangulations in the shape and
 * then reads them back face by face into one TriangleMesh. The results are added to the parts
 * outside the parallel loop, in job order.
 */
#include "ModelAlgo_SceneGraphConverter.hxx"

#include "Base_FailureBoundary.hxx"
#include "Base_Parallel.hxx"
#include "ModelAlgo_PartCollector.hxx"
#include "ModelData_BRepRepresentation.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_PartImpl.hxx"
#include "ModelData_PolyRepresentation.hxx"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_HArray1OfTriangle.hxx>
#include <Poly_Triangulation.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TShort_HArray1OfShortReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <exception>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orbel {

namespace {

constexpr int theComponents = 3;

// The triangles of all faces of one shape, in one coordinate frame.
struct TriangleMesh
{
    // Faces append their own nodes, so points on a common edge occur once per face and can carry
    // different normals. Normals is either empty or must match Points entry for entry, because
    // ToPolyRepresentation passes the point count for both. Indices holds three zero-based
    // positions in Points for each triangle.
    std::vector<ModelData_Point> Points;
    std::vector<internal::ModelData_BaseVector<float>> Normals;
    std::vector<int> Indices;
};

struct PartRepresentations
{
    ModelData_BRepRepresentation BRep;
    bool HasPoly = false;
};

// Keeps the first B-Rep found, and goes through the whole list because a poly representation may
// come after it.
PartRepresentations RepresentationsOf(const ModelData_Part& part)
{
    PartRepresentations found;
    for (const ModelData_Representation& representation :
         part.Impl<internal::ModelData_PartImpl>()->Representations()) {
        if (representation.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
            found.HasPoly = true;
        } else if (found.BRep.IsNull()) {
            found.BRep = ModelData_BRepRepresentation::Cast(representation);
        }
    }
    return found;
}

void Mesh(const TopoDS_Shape& shape, const ModelAlgo_BRepMesherParameters& parameters)
{
    // With relative deflection OCCT scales the linear value by the size of the edge, so 0.01 means
    // a fraction and not a length.
    const Standard_Boolean isRelative = Standard_True;
    // The mesher's own threading stays off; the parallel work is divided by part in
    // CreatePolyForBRep.
    const Standard_Boolean isInParallel = Standard_False;
    // The constructor does the meshing and leaves the triangulations in the faces of the shape, so
    // the mesher object itself is not needed afterwards.
    BRepMesh_IncrementalMesh mesher(shape, parameters.LinearDeflection(), isRelative, parameters.AngularDeflection(),
                                    isInParallel);
}

// Three components per node, computed from the triangles when the
// triangulation has none.
Handle(TShort_HArray1OfShortReal) NormalsOf(const Handle(Poly_Triangulation) & triangulation, int numberOfNodes)
{
    Handle(TShort_HArray1OfShortReal) normals = triangulation->MapNormalArray();
    // Four nodes need 12 values. ComputeNormals stores its result in the triangulation, so the
    // array has to be fetched again.
    if (normals.IsNull() || normals->Length() != theComponents * numberOfNodes) {
        triangulation->ComputeNormals();
        normals = triangulation->MapNormalArray();
    }
    return normals;
}

// Appends the face's triangulation placed by the face's location. A reversed
// face has its triangles turned over and its normals negated, so every
// triangle faces the way the face does. The data is read through the
// library's own array copies, which do not depend on the layout of its
// node storage.
void AppendFace(const TopoDS_Face& face, bool withNormals, TriangleMesh& mesh)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation)& triangulation = BRep_Tool::Triangulation(face, location);
    // A face that was not triangulated adds nothing, and the other faces of the shape are still
    // used.
    if (triangulation.IsNull()) {
        return;
    }
    const Handle(TColgp_HArray1OfPnt) nodes = triangulation->MapNodeArray();
    const Handle(Poly_HArray1OfTriangle) triangles = triangulation->MapTriangleArray();
    if (nodes.IsNull() || triangles.IsNull()) {
        return;
    }
    Handle(TShort_HArray1OfShortReal) normals;
    if (withNormals) {
        normals = NormalsOf(triangulation, nodes->Length());
    }

    const gp_Trsf placement = location.Transformation();
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    // Taken before the nodes are added: it is the offset that turns this face's node numbers into
    // positions in the joint point list.
    const int firstNode = static_cast<int>(mesh.Points.size());
    for (int i = nodes->Lower(); i <= nodes->Upper(); ++i) {
        const gp_Pnt node = nodes->Value(i).Transformed(placement);
        mesh.Points.emplace_back(node.X(), node.Y(), node.Z());
    }
    if (!normals.IsNull()) {
        for (int i = normals->Lower(); i + 2 <= normals->Upper(); i += theComponents) {
            // A gp_Dir follows the rotation of the placement but not its translation, and stays of
            // unit length.
            gp_Dir normal =
                gp_Dir(normals->Value(i), normals->Value(i + 1), normals->Value(i + 2)).Transformed(placement);
            if (reversed) {
                normal.Reverse();
            }
            mesh.Normals.emplace_back(static_cast<float>(normal.X()), static_cast<float>(normal.Y()),
                                      static_cast<float>(normal.Z()));
        }
    }
    for (int t = triangles->Lower(); t <= triangles->Upper(); ++t) {
        int a = 0;
        int b = 0;
        int c = 0;
        triangles->Value(t).Get(a, b, c);
        // Swapping two corners reverses the winding. With firstNode 10, triangle 1 2 3 of a
        // reversed face is stored as 10, 12, 11.
        if (reversed) {
            std::swap(b, c);
        }
        // Triangulation nodes are numbered from 1.
        for (int node : {a, b, c}) {
            mesh.Indices.push_back(firstNode + node - nodes->Lower());
        }
    }
}

TriangleMesh MeshFaces(const TopoDS_Shape& shape, const ModelAlgo_BRepMesherParameters& parameters)
{
    TriangleMesh mesh;
    internal::Base_FailureBoundary::Run(
        [&] {
            // Has to come before the loop, since AppendFace reads the triangulations that this
            // call stores in the faces.
            Mesh(shape, parameters);
            // The explorer gives a face with the orientation and location of its occurrence, so a
            // face used twice in the shape is appended at both places.
            for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next()) {
                AppendFace(TopoDS::Face(explorer.Current()), parameters.ComputeNormals(), mesh);
            }
        },
        "B-Rep meshing failed: ");
    return mesh;
}

ModelData_PolyRepresentation ToPolyRepresentation(const TriangleMesh& mesh, const Base_UTF16String& name)
{
    ModelData_IndexedTriangleSet triangles;
    const int numberOfPoints = static_cast<int>(mesh.Points.size());
    const int numberOfIndices = static_cast<int>(mesh.Indices.size());
    triangles.AddCoordinates(mesh.Points.data(), numberOfPoints, mesh.Indices.data(), numberOfIndices);
    if (!mesh.Normals.empty()) {
        // One normal per point, indexed like the points: stored per vertex.
        triangles.AddNormals(mesh.Normals.data(), numberOfPoints, mesh.Indices.data(), numberOfIndices);
    }
    ModelData_PolyRepresentation representation;
    representation.Add(triangles);
    if (!name.IsEmpty()) {
        representation.SetName(name);
    }
    return representation;
}

void AddMesh(ModelData_Part& part, const TriangleMesh& mesh, const Base_UTF16String& name)
{
    // A shape that yielded no triangles gets no representation, not an empty one.
    if (!mesh.Indices.empty()) {
        part.AddRepresentation(ToPolyRepresentation(mesh, name));
    }
}

// One distinct part's B-Rep and, once meshed, its triangles or the failure.
struct MeshJob
{
    ModelData_Part part;
    TopoDS_Shape shape;
    TriangleMesh mesh;
    std::exception_ptr failure;
};

// Meshing writes into the faces and edges of a shape. Parts whose shapes share
// any of them are meshed one after another, as the mesher cannot write one
// face or edge from two threads.
bool SharesSubShapes(const std::vector<MeshJob>& jobs)
{
    std::unordered_set<const TopoDS_TShape*> seen;
    for (const MeshJob& job : jobs) {
        // The explorer meets an edge once for each face it bounds: 24 times for the 12 edges of a
        // box. Collecting into a set per job first keeps a shape from seeming to share edges with
        // itself.
        std::unordered_set<const TopoDS_TShape*> own;
        for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE}) {
            for (TopExp_Explorer explorer(job.shape, kind); explorer.More(); explorer.Next()) {
                // Compares the underlying TShape, so the same face or edge counts as shared even
                // when it is placed or oriented differently in the two shapes.
                own.insert(explorer.Current().TShape().get());
            }
        }
        for (const TopoDS_TShape* subShape : own) {
            if (!seen.insert(subShape).second) {
                return true;
            }
        }
    }
    return false;
}

}

void ModelAlgo_SceneGraphConverter::CreatePolyForBRep(ModelData_Model& model,
                                                      const ModelData_SceneGraphElementFilter& filter,
                                                      bool remeshPartsWithPoly,
                                                      const ModelAlgo_BRepMesherParameters& parameters,
                                                      const Base_UTF16String& representationName)
{
    // A part used by several instances must be listed once, or it would be meshed and given a new
    // representation for each occurrence.
    const bool unique = true;
    std::vector<MeshJob> jobs;
    for (ModelData_Part& part : internal::ModelAlgo_PartCollector::Collect(model, filter, unique)) {
        const PartRepresentations found = RepresentationsOf(part);
        // Parts without a B-Rep are passed over, and parts that already have a poly representation
        // are taken only when remeshing is asked for.
        if (!found.BRep.IsNull() && (!found.HasPoly || remeshPartsWithPoly)) {
            jobs.push_back(MeshJob{part, found.BRep.Shape(), {}, nullptr});
        }
    }
    // In this branch each part gets its mesh before the next is started, so a failure leaves the
    // earlier parts meshed, as in the parallel branch.
    if (SharesSubShapes(jobs)) {
        for (MeshJob& job : jobs) {
            AddMesh(job.part, MeshFaces(job.shape, parameters), representationName);
        }
        return;
    }
    Base_Parallel::For(jobs.size(), [&jobs, &parameters](size_t i) {
        // Each call touches only its own element and the vector does not change size meanwhile, so
        // the jobs need no lock. Parts are left alone until the loop is over.
        MeshJob& job = jobs[i];
        try {
            job.mesh = MeshFaces(job.shape, parameters);
        } catch (...) {
            // Kept in the job so that one failed part does not stop the others and the error can
            // be raised in part order.
            job.failure = std::current_exception();
        }
    });
    // In part order, as on one thread: the parts before a failure get their meshes.
    for (MeshJob& job : jobs) {
        // If job 2 of 4 failed, counting from 0, parts 0 and 1 have their meshes and the finished
        // mesh of job 3 is dropped.
        if (job.failure) {
            std::rethrow_exception(job.failure);
        }
        AddMesh(job.part, job.mesh, representationName);
        // Frees the triangles at once, so that the job's copy does not stay in memory while the
        // remaining parts are filled.
        job.mesh = TriangleMesh();
    }
}

}
