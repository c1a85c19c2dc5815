/*
 * Tests the glTF reader and writer parameters and the archive form of the reader's implementation.
 * A parameter object is a handle: copying or assigning it shares one implementation, and a new
 * object has one of its own. The sharing tests change settings through one handle and read them
 * through another. The archive test compares bytes, because a saved buffer depends on their exact
 * order.
 */
#include <GLTF_ReaderParameters.hxx>
#include <GLTF_Writer.hxx>
#include <GLTF_WriterParameters.hxx>

#include "GLTF_ReaderParametersImpl.hxx"
#include "GLTF_WriterParametersImpl.hxx"

#include <Base_ReaderParametersImpl.hxx>

#include <boost/archive/binary_oarchive.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace orbel;

namespace {

// The bytes of a binary archive holding the object, saved by reference.
template <class T>
std::string SaveToArchive(const T& object)
{
    std::ostringstream stream;
    boost::archive::binary_oarchive archive(stream);
    archive << object;
    return stream.str();
}

size_t ArchiveHeaderSize()
{
    std::ostringstream stream;
    boost::archive::binary_oarchive archive(stream);
    return stream.str().size();
}

}

TEST(GLTF_WriterParametersTest, NewParametersWriteBinaryWithDraco)
{
    const GLTF_WriterParameters parameters;
    EXPECT_EQ(parameters.GLTFFormat(), GLTF_WriterParameters::Binary);
    // The number is checked too, so that inserting or reordering enumerators is noticed.
    EXPECT_EQ(static_cast<int32_t>(parameters.GLTFFormat()), 1);
    EXPECT_TRUE(parameters.UseDracoCompression());
    EXPECT_NE(dynamic_cast<internal::GLTF_WriterParametersImpl*>(parameters.Impl().get()), nullptr);
}

TEST(GLTF_WriterParametersTest, CopiesAndWritersShareOneImplementation)
{
    GLTF_WriterParameters parameters;
    GLTF_WriterParameters copy = parameters;
    GLTF_Writer writer;
    // Assigning through Parameters() makes the writer drop its own implementation for the shared
    // one, so the changes made later through copy reach it.
    writer.Parameters() = parameters;

    copy.UseDracoCompression() = false;
    copy.GLTFFormat() = GLTF_WriterParameters::Text;

    EXPECT_FALSE(parameters.UseDracoCompression());
    EXPECT_FALSE(writer.Parameters().UseDracoCompression());
    EXPECT_EQ(parameters.GLTFFormat(), GLTF_WriterParameters::Text);
    EXPECT_EQ(writer.Parameters().GLTFFormat(), GLTF_WriterParameters::Text);
    EXPECT_EQ(writer.Parameters().Impl(), parameters.Impl());
}

TEST(GLTF_WriterParametersTest, NewObjectsShareNothing)
{
    GLTF_WriterParameters first;
    const GLTF_WriterParameters second;
    first.UseDracoCompression() = false;
    EXPECT_TRUE(second.UseDracoCompression());
    EXPECT_NE(first.Impl(), second.Impl());
}

TEST(GLTF_ReaderParametersTest, NewParametersReadMillimetresWithCoreDefaults)
{
    const GLTF_ReaderParameters parameters;
    // ReadPMI is compared with a new core object, so a changed core default needs no change here.
    const internal::Base_ReaderParametersImpl coreDefaults;
    EXPECT_EQ(parameters.LengthUnit(), Base_LU_Millimetres);
    EXPECT_EQ(parameters.ReadPMI(), coreDefaults.ReadPMI);
    EXPECT_NE(dynamic_cast<internal::GLTF_ReaderParametersImpl*>(parameters.Impl().get()), nullptr);
}

TEST(GLTF_ReaderParametersTest, CopiesShareOneImplementation)
{
    GLTF_ReaderParameters parameters;
    GLTF_ReaderParameters copy;
    copy = parameters;
    copy.SetLengthUnit(Base_LU_Inches);
    copy.ReadPMI() = false;
    EXPECT_EQ(parameters.LengthUnit(), Base_LU_Inches);
    EXPECT_FALSE(parameters.ReadPMI());
}

TEST(GLTF_ReaderParametersImplTest, ArchiveHoldsClassInformationThenExactlyTheCorePart)
{
    internal::GLTF_ReaderParametersImpl impl;
    impl.LengthUnit = Base_LU_Inches;
    impl.ReadPMI = false;
    const internal::Base_ReaderParametersImpl& corePart = impl;
    internal::Base_ReaderParametersImpl coreAlone;
    // Copying only the core part gives an object whose archive has no glTF class information.
    coreAlone = corePart;

    const size_t header = ArchiveHeaderSize();
    const std::string saved = SaveToArchive(impl);
    const std::string savedCore = SaveToArchive(coreAlone);

    // Tracking flag (one byte) and class version (four bytes), both zero.
    const std::string classInformation(5, '\0');
    ASSERT_GT(savedCore.size(), header + classInformation.size());
    EXPECT_EQ(saved.substr(0, header), savedCore.substr(0, header));
    // After the header come five bytes for the glTF class, then the core's own five and its
    // settings, so the settings start at byte 10. Any field saved by the glTF class itself would
    // break the equality.
    EXPECT_EQ(saved.substr(header), classInformation + savedCore.substr(header));
}
