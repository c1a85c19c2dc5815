/*
 * Runs the exported factory template with a minimal set of test classes: reader, writer, their
 * parameters and a recognizer. The factory holds one parameter handle per direction and gives it
 * to the readers and writers it makes, so the tests look at the factory's settings through a fresh
 * reader. The later tests save reader settings to a byte buffer, check its layout, and load
 * intact, foreign and broken buffers. A foreign class name gives false, while a malformed archive
 * throws.
 */
#include <Base_ReaderWriterExportedFactory.hxx>
#include <Base_Reader_Private.hxx>
#include <Base_Writer_Private.hxx>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/base_object.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

using namespace orbel;

namespace {

// The name that saved buffers carry for TestReaderParametersImpl. The tests search for it to find
// their way in the bytes, since the text and the eight-byte length before it are the fixed
// landmarks.
const char* const ClassName = "class orbel::internal::TestReaderParametersImpl";

class TestReaderParametersImpl : public internal::Base_ReaderParametersImpl
{
public:
    template <class Archive>
    void serialize(Archive& archive, const unsigned int)
    {
        archive& boost::serialization::base_object<internal::Base_ReaderParametersImpl>(*this);
    }
};

class TestReaderParameters : public Base_ReaderParameters
{
public:
    TestReaderParameters()
        : Base_ReaderParameters(new TestReaderParametersImpl())
    { }
};

// Neither this handle type nor its implementation type is the one the factory is built with, so
// the factory has to refuse it.
class OtherReaderParameters : public Base_ReaderParameters
{
public:
    OtherReaderParameters()
        : Base_ReaderParameters(new internal::Base_ReaderParametersImpl())
    { }
};

class TestReaderPrivate : public internal::Base_Reader_Private
{
public:
    TestReaderParameters parameters;
};

class TestReader : public Base_Reader
{
public:
    TestReader()
        : Base_Reader(new TestReaderPrivate())
    { }
    // The cast holds because the constructor passes a TestReaderPrivate and nothing else.
    // Returning a reference lets the handle itself be replaced, not just the settings behind it.
    TestReaderParameters& Parameters() { return static_cast<TestReaderPrivate*>(Private())->parameters; }
};

// Adds nothing to its base but a type of its own, which sets it apart from the implementation in
// OtherWriterParameters.
class TestWriterParametersImpl : public internal::Base_WriterParametersImpl
{ };

class TestWriterParameters : public Base_WriterParameters
{
public:
    TestWriterParameters()
        : Base_WriterParameters(new TestWriterParametersImpl())
    { }
};

class OtherWriterParameters : public Base_WriterParameters
{
public:
    OtherWriterParameters()
        : Base_WriterParameters(new internal::Base_WriterParametersImpl())
    { }
};

class TestWriterPrivate : public internal::Base_Writer_Private
{
public:
    TestWriterParameters parameters;
};

class TestWriter : public Base_Writer
{
public:
    TestWriter()
        : Base_Writer(new TestWriterPrivate())
    { }
    TestWriterParameters& Parameters() { return static_cast<TestWriterPrivate*>(Private())->parameters; }
};

// The .tst extension can be read but not written, which lets a test tell the two lists apart.
class TestRecognizer : public internal::Base_FileFormatRecognizer
{
public:
    ExtensionList ExtensionsToRead() const override { return {".tst", ".tsb"}; }
    ExtensionList ExtensionsToWrite() const override { return {".tsb"}; }
};

using TestFactory =
    internal::Base_ReaderWriterExportedFactory<TestReader, TestReaderParameters, TestReaderParametersImpl, TestWriter,
                                               TestWriterParameters, TestWriterParametersImpl, TestRecognizer>;
using Buffer = internal::Base_ConverterExportedFactory::Buffer;

// Valid for readers made by TestFactory alone, as the cast is unchecked. The result refers into
// the reader, so the reader must stay alive while it is used.
TestReaderParameters& ReaderParametersOf(const std::shared_ptr<Base_Reader>& reader)
{
    return static_cast<TestReader&>(*reader).Parameters();
}

TestWriterParameters& WriterParametersOf(const std::shared_ptr<Base_Writer>& writer)
{
    return static_cast<TestWriter&>(*writer).Parameters();
}

// A factory as the core holds it: made with new, deleted through the base.
class Base_ReaderWriterExportedFactoryTest : public testing::Test
{
protected:
    Base_ReaderWriterExportedFactoryTest()
        : factory(new TestFactory())
    { }
    ~Base_ReaderWriterExportedFactoryTest() override { delete factory; }

    // The factory's reader parameters, seen through a reader it makes.
    Base_LengthUnit FactoryLengthUnit() { return ReaderParametersOf(factory->CreateReader()).LengthUnit(); }

