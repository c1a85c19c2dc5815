#ifndef ORBEL_BASE_WRITER_PRIVATE_HXX
#define ORBEL_BASE_WRITER_PRIVATE_HXX

#include "Base_Allocator.hxx"
#include "Base_AnalyticsEventToken.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_RepresentationMask.hxx"

#include <ostream>
#include <vector>

namespace orbel {

class ModelData_BIMModel;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;

namespace internal {

// Implementation base of every writer. The defaults write nothing.
class Base_Writer_Private
{
public:
    ORBEL_DEFINE_ALLOCATORS

    using RepresentationMaskList =
        std::vector<ModelData_RepresentationMask, Base_Allocator<ModelData_RepresentationMask>>;

    Base_Writer_Private();
    Base_Writer_Private(const Base_Writer_Private&) = delete;
    Base_Writer_Private& operator=(const Base_Writer_Private&) = delete;

    // The virtual operations keep this order.
    virtual ~Base_Writer_Private();
    virtual bool Transfer(const ModelData_BIMModel& model);
    virtual bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter);
    virtual bool WriteFile(std::ostream& stream);
    virtual bool WriteFile(const Base_UTF16String& path);
    virtual float Weight() const;
    virtual RepresentationMaskList RepresentationMasks() const;

    Base_ProgressStatus& ProgressStatus();
    const Base_AnalyticsEventToken& AnalyticsToken() const;

private:
    Base_ProgressStatus myProgressStatus;
    Base_AnalyticsEventToken myAnalyticsToken;
};

}
}

#endif
