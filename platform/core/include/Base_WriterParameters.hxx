#ifndef ORBEL_BASE_WRITERPARAMETERS_HXX
#define ORBEL_BASE_WRITERPARAMETERS_HXX

#include <memory>

namespace orbel {

class ModelData_RepresentationSelector;

namespace internal {
class Base_WriterParametersImpl;
template <class R, class RP, class RPI, class W, class WP, class WPI, class Rec>
class Base_ReaderWriterExportedFactory;
}

// Public base of writer settings: a handle whose copies share one
// implementation. Only a handle of the same derived class can be copied, so
// a derived handle always holds its own kind of implementation. Each setting
// reads as a value through a const handle and as a reference into the shared
// implementation otherwise. The accessors throw std::logic_error on a handle
// without implementation.
class Base_WriterParameters
{
public:
    ~Base_WriterParameters();

    // Empty for a handle without implementation.
    const std::shared_ptr<internal::Base_WriterParametersImpl>& Impl() const noexcept;

    bool WritePMI() const;
    bool& WritePMI();
    bool WriteTextures() const;
    bool& WriteTextures();
    bool UseOYAsUpAxis() const;
    bool& UseOYAsUpAxis();
    std::shared_ptr<ModelData_RepresentationSelector> RepresentationSelector() const;
    std::shared_ptr<ModelData_RepresentationSelector>& RepresentationSelector();
    bool RepresentationApplierFlag() const;
    bool& RepresentationApplierFlag();

protected:
    // Takes shared ownership; null gives a handle without implementation.
    explicit Base_WriterParameters(internal::Base_WriterParametersImpl* impl);
    Base_WriterParameters(const Base_WriterParameters& other) noexcept;
    Base_WriterParameters& operator=(const Base_WriterParameters& other) noexcept;

    void SetImpl(std::shared_ptr<internal::Base_WriterParametersImpl> impl) noexcept;

private:
    template <class R, class RP, class RPI, class W, class WP, class WPI, class Rec>
    friend class internal::Base_ReaderWriterExportedFactory;

    internal::Base_WriterParametersImpl& CheckedImpl() const;

    std::shared_ptr<internal::Base_WriterParametersImpl> myImpl;
};

}

#endif
