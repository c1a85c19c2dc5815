#ifndef ORBEL_BASE_READERPARAMETERS_HXX
#define ORBEL_BASE_READERPARAMETERS_HXX

#include "Base_LengthUnit.hxx"

#include <memory>

namespace orbel {

namespace internal {
class Base_ReaderParametersImpl;
template <class R, class RP, class RPI, class W, class WP, class WPI, class Rec>
class Base_ReaderWriterExportedFactory;
}

// Public base of reader settings: a handle whose copies share one
// implementation. Only a handle of the same derived class can be copied, so
// a derived handle always holds its own kind of implementation. The
// accessors throw std::logic_error on a handle without implementation.
class Base_ReaderParameters
{
public:
    ~Base_ReaderParameters();

    // Empty for a handle without implementation.
    const std::shared_ptr<internal::Base_ReaderParametersImpl>& Impl() const noexcept;

    void SetLengthUnit(Base_LengthUnit unit);
    Base_LengthUnit LengthUnit() const;
    bool ReadPMI() const;
    bool& ReadPMI();

protected:
    // Takes shared ownership; null gives a handle without implementation.
    explicit Base_ReaderParameters(internal::Base_ReaderParametersImpl* impl);
    Base_ReaderParameters(const Base_ReaderParameters& other) noexcept;
    Base_ReaderParameters& operator=(const Base_ReaderParameters& other) noexcept;

    void SetImpl(std::shared_ptr<internal::Base_ReaderParametersImpl> impl) noexcept;

private:
    template <class R, class RP, class RPI, class W, class WP, class WPI, class Rec>
    friend class internal::Base_ReaderWriterExportedFactory;

    internal::Base_ReaderParametersImpl& CheckedImpl() const;

    std::shared_ptr<internal::Base_ReaderParametersImpl> myImpl;
};

}

#endif
