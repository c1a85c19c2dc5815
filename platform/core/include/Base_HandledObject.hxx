#ifndef ORBEL_BASE_HANDLEDOBJECT_HXX
#define ORBEL_BASE_HANDLEDOBJECT_HXX

#include "Base_Allocator.hxx"

#include <atomic>
#include <cstddef>

namespace orbel {
namespace internal {

// Reference-counted base of every model implementation object. Memory comes
// from the core allocation pair, so objects made by either side of the
// library boundary are released correctly by the other.
class Base_HandledObject
{
public:
    ORBEL_DEFINE_ALLOCATORS

    Base_HandledObject() noexcept;
    // A copy is a new object: it starts without references.
    Base_HandledObject(const Base_HandledObject&) noexcept;
    Base_HandledObject& operator=(const Base_HandledObject&) noexcept;
    virtual ~Base_HandledObject();

    // Runs the virtual destructor and frees the memory through the pair.
    virtual void Delete();

    void AddReference() const noexcept;
    // Drops one reference; the last one deletes the object. Deletions that
    // cascade from it run one after another, not nested, so releasing a very
    // deep chain of objects needs no deep stack.
    void RemoveReference() const noexcept;
    size_t ReferenceCount() const noexcept;

private:
    mutable std::atomic<size_t> myReferenceCount;
    mutable Base_HandledObject* myNextToDelete;
};

}
}

#endif
