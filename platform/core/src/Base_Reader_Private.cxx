/*
 * Supplies the defaults of the object that Base_Reader forwards to. Reads and transfers report
 * failure without touching their arguments, so an operation that is not provided simply fails. The
 * progress status, analytics token and missing files map are kept here.
 */
#include "Base_Reader_Private.hxx"

namespace orbel {
namespace internal {

namespace {

constexpr float DefaultWeight = 1.0f;

}

Base_Reader_Private::Base_Reader_Private() = default;

Base_Reader_Private::~Base_Reader_Private() = default;

bool Base_Reader_Private::ReadFile(const Base_StreamProviderFactory&, const Base_UTF16String&)
{
    return false;
}

bool Base_Reader_Private::ReadFile(std::istream&)
{
    return false;
}

bool Base_Reader_Private::ReadFile(const Base_UTF16String&)
{
    return false;
}

bool Base_Reader_Private::Transfer(ModelData_BIMModel&)
{
    return false;
}

bool Base_Reader_Private::Transfer(ModelData_Model&)
{
    return false;
}

float Base_Reader_Private::Weight() const
{
    return DefaultWeight;
}

Base_Reader_Private::RepresentationMaskList Base_Reader_Private::RepresentationMasks() const
{
    return {};
}

// A modifiable reference, through which Base_Reader replaces the status as a whole.
Base_ProgressStatus& Base_Reader_Private::ProgressStatus()
{
    return myProgressStatus;
}

const Base_AnalyticsEventToken& Base_Reader_Private::AnalyticsToken() const
{
    return myAnalyticsToken;
}

// Gives access to the map itself, so entries added by the caller stay in this object.
Base_MissingFilesMap& Base_Reader_Private::MissingFiles()
{
    return myMissingFiles;
}

}
}
