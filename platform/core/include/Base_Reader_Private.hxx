#ifndef ORBEL_BASE_READER_PRIVATE_HXX
#define ORBEL_BASE_READER_PRIVATE_HXX

#include "Base_Allocator.hxx"
#include "Base_AnalyticsEventToken.hxx"
#include "Base_HandleHash.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_RepresentationMask.hxx"
#include "ModelData_SceneGraphElement.hxx"

#include <istream>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orbel {

class Base_StreamProviderFactory;
class ModelData_BIMModel;
class ModelData_Model;

// External files that a read could not find, by the element that refers to them.
using Base_MissingFilesMap =
    std::unordered_map<ModelData_SceneGraphElement, std::vector<Base_UTF16String, Base_Allocator<Base_UTF16String>>,
                       internal::OrbelHash, internal::OrbelEqual,
                       Base_Allocator<std::pair<const ModelData_SceneGraphElement,
                                                std::vector<Base_UTF16String, Base_Allocator<Base_UTF16String>>>>>;

namespace internal {

// Implementation base of every reader. The defaults read nothing.
class Base_Reader_Private
{
public:
    ORBEL_DEFINE_ALLOCATORS

    using RepresentationMaskList =
        std::vector<ModelData_RepresentationMask, Base_Allocator<ModelData_RepresentationMask>>;

    Base_Reader_Private();
    Base_Reader_Private(const Base_Reader_Private&) = delete;
    Base_Reader_Private& operator=(const Base_Reader_Private&) = delete;

    // The virtual operations keep this order.
    virtual ~Base_Reader_Private();
    virtual bool ReadFile(const Base_StreamProviderFactory& provider, const Base_UTF16String& name);
    virtual bool ReadFile(std::istream& stream);
    virtual bool ReadFile(const Base_UTF16String& path);
    virtual bool Transfer(ModelData_BIMModel& model);
    virtual bool Transfer(ModelData_Model& model);
    virtual float Weight() const;
    virtual RepresentationMaskList RepresentationMasks() const;

    Base_ProgressStatus& ProgressStatus();
    const Base_AnalyticsEventToken& AnalyticsToken() const;
    Base_MissingFilesMap& MissingFiles();

private:
    Base_ProgressStatus myProgressStatus;
    Base_AnalyticsEventToken myAnalyticsToken;
    Base_MissingFilesMap myMissingFiles;
};

}
}

#endif
