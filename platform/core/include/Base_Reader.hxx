#ifndef ORBEL_BASE_READER_HXX
#define ORBEL_BASE_READER_HXX

#include "Base_ProgressStatus.hxx"
#include "Base_UTF16String.hxx"

#include <istream>

namespace orbel {

class Base_StreamProviderFactory;
class ModelData_BIMModel;
class ModelData_Model;

namespace internal {
class Base_Reader_Private;
}

// Public base of every reader: owns its implementation object and forwards
// every operation to it.
class Base_Reader
{
public:
    // Takes ownership; null throws std::invalid_argument.
    explicit Base_Reader(internal::Base_Reader_Private* p);
    Base_Reader(const Base_Reader&) = delete;
    Base_Reader& operator=(const Base_Reader&) = delete;
    virtual ~Base_Reader();

    bool ReadFile(const Base_UTF16String& path);
    bool ReadFile(std::istream& stream);
    bool ReadFile(const Base_StreamProviderFactory& provider, const Base_UTF16String& name);
    bool Transfer(ModelData_Model& model);
    bool Transfer(ModelData_BIMModel& model);

    // Both share the status: a cancellation through either is seen by the read.
    Base_ProgressStatus ProgressStatus() const;
    void SetProgressStatus(const Base_ProgressStatus& status);

protected:
    internal::Base_Reader_Private* Private() const noexcept;

private:
    internal::Base_Reader_Private* myPrivate;
};

}

#endif
