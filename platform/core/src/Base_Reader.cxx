/*
 * Forwards reading and transfer to an implementation object that the reader owns. Reads and
 * transfers run inside the failure boundary, while access to the progress status does not. The
 * constructor refuses a null implementation, so no other method needs to check the pointer.
 */
#include "Base_Reader.hxx"

#include "Base_FailureBoundary.hxx"
#include "Base_Reader_Private.hxx"

#include <stdexcept>

namespace orbel {

namespace {

internal::Base_Reader_Private* Checked(internal::Base_Reader_Private* p)
{
    if (!p) {
        throw std::invalid_argument("Base_Reader needs an implementation object");
    }
    return p;
}

}

// Takes over the object, which must come from new, since the destructor deletes it.
Base_Reader::Base_Reader(internal::Base_Reader_Private* p)
    : myPrivate(Checked(p))
{ }

Base_Reader::~Base_Reader()
{
    delete myPrivate;
}

bool Base_Reader::ReadFile(const Base_UTF16String& path)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->ReadFile(path); });
}

bool Base_Reader::ReadFile(std::istream& stream)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->ReadFile(stream); });
}

bool Base_Reader::ReadFile(const Base_StreamProviderFactory& provider, const Base_UTF16String& name)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->ReadFile(provider, name); });
}

bool Base_Reader::Transfer(ModelData_Model& model)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->Transfer(model); });
}

bool Base_Reader::Transfer(ModelData_BIMModel& model)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->Transfer(model); });
}

// The returned copy shares its state with the implementation, so calling Cancel on it reaches a
// read in progress that checks this status.
Base_ProgressStatus Base_Reader::ProgressStatus() const
{
    return myPrivate->ProgressStatus();
}

// Rebinds the implementation to the caller's state; copies handed out earlier stay with the old
// one.
void Base_Reader::SetProgressStatus(const Base_ProgressStatus& status)
{
    myPrivate->ProgressStatus() = status;
}

// Lends the pointer; the reader still deletes it.
internal::Base_Reader_Private* Base_Reader::Private() const noexcept
{
    return myPrivate;
}

}