    // Saves from parameters of its own and leaves the factory's at their default of metres. Tests
    // can therefore save feet and then tell from the factory's unit whether a load took effect.
    Buffer Saved(Base_LengthUnit unit)
    {
        TestReaderParameters parameters;
        parameters.SetLengthUnit(unit);
        Buffer buffer;
        EXPECT_TRUE(factory->SaveReaderParameters(parameters, buffer));
        return buffer;
    }

    internal::Base_ConverterExportedFactory* factory;
};

}

namespace orbel {
namespace internal {
// Supplies the class name written to and expected in the buffers. A specialization has to be
// declared in a namespace enclosing its template, so the anonymous namespace is closed first.
template <>
const char* Base_SerializedClassName<TestReaderParametersImpl>::Text()
{
    return ClassName;
}
}
}

TEST_F(Base_ReaderWriterExportedFactoryTest, RecognizesThroughItsRecognizer)
{
    // The extension is matched without regard to case and after a folder part; further down, a
    // bare "tst" without its dot does not match.
    EXPECT_TRUE(factory->RecognizeFileToRead(Base_UTF16String("a/M.TST")));
    EXPECT_FALSE(factory->RecognizeFileToWrite(Base_UTF16String("a/m.tst")));
    EXPECT_TRUE(factory->RecognizeFileToWrite(Base_UTF16String("m.tsb")));
    EXPECT_FALSE(factory->RecognizeFileToRead(Base_UTF16String("tst")));
    const auto recognizer = factory->CreateRecognizer();
    ASSERT_TRUE(std::dynamic_pointer_cast<TestRecognizer>(recognizer));
    // Two calls give two separate recognizers, unlike the parameters, which are shared.
    EXPECT_NE(recognizer, factory->CreateRecognizer());
}

TEST_F(Base_ReaderWriterExportedFactoryTest, ReadersAndWritersShareTheFactoryParameters)
{
    const auto first = factory->CreateReader();
    const auto second = factory->CreateReader();
    ReaderParametersOf(first).SetLengthUnit(Base_LU_Feet);
    EXPECT_EQ(ReaderParametersOf(second).LengthUnit(), Base_LU_Feet);

    const auto writer = factory->CreateWriter();
    WriterParametersOf(writer).WritePMI() = true;
    EXPECT_TRUE(WriterParametersOf(factory->CreateWriter()).WritePMI());
}

TEST_F(Base_ReaderWriterExportedFactoryTest, SetParametersAcceptsOnlyItsOwnKind)
{
    const auto before = factory->CreateReader();
    EXPECT_FALSE(factory->SetReaderParameters(OtherReaderParameters()));
    // Comparing implementation pointers shows that the refused call left the factory's handle
    // alone, even if the settings happened to be equal.
    EXPECT_EQ(ReaderParametersOf(factory->CreateReader()).Impl(), ReaderParametersOf(before).Impl());
    EXPECT_FALSE(factory->SetWriterParameters(OtherWriterParameters()));

    TestReaderParameters application;
    ASSERT_TRUE(factory->SetReaderParameters(application));
    const auto after = factory->CreateReader();
    // The change comes after the reader was made, so it shows there only because the handle is
    // shared and not copied by value.
    application.SetLengthUnit(Base_LU_Inches);
    EXPECT_EQ(ReaderParametersOf(after).LengthUnit(), Base_LU_Inches);
    // The earlier reader stays bound to the implementation that the factory has since replaced,
    // and keeps its metres.
    EXPECT_EQ(ReaderParametersOf(before).LengthUnit(), Base_LU_Metres);

    TestWriterParameters writerParameters;
    ASSERT_TRUE(factory->SetWriterParameters(writerParameters));
    writerParameters.UseOYAsUpAxis() = true;
    EXPECT_TRUE(WriterParametersOf(factory->CreateWriter()).UseOYAsUpAxis());
}

TEST_F(Base_ReaderWriterExportedFactoryTest, SavedBufferHoldsHeaderClassNameAndSettings)
{
    // Filled beforehand so that leftovers would show: the header must start at offset 0 and
    // nothing may follow the settings.
    Buffer buffer(1000, 'x');
    TestReaderParameters parameters;
    ASSERT_TRUE(factory->SaveReaderParameters(parameters, buffer));
    const std::string bytes(buffer.begin(), buffer.end());

    // The archive opens with an eight-byte length and then the signature text, so the 22
    // characters of "serialization::archive" occupy bytes 8 to 29.
    uint64_t signatureLength = 0;
    std::memcpy(&signatureLength, bytes.data(), sizeof(signatureLength));
    EXPECT_EQ(signatureLength, 22u);
    EXPECT_EQ(bytes.substr(8, 22), "serialization::archive");

    const size_t nameLength = std::strlen(ClassName);
    const size_t nameAt = bytes.find(ClassName);
    ASSERT_NE(nameAt, std::string::npos);
    uint64_t storedLength = 0;
    // The length of the class name is stored in the eight bytes just before its text.
    std::memcpy(&storedLength, bytes.data() + nameAt - sizeof(storedLength), sizeof(storedLength));
    EXPECT_EQ(storedLength, nameLength);
    // Untracked, version 0, twice; then the settings; nothing after.
    const std::string tail("\0\0\0\0\0"
                           "\0\0\0\0\0"
                           "\x01\0\0\0"
                           "\x01",
                           15);
    EXPECT_EQ(bytes.substr(nameAt + nameLength), tail);

    // A refused save must not clear or resize the caller's buffer.
    Buffer untouched(3, 'u');
    EXPECT_FALSE(factory->SaveReaderParameters(OtherReaderParameters(), untouched));
    EXPECT_EQ(untouched, Buffer(3, 'u'));
}

