/*
 * Counts references atomically and deletes an object when its last one goes. Releases that happen
 * inside a running deletion are queued per thread and drained by the outermost release, so a long
 * chain of objects does not recurse deeply.
 */
#include "Base_HandledObject.hxx"

namespace orbel {
namespace internal {

namespace {

// Objects whose last reference went while another deletion was running on
// this thread. Trivially destructible, so it is usable at any time.
thread_local Base_HandledObject* thePendingDeletions = nullptr;
thread_local bool theIsDeleting = false;

}

Base_HandledObject::Base_HandledObject() noexcept
    : myReferenceCount(0)
    , myNextToDelete(nullptr)
{ }

// A copy starts at zero, since existing references point to the source; assignment leaves the
// count alone for the same reason.
Base_HandledObject::Base_HandledObject(const Base_HandledObject&) noexcept
    : Base_HandledObject()
{ }

Base_HandledObject& Base_HandledObject::operator=(const Base_HandledObject&) noexcept
{
    return *this;
}

Base_HandledObject::~Base_HandledObject() = default;

void Base_HandledObject::Delete()
{
    delete this;
}

void Base_HandledObject::AddReference() const noexcept
{
    myReferenceCount.fetch_add(1, std::memory_order_relaxed);
}

void Base_HandledObject::RemoveReference() const noexcept
{
    // fetch_sub returns the earlier value, so 1 means this was the last reference. The
    // acquire-release order makes other threads' writes visible before deletion.
    if (myReferenceCount.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    Base_HandledObject* self = const_cast<Base_HandledObject*>(this);
    if (theIsDeleting) {
        self->myNextToDelete = thePendingDeletions;
        thePendingDeletions = self;
        return;
    }
    theIsDeleting = true;
    self->Delete();
    while (thePendingDeletions) {
        Base_HandledObject* next = thePendingDeletions;
        // The link must be read before Delete destroys the object holding it.
        thePendingDeletions = next->myNextToDelete;
        next->Delete();
    }
    theIsDeleting = false;
}

size_t Base_HandledObject::ReferenceCount() const noexcept
{
    return myReferenceCount.load(std::memory_order_relaxed);
}

}
}
