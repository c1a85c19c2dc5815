/*
 * Forwards model transfers and file writing to the implementation object in myPrivate, which the
 * constructor demands and the destructor deletes. Transfers and writes run inside
 * Base_FailureBoundary::Run, while the progress accessors call the implementation directly.
 */
#include "Base_Writer.hxx"

#include "Base_FailureBoundary.hxx"
#include "Base_Writer_Private.hxx"
#include "ModelData_SceneGraphElementAnyFilter.hxx"

#include <stdexcept>

namespace orbel {

namespace {

// Called from the initializer list, so a null pointer throws before a writer exists and the
// methods can use myPrivate without testing it.
internal::Base_Writer_Private* Checked(internal::Base_Writer_Private* p)
{
    if (!p) {
        throw std::invalid_argument("Base_Writer needs an implementation object");
    }
    return p;
}

}

Base_Writer::Base_Writer(internal::Base_Writer_Private* p)
    : myPrivate(Checked(p))
{ }

Base_Writer::~Base_Writer()
{
    delete myPrivate;
}

// Passes a filter of its own so that both ModelData_Model overloads end in the same implementation
// method.
bool Base_Writer::Transfer(const ModelData_Model& model)
{
    return internal::Base_FailureBoundary::Run(
        [&] { return myPrivate->Transfer(model, ModelData_SceneGraphElementAnyFilter()); });
}

bool Base_Writer::Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->Transfer(model, filter); });
}

bool Base_Writer::Transfer(const ModelData_BIMModel& model)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->Transfer(model); });
}

bool Base_Writer::WriteFile(const Base_UTF16String& path)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->WriteFile(path); });
}

bool Base_Writer::WriteFile(std::ostream& stream)
{
    return internal::Base_FailureBoundary::Run([&] { return myPrivate->WriteFile(stream); });
}

Base_ProgressStatus Base_Writer::ProgressStatus() const
{
    return myPrivate->ProgressStatus();
}

void Base_Writer::SetProgressStatus(const Base_ProgressStatus& status)
{
    myPrivate->ProgressStatus() = status;
}

internal::Base_Writer_Private* Base_Writer::Private() const noexcept
{
    return myPrivate;
}

}