TEST_F(Base_ReaderWriterExportedFactoryTest, LoadReplacesSettingsInPlaceAndSavesTheSameBytes)
{
    TestReaderParameters application;
    ASSERT_TRUE(factory->SetReaderParameters(application));
    const auto earlier = factory->CreateReader();

    const Buffer buffer = Saved(Base_LU_Centimetres);
    ASSERT_TRUE(factory->LoadReaderParameters(buffer));
    // Loading writes into the existing implementation and does not swap in a new one, so a reader
    // made earlier and the application's own handle both see the new unit.
    EXPECT_EQ(ReaderParametersOf(earlier).LengthUnit(), Base_LU_Centimetres);
    EXPECT_EQ(application.LengthUnit(), Base_LU_Centimetres);

    Buffer again;
    ASSERT_TRUE(factory->SaveReaderParameters(application, again));
    EXPECT_EQ(again, buffer);
}

TEST_F(Base_ReaderWriterExportedFactoryTest, ForeignClassNameLoadsAsFalse)
{
    const Buffer buffer = Saved(Base_LU_Feet);
    const std::string bytes(buffer.begin(), buffer.end());
    const size_t nameAt = bytes.find(ClassName);
    ASSERT_NE(nameAt, std::string::npos);

    Buffer changedByte = buffer;
    // Flips the lowest bit of one character, turning the l of "orbel" into m; the length still
    // matches, so the text itself has to be compared.
    changedByte[nameAt + 10] ^= 1;

    // One byte shorter: the stored length says so and the last byte is gone.
    Buffer shorter(buffer.begin(), buffer.begin() + nameAt + std::strlen(ClassName) - 1);
    const uint64_t shorterLength = std::strlen(ClassName) - 1;
    std::memcpy(shorter.data() + nameAt - sizeof(shorterLength), &shorterLength, sizeof(shorterLength));
    // Puts back what followed the name, so the buffer is well formed apart from a name that is one
    // byte short.
    shorter.insert(shorter.end(), buffer.begin() + nameAt + std::strlen(ClassName), buffer.end());

    // A huge length is refused without reading or allocating anything.
    Buffer hugeLength = buffer;
    const uint64_t huge = UINT64_MAX / 2;
    std::memcpy(hugeLength.data() + nameAt - sizeof(huge), &huge, sizeof(huge));

    for (const Buffer* candidate : {&changedByte, &shorter, &hugeLength}) {
        EXPECT_FALSE(factory->LoadReaderParameters(*candidate));
        // The buffers were saved with feet, so metres here means that nothing was taken from them.
        EXPECT_EQ(FactoryLengthUnit(), Base_LU_Metres);
    }
}

TEST_F(Base_ReaderWriterExportedFactoryTest, BrokenBuffersThrowArchiveExceptionsAndChangeNothing)
{
    const Buffer buffer = Saved(Base_LU_Feet);
    Buffer garbage(buffer.size(), '\x5a');
    // Twenty bytes end inside the signature: eight of length and 12 of its 22 characters.
    Buffer truncatedHeader(buffer.begin(), buffer.begin() + 20);
    // Cuts off the ReadPMI byte and the last byte of the unit, so the failure comes after header
    // and class name have been accepted.
    Buffer truncatedSettings(buffer.begin(), buffer.end() - 2);
    Buffer badSignature = buffer;
    // Byte 10 is the third character of the signature, after the eight bytes of length.
    badSignature[10] = 'X';
    // A signature length that would make the archive allocate without bound.
    Buffer hugeSignature = buffer;
    const uint64_t huge = uint64_t(1) << 40;
    std::memcpy(hugeSignature.data(), &huge, sizeof(huge));
    for (const Buffer* candidate : {&garbage, &truncatedHeader, &truncatedSettings, &badSignature, &hugeSignature}) {
        EXPECT_THROW(factory->LoadReaderParameters(*candidate), boost::archive::archive_exception);
        EXPECT_EQ(FactoryLengthUnit(), Base_LU_Metres);
    }
    EXPECT_THROW(factory->LoadReaderParameters(Buffer()), boost::archive::archive_exception);
}
