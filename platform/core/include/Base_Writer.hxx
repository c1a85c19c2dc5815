#ifndef ORBEL_BASE_WRITER_HXX
#define ORBEL_BASE_WRITER_HXX

#include "Base_ProgressStatus.hxx"
#include "Base_UTF16String.hxx"

#include <ostream>

namespace orbel {

class ModelData_BIMModel;
class ModelData_Model;
class ModelData_SceneGraphElementFilter;

namespace internal {
class Base_Writer_Private;
}

// Public base of every writer: owns its implementation object and forwards
// every operation to it.
class Base_Writer
{
public:
    // Takes ownership; null throws std::invalid_argument.
    explicit Base_Writer(internal::Base_Writer_Private* p);
    Base_Writer(const Base_Writer&) = delete;
    Base_Writer& operator=(const Base_Writer&) = delete;
    virtual ~Base_Writer();

    // Without a filter the whole model is handed on.
    bool Transfer(const ModelData_Model& model);
    bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter);
    bool Transfer(const ModelData_BIMModel& model);
    bool WriteFile(const Base_UTF16String& path);
    bool WriteFile(std::ostream& stream);

    // Both share the status: a cancellation through either is seen by the write.
    Base_ProgressStatus ProgressStatus() const;
    void SetProgressStatus(const Base_ProgressStatus& status);

protected:
    internal::Base_Writer_Private* Private() const noexcept;

private:
    internal::Base_Writer_Private* myPrivate;
};

}

#endif
