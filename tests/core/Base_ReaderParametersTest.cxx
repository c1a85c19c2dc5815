/*
 * Checks the reader and writer parameter handles and the binary form of the reader settings.
 * Handles copied from one another share one implementation object, so a change through one shows
 * in the other. The archive tests save a DerivedImpl to a string, compare or damage bytes at known
 * offsets from its end, and load it back. A refused load has to leave the target as it was.
 */
#include <Base_ReaderParameters.hxx>
#include <Base_ReaderParametersImpl.hxx>
#include <Base_WriterParameters.hxx>
#include <Base_WriterParametersImpl.hxx>
#include <ModelData_PolyRepresentationSelector.hxx>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/base_object.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace orbel;

namespace {

// Adds no fields of its own and archives the base through base_object, so the stream holds class
// information for the derived class and then for the base. The offsets used in the tests count on
// both records.
class DerivedImpl : public internal::Base_ReaderParametersImpl
{
public:
    template <class Archive>
    void serialize(Archive& archive, const unsigned int)
    {
        archive& boost::serialization::base_object<internal::Base_ReaderParametersImpl>(*this);
    }
};

class ReaderParameters : public Base_ReaderParameters
{
public:
    ReaderParameters()
        : Base_ReaderParameters(new DerivedImpl())
    { }
    // Makes a handle that has no implementation, for the tests of accessors on an empty handle.
    explicit ReaderParameters(std::nullptr_t)
        : Base_ReaderParameters(nullptr)
    { }
};

class WriterParameters : public Base_WriterParameters
{
public:
    WriterParameters()
        : Base_WriterParameters(new internal::Base_WriterParametersImpl())
    { }
    explicit WriterParameters(std::nullptr_t)
        : Base_WriterParameters(nullptr)
    { }
};

std::string Save(const DerivedImpl& impl)
{
    std::ostringstream stream;
    {
        // The inner scope destroys the archive before the stream is read, so whatever its
        // destructor still writes out is in the returned string.
        boost::archive::binary_oarchive archive(stream);
        archive << impl;
    }
    return stream.str();
}

std::string SaveBaseOnly(const internal::Base_ReaderParametersImpl& impl)
{
    std::ostringstream stream;
    {
        // Without the header the output begins with the class information of the base: five bytes
        // of tracking flag and version, then the five bytes of settings.
        boost::archive::binary_oarchive archive(stream, boost::archive::no_header);
        archive << impl;
    }
    return stream.str();
}

void Load(const std::string& bytes, DerivedImpl& impl)
{
    std::istringstream stream(bytes);
    // The constructor already reads the archive header, so damaged input can throw here as well as
    // in the read below.
    boost::archive::binary_iarchive archive(stream);
    archive >> impl;
}

}

TEST(Base_ReaderParametersTest, DefaultsAndSharingBetweenCopies)
{
    ReaderParameters parameters;
    EXPECT_EQ(parameters.LengthUnit(), Base_LU_Metres);
    EXPECT_TRUE(parameters.ReadPMI());

    const ReaderParameters copy = parameters;
    parameters.SetLengthUnit(Base_LU_Feet);
    parameters.ReadPMI() = false;
    EXPECT_EQ(copy.Impl(), parameters.Impl());
    EXPECT_EQ(copy.LengthUnit(), Base_LU_Feet);
    EXPECT_FALSE(copy.ReadPMI());
}

TEST(Base_ReaderParametersTest, SettingsSurviveABinaryArchive)
{
    DerivedImpl saved;
    saved.LengthUnit = Base_LU_Inches;
    saved.ReadPMI = false;
    const std::string bytes = Save(saved);

    DerivedImpl loaded;
    Load(bytes, loaded);
    EXPECT_EQ(loaded.LengthUnit, Base_LU_Inches);
    EXPECT_FALSE(loaded.ReadPMI);
    EXPECT_EQ(Save(loaded), bytes);
}

