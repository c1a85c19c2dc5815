/*
 * Asks parts for their polygonal shapes concurrently and gathers the appearances these shapes
 * carry. Each task writes only to the slots of its own index, for shapes and failures alike, so
 * the outcome does not depend on which one finishes first. Failures are thrown only after the
 * loop.
 */
#include "GLTFTool_Geometry.hxx"

#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMask.hxx>

#include <Base_Parallel.hxx>

#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>

using namespace orbel;

namespace {

ModelData_PolyShapeList ShapesOf(const ModelData_Part& part)
{
    const ModelData_PolyRepresentation representation = part.PolyRepresentation(ModelData_PolygonalMask);
    return representation.IsNull() ? ModelData_PolyShapeList() : representation.Get();
}

// Rethrowing is how the stored exception's type is found out. One not derived from std::exception
// matches no handler here and passes on unchanged.
[[noreturn]] void RethrowNamingThePart(const std::exception_ptr& failure, const ModelData_Part& part)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        throw std::runtime_error("part \"" + std::string(part.Name().ToUTF8().Data()) + "\": " + e.what());
    }
}

}

std::vector<ModelData_Appearance> GLTFTool_Geometry::Appearances(const std::vector<ModelData_PolyShapeList>& shapes)
{
    std::vector<ModelData_Appearance> appearances;
    for (const ModelData_PolyShapeList& list : shapes) {
        for (size_t i = 0; i < list.Size(); ++i) {
            const ModelData_Appearance appearance = list.Element(i).Appearance();
            if (!appearance.IsNull()) {
                appearances.push_back(appearance);
            }
        }
    }
    return appearances;
}

std::vector<ModelData_PolyShapeList> GLTFTool_Geometry::Produce(const std::vector<ModelData_Part>& parts,
                                                                const Base_ProgressStatus& progress)
{
    const size_t count = parts.size();
    // Sized before the loop, because writing to separate elements needs no lock while growing the
    // vector would.
    std::vector<ModelData_PolyShapeList> shapes(count);
    std::vector<std::exception_ptr> failures(count);
    // Progress is set in order, so every step is shown however the parts finish.
    std::mutex progressLock;
    size_t done = 0;
    Base_Parallel::For(count, [&](size_t i) {
        try {
            shapes[i] = ShapesOf(parts[i]);
        } catch (...) {
            // Kept instead of leaving the task, so the other parts are still asked.
            failures[i] = std::current_exception();
        }
        const std::lock_guard<std::mutex> guard(progressLock);
        ++done;
        // Counting and reporting share one lock, so the value never goes back: with 4 parts it
        // moves through 1/4, 2/4, 3/4 and 1 of Complete. With no parts the division is not
        // reached.
        progress.SetValue(Base_ProgressStatus::Complete * static_cast<float>(done) / static_cast<float>(count));
    });
    // Picks the failure with the lowest index, not the one that happened first.
    for (size_t i = 0; i < count; ++i) {
        if (failures[i]) {
            RethrowNamingThePart(failures[i], parts[i]);
        }
    }
    return shapes;
}
