/*
 * Supplies the default answers of a writer implementation: the transfers and writes return false
 * without looking at their arguments, the weight is 1 and the mask list is empty.
 */
#include "Base_Writer_Private.hxx"

namespace orbel {
namespace internal {

namespace {

constexpr float DefaultWeight = 1.0f;

}

Base_Writer_Private::Base_Writer_Private() = default;

Base_Writer_Private::~Base_Writer_Private() = default;

bool Base_Writer_Private::Transfer(const ModelData_BIMModel&)
{
    return false;
}

bool Base_Writer_Private::Transfer(const ModelData_Model&, const ModelData_SceneGraphElementFilter&)
{
    return false;
}

bool Base_Writer_Private::WriteFile(std::ostream&)
{
    return false;
}

bool Base_Writer_Private::WriteFile(const Base_UTF16String&)
{
    return false;
}

float Base_Writer_Private::Weight() const
{
    return DefaultWeight;
}

Base_Writer_Private::RepresentationMaskList Base_Writer_Private::RepresentationMasks() const
{
    return {};
}

// Returned as a mutable reference because Base_Writer::SetProgressStatus assigns the new status
// through it.
Base_ProgressStatus& Base_Writer_Private::ProgressStatus()
{
    return myProgressStatus;
}

const Base_AnalyticsEventToken& Base_Writer_Private::AnalyticsToken() const
{
    return myAnalyticsToken;
}

}
}