TEST(Base_ReaderParametersTest, ClassInformationIsUntrackedVersionZero)
{
    DerivedImpl impl;
    impl.LengthUnit = Base_LU_Centimetres;
    const std::string bytes = Save(impl);
    // After the header: tracking flag and version of the derived class, then
    // of the base, then the length unit (32 bits) and ReadPMI (one byte).
    const std::string expectedTail("\0\0\0\0\0"
                                   "\0\0\0\0\0"
                                   "\x03\0\0\0"
                                   "\x01",
                                   15);
    ASSERT_GE(bytes.size(), expectedTail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - expectedTail.size()), expectedTail);
    // Skipping the five bytes of class information leaves the unit and the flag, which are also
    // what follows the first ten bytes of expectedTail.
    EXPECT_EQ(SaveBaseOnly(impl).substr(5), expectedTail.substr(10));
}

TEST(Base_ReaderParametersTest, ImpossibleStoredValuesAreRefused)
{
    DerivedImpl impl;
    const std::string bytes = Save(impl);
    // Offsets count from the end because the header length is not fixed here. The last byte is
    // ReadPMI, the four before it are the unit, and the four before those are the base version,
    // each number with its low byte first.
    const size_t unitAt = bytes.size() - 5;
    const size_t flagAt = bytes.size() - 1;
    const size_t baseVersionAt = unitAt - 4;
    // In turn: a unit of 9, a unit made negative by its top bit, a flag byte that is neither 0 nor
    // 1, and a base version newer than 0.
    for (const auto& [at, value] :
         {std::pair<size_t, char>{unitAt, 9}, {unitAt + 3, '\x80'}, {flagAt, 2}, {baseVersionAt, 1}}) {
        std::string corrupt = bytes;
        corrupt[at] = value;
        DerivedImpl target;
        // Feet differs from the metres stored in the bytes, so a unit written before the failure
        // was noticed would show.
        target.LengthUnit = Base_LU_Feet;
        EXPECT_THROW(Load(corrupt, target), boost::archive::archive_exception);
        EXPECT_EQ(target.LengthUnit, Base_LU_Feet);
        EXPECT_TRUE(target.ReadPMI);
    }
    DerivedImpl target;
    EXPECT_THROW(Load(bytes.substr(0, bytes.size() - 1), target), boost::archive::archive_exception);
}

TEST(Base_ReaderParametersTest, HandleWithoutImplementation)
{
    ReaderParameters reader(nullptr);
    EXPECT_FALSE(reader.Impl());
    EXPECT_THROW(reader.LengthUnit(), std::logic_error);
    // The accessor returns a reference into the implementation; with none there it throws, and no
    // assignment takes place.
    EXPECT_THROW(reader.ReadPMI() = true, std::logic_error);
    WriterParameters writer(nullptr);
    EXPECT_FALSE(writer.Impl());
    EXPECT_THROW(writer.WritePMI(), std::logic_error);
}

TEST(Base_WriterParametersTest, DefaultsAndSharingBetweenCopies)
{
    WriterParameters parameters;
    const WriterParameters& constant = parameters;
    EXPECT_FALSE(constant.WritePMI());
    EXPECT_TRUE(constant.WriteTextures());
    EXPECT_FALSE(constant.UseOYAsUpAxis());
    EXPECT_FALSE(constant.RepresentationApplierFlag());
    EXPECT_TRUE(std::dynamic_pointer_cast<ModelData_PolyRepresentationSelector>(constant.RepresentationSelector()));

    WriterParameters copy = parameters;
    copy.WritePMI() = true;
    copy.WriteTextures() = false;
    copy.UseOYAsUpAxis() = true;
    copy.RepresentationApplierFlag() = true;
    // This resets the pointer held in the shared implementation, not a copy of it, so the other
    // handle sees it empty too.
    copy.RepresentationSelector().reset();
    EXPECT_TRUE(constant.WritePMI());
    EXPECT_FALSE(constant.WriteTextures());
    EXPECT_TRUE(constant.UseOYAsUpAxis());
    EXPECT_TRUE(constant.RepresentationApplierFlag());
    EXPECT_FALSE(constant.RepresentationSelector());
}
