/*
 * Checks the glTF converter from the outside: the module is loaded from its path, its entry point
 * is called, and everything else goes through the factory it returns. The fixture holds one loaded
 * module and one factory. Readers and writers made by that factory share its parameter objects, so
 * a setting changed through one shows in another, and several tests use a second one as an
 * observer. The save and load tests also build archive bytes themselves, to compare with the
 * factory's or to feed to it.
 */
#include "TestPolyPart.hxx"
#include "TestTempDir.hxx"

#include "GLTF_ReaderParametersImpl.hxx"

#include <GLTF_Reader.hxx>
#include <GLTF_ReaderParameters.hxx>
#include <GLTF_Writer.hxx>
#include <GLTF_WriterParameters.hxx>

#include <Base_ConverterExportedFactory.hxx>
#include <Base_FileFormatRecognizer.hxx>
#include <Base_ReaderParametersImpl.hxx>
#include <Base_WriterParametersImpl.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace orbel;
using internal::Base_ConverterExportedFactory;

namespace {

using Buffer = Base_ConverterExportedFactory::Buffer;
using FactoryPointer = std::unique_ptr<Base_ConverterExportedFactory>;

// The name that a saved buffer carries in front of the settings. It is spelled out because the
// text of typeid differs between compilers, while a buffer with one byte of it changed must be
// refused. The tests also take offsets from its length of 48.
const char* const SavedClassName = "class orbel::internal::GLTF_ReaderParametersImpl";

// Reader and writer settings of a converter other than this module.
class ForeignReaderParameters : public Base_ReaderParameters
{
public:
    explicit ForeignReaderParameters(internal::Base_ReaderParametersImpl* impl)
        : Base_ReaderParameters(impl)
    { }
};

class ForeignWriterParameters : public Base_WriterParameters
{
public:
    explicit ForeignWriterParameters(internal::Base_WriterParametersImpl* impl)
        : Base_WriterParameters(impl)
    { }
};

// The module loaded the way the core loads a converter: by path, then the entry point by name.
class ConverterModule
{
public:
    // RTLD_NOW resolves symbols here, so a module with an unresolved function fails to load
    // instead of failing at a later call. A failed load leaves a null handle, which IsLoaded
    // reports.
    ConverterModule()
        : myHandle(dlopen(ORBEL_GLTF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL))
    { }
    ~ConverterModule()
    {
        // dlclose needs a handle from a successful dlopen. Code of the module must not run after
        // this, so the objects made by it have to be gone first.
        if (myHandle) {
            dlclose(myHandle);
        }
    }
    // Two copies would hold one handle and close it twice for a single dlopen.
    ConverterModule(const ConverterModule&) = delete;
    ConverterModule& operator=(const ConverterModule&) = delete;

    bool IsLoaded() const { return myHandle != nullptr; }

    // The core owns what the entry point returns and deletes it through the virtual destructor.
    FactoryPointer CreateFactory() const
    {
        using EntryPoint = Base_ConverterExportedFactory* (*)();
        // A missing symbol gives null, which becomes an empty pointer for SetUp to report. The
        // name is looked up as plain text, so the module has to export it with C linkage.
        const auto entryPoint = reinterpret_cast<EntryPoint>(dlsym(myHandle, "CreateConverterFactory"));
        return FactoryPointer(entryPoint ? entryPoint() : nullptr);
    }

private:
    void* myHandle;
};

Buffer ToBuffer(const std::string& bytes)
{
    return Buffer(bytes.begin(), bytes.end());
}

std::string ToBytes(const Buffer& buffer)
{
    return std::string(buffer.begin(), buffer.end());
}

size_t ArchiveHeaderSize()
{
    // The archive writes its header in the constructor, so an archive that saves nothing measures
    // it. The size is measured because it depends on the Boost build.
    std::ostringstream stream;
    boost::archive::binary_oarchive archive(stream);
    return stream.str().size();
}

// A saved buffer as the factory writes it, but with any class name.
std::string ArchiveNamed(const std::string& className, const GLTF_ReaderParameters& parameters = {})
{
    std::ostringstream stream;
    boost::archive::binary_oarchive archive(stream);
    // The cast holds because GLTF_ReaderParameters makes its own implementation of this type.
    // Saving by reference, not by pointer, puts the class information straight in front of the
    // settings, as the offsets in the malformed buffer test expect.
    archive << className << static_cast<const internal::GLTF_ReaderParametersImpl&>(*parameters.Impl());
    return stream.str();
}

std::string SizeBytes(uint64_t value)
{
    // A binary archive stores a length as raw memory, so the bytes follow the order of the
    // machine: 22 becomes 0x16 and seven zero bytes on a little-endian one.
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Reader parameters whose every setting differs from a new object's.
GLTF_ReaderParameters ChangedReaderParameters()
{
    GLTF_ReaderParameters parameters;
    parameters.SetLengthUnit(Base_LU_Inches);
    parameters.ReadPMI() = false;
    return parameters;
}

ModelData_Model OneTriangleModel()
{
    const ModelData_Point corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const int indices[] = {0, 1, 2};
    ModelData_IndexedTriangleSet triangle;
    triangle.AddCoordinates(corners, 3, indices, 3);
    ModelData_Model model;
    model.AddRoot(TestPolyPart("triangle", {triangle}));
    return model;
}

}

class GLTFExport_ConverterExportedFactoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myModule.IsLoaded()) << dlerror();
        myFactory = myModule.CreateFactory();
        ASSERT_NE(myFactory, nullptr);
    }

    std::shared_ptr<GLTF_Reader> CreateReader() const
    {
        // The cast also checks that the object is the glTF reader. ASSERT_NE cannot be used in a
        // function with a return value, so a mismatch is recorded and null goes back.
        auto reader = std::dynamic_pointer_cast<GLTF_Reader>(myFactory->CreateReader());
        EXPECT_NE(reader, nullptr);
        return reader;
    }

    std::shared_ptr<GLTF_Writer> CreateWriter() const
    {
        auto writer = std::dynamic_pointer_cast<GLTF_Writer>(myFactory->CreateWriter());
        EXPECT_NE(writer, nullptr);
        return writer;
    }

    // The factory's reader settings, seen through a reader it made.
    void ExpectFactoryReaderSettings(Base_LengthUnit unit, bool readPMI) const
    {
        // A reader made now takes over the implementation the factory holds at this moment, so its
        // getters show the factory's state.
        const auto reader = CreateReader();
        EXPECT_EQ(reader->Parameters().LengthUnit(), unit);
        EXPECT_EQ(reader->Parameters().ReadPMI(), readPMI);
    }

    // Members are destroyed in reverse order, so the factory goes before the module is closed.
    // Swapping the two would call the factory's destructor in unloaded code.
    ConverterModule myModule;
    FactoryPointer myFactory;
};

TEST_F(GLTFExport_ConverterExportedFactoryTest, NewFactoryReadsMillimetresAndWritesBinaryWithDraco)
{
    ExpectFactoryReaderSettings(Base_LU_Millimetres, true);
    const auto writer = CreateWriter();
    EXPECT_EQ(writer->Parameters().GLTFFormat(), GLTF_WriterParameters::Binary);
    EXPECT_TRUE(writer->Parameters().UseDracoCompression());
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, EveryCallGivesAnIndependentFactory)
{
    const FactoryPointer other = myModule.CreateFactory();
    ASSERT_NE(other, nullptr);
    // Each pointer is owned and deleted on its own, so one shared object would be deleted twice.
    EXPECT_NE(other.get(), myFactory.get());

    const auto writer = CreateWriter();
    writer->Parameters().GLTFFormat() = GLTF_WriterParameters::Text;
    writer->Parameters().UseDracoCompression() = false;
    // The temporary reader is gone after this statement, but the change stays in the
    // implementation the factory holds. If the factories shared it, the other one would show feet
    // below.
    CreateReader()->Parameters().SetLengthUnit(Base_LU_Feet);

    const auto otherWriter = std::dynamic_pointer_cast<GLTF_Writer>(other->CreateWriter());
    const auto otherReader = std::dynamic_pointer_cast<GLTF_Reader>(other->CreateReader());
    ASSERT_NE(otherWriter, nullptr);
    ASSERT_NE(otherReader, nullptr);
    EXPECT_EQ(otherWriter->Parameters().GLTFFormat(), GLTF_WriterParameters::Binary);
    EXPECT_TRUE(otherWriter->Parameters().UseDracoCompression());
    EXPECT_EQ(otherReader->Parameters().LengthUnit(), Base_LU_Millimetres);
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, RecognizesGltfAndGlbByExtensionInAnyCase)
{
    // What follows the last dot of the file name decides, whatever its case. So a.b.glb is
    // accepted and model.gltf.bak is not, a dot in a folder name does not count, and a bare gltf
    // without a dot is no extension.
    const struct
    {
        const char* path;
        bool recognized;
    } cases[] = {
        {"model.gltf", true},
        {"model.glb", true},
        {"MODEL.GLB", true},
        {"Scene.GlTf", true},
        {"dir/sub/a.b.glb", true},
        {"model.obj", false},
        {"model.gltf.bak", false},
        {"model.gl", false},
        {"model", false},
        {"gltf", false},
        {"dir.gltf/model", false},
        {"model.", false},
        {"", false},
    };
    const auto recognizer = myFactory->CreateRecognizer();
    ASSERT_NE(recognizer, nullptr);
    for (const auto& c : cases) {
        const Base_UTF16String path(c.path);
        EXPECT_EQ(myFactory->RecognizeFileToRead(path), c.recognized) << c.path;
        EXPECT_EQ(myFactory->RecognizeFileToWrite(path), c.recognized) << c.path;
        EXPECT_EQ(recognizer->RecognizeFileToRead(path), c.recognized) << c.path;
        EXPECT_EQ(recognizer->RecognizeFileToWrite(path), c.recognized) << c.path;
    }
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, ExtensionListsInOrder)
{
    const auto recognizer = myFactory->CreateRecognizer();
    ASSERT_NE(recognizer, nullptr);
    using List = internal::Base_FileFormatRecognizer::ExtensionList;
    // Reading puts .gltf first and writing puts .glb first. The lists are compared element by
    // element, and the extra parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(recognizer->ExtensionsToRead(), (List{".gltf", ".glb"}));
    EXPECT_EQ(recognizer->ExtensionsToWrite(), (List{".glb", ".gltf"}));
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, CreatedReadersAndWritersShareTheFactoryParameters)
{
    const auto firstReader = CreateReader();
    const auto secondReader = CreateReader();
    firstReader->Parameters().SetLengthUnit(Base_LU_Centimetres);
    EXPECT_EQ(secondReader->Parameters().LengthUnit(), Base_LU_Centimetres);
    // Equal pointers show one shared object, where equal values could also come from copies.
    EXPECT_EQ(firstReader->Parameters().Impl(), secondReader->Parameters().Impl());

    const auto firstWriter = CreateWriter();
    const auto secondWriter = CreateWriter();
    firstWriter->Parameters().UseDracoCompression() = false;
    EXPECT_FALSE(secondWriter->Parameters().UseDracoCompression());
    EXPECT_EQ(firstWriter->Parameters().Impl(), secondWriter->Parameters().Impl());
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, HandedParametersReachOnlyLaterReadersAndWriters)
{
    const auto earlierReader = CreateReader();
    const auto earlierWriter = CreateWriter();
    GLTF_ReaderParameters readerParameters;
    GLTF_WriterParameters writerParameters;
    ASSERT_TRUE(myFactory->SetReaderParameters(readerParameters));
    ASSERT_TRUE(myFactory->SetWriterParameters(writerParameters));
    const auto laterReader = CreateReader();
    const auto laterWriter = CreateWriter();

    // The change comes after the readers and writers are made. A factory that had copied the
    // values at SetReaderParameters would still give millimetres to the later reader.
    readerParameters.SetLengthUnit(Base_LU_Feet);
    writerParameters.UseDracoCompression() = false;

    EXPECT_EQ(laterReader->Parameters().LengthUnit(), Base_LU_Feet);
    EXPECT_FALSE(laterWriter->Parameters().UseDracoCompression());
    EXPECT_EQ(earlierReader->Parameters().LengthUnit(), Base_LU_Millimetres);
    EXPECT_TRUE(earlierWriter->Parameters().UseDracoCompression());
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, ForeignParametersAreRefusedAndChangeNothing)
{
    const auto earlierReader = CreateReader();
    const auto earlierWriter = CreateWriter();
    const ForeignReaderParameters foreignReaders[] = {
        ForeignReaderParameters(new internal::Base_ReaderParametersImpl()), ForeignReaderParameters(nullptr)};
    const ForeignWriterParameters foreignWriters[] = {
        ForeignWriterParameters(new internal::Base_WriterParametersImpl()), ForeignWriterParameters(nullptr)};

    for (const auto& parameters : foreignReaders) {
        EXPECT_FALSE(myFactory->SetReaderParameters(parameters));
    }
    for (const auto& parameters : foreignWriters) {
        EXPECT_FALSE(myFactory->SetWriterParameters(parameters));
    }
    // Values would not tell, as a replacement with defaults looks the same. A new reader must
    // still hold the very object that the earlier one got.
    EXPECT_EQ(CreateReader()->Parameters().Impl(), earlierReader->Parameters().Impl());
    EXPECT_EQ(CreateWriter()->Parameters().Impl(), earlierWriter->Parameters().Impl());
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, WriteThroughCreatedWriterSetsTheFactoryFormat)
{
    const TestTempDir folder;
    const auto writer = CreateWriter();
    const auto observer = CreateWriter();
    ASSERT_TRUE(writer->Transfer(OneTriangleModel()));

    // The order matters, since each file starts from the format left by the one before. From
    // Binary, .gltf gives Text and .stl keeps it; .GLB then gives Binary and .obj keeps it. An
    // unknown extension still writes successfully.
    const struct
    {
        const char* file;
        GLTF_WriterParameters::GLTFFormatType formatAfter;
    } writes[] = {
        {"first.gltf", GLTF_WriterParameters::Text},
        {"second.stl", GLTF_WriterParameters::Text},
        {"third.GLB", GLTF_WriterParameters::Binary},
        {"fourth.obj", GLTF_WriterParameters::Binary},
    };
    for (const auto& write : writes) {
        EXPECT_TRUE(writer->WriteFile(Base_UTF16String(folder.File(write.file).c_str()))) << write.file;
        EXPECT_EQ(observer->Parameters().GLTFFormat(), write.formatAfter) << write.file;
    }
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, SaveLoadSaveGivesTheSameBytes)
{
    const GLTF_ReaderParameters changed = ChangedReaderParameters();
    const auto earlierReader = CreateReader();
    Buffer saved;
    ASSERT_TRUE(myFactory->SaveReaderParameters(changed, saved));

    EXPECT_TRUE(myFactory->LoadReaderParameters(saved));
    // Loading fills the implementation in place. A reader made before the load would otherwise
    // still show millimetres.
    EXPECT_EQ(earlierReader->Parameters().LengthUnit(), Base_LU_Inches);
    EXPECT_FALSE(earlierReader->Parameters().ReadPMI());

    Buffer savedAgain;
    ASSERT_TRUE(myFactory->SaveReaderParameters(earlierReader->Parameters(), savedAgain));
    EXPECT_EQ(savedAgain, saved);
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, SavedBufferHoldsTheClassNameAfterTheArchiveHeader)
{
    Buffer saved;
    ASSERT_TRUE(myFactory->SaveReaderParameters(GLTF_ReaderParameters(), saved));
    const std::string bytes = ToBytes(saved);
    const std::string signature = "serialization::archive";
    const size_t header = ArchiveHeaderSize();
    const std::string name = SavedClassName;

    // Layout from the front: an 8-byte length of 22, the signature, the rest of the header, an
    // 8-byte length of 48, the name. The class information of the settings therefore starts 56
    // bytes after the header.
    EXPECT_EQ(bytes.substr(0, sizeof(uint64_t)), SizeBytes(signature.size()));
    EXPECT_EQ(bytes.substr(sizeof(uint64_t), signature.size()), signature);
    EXPECT_EQ(bytes.substr(header, sizeof(uint64_t)), SizeBytes(name.size()));
    EXPECT_EQ(bytes.substr(header + sizeof(uint64_t), name.size()), name);
    EXPECT_EQ(bytes, ArchiveNamed(name)) << "a new object's settings after the name";
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, SaveReplacesWhatTheBufferHeld)
{
    Buffer fresh;
    ASSERT_TRUE(myFactory->SaveReaderParameters(GLTF_ReaderParameters(), fresh));
    // Filled in advance so that a save that appended, or wrote over the front only, would leave x
    // bytes behind.
    Buffer used(4096, 'x');
    ASSERT_TRUE(myFactory->SaveReaderParameters(GLTF_ReaderParameters(), used));
    EXPECT_EQ(used, fresh);
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, SaveOfForeignParametersLeavesTheBufferUntouched)
{
    const ForeignReaderParameters cases[] = {ForeignReaderParameters(new internal::Base_ReaderParametersImpl()),
                                             ForeignReaderParameters(nullptr)};
    for (const auto& parameters : cases) {
        // The refusal has to come before the buffer is cleared or written.
        Buffer buffer = ToBuffer("kept");
        EXPECT_FALSE(myFactory->SaveReaderParameters(parameters, buffer));
        EXPECT_EQ(ToBytes(buffer), "kept");
    }
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, BufferOfAnotherClassLoadsAsFalseAndChangesNothing)
{
    const std::string name = SavedClassName;
    std::string oneByteChanged = name;
    oneByteChanged.back() = 'X';
    // Same length with one byte changed, one byte short, one byte long, another class, and no
    // name. Each is otherwise a well-formed archive, so the name alone causes the refusal, which
    // is a false and not an exception.
    const std::string names[] = {
        oneByteChanged,
        name.substr(0, name.size() - 1),
        name + " ",
        "class orbel::internal::Base_ReaderParametersImpl",
        "",
    };
    // The factory gets inches first because these archives carry a new object's settings. A
    // wrongly accepted one would turn inches into millimetres.
    ASSERT_TRUE(myFactory->SetReaderParameters(ChangedReaderParameters()));
    for (const auto& other : names) {
        EXPECT_FALSE(myFactory->LoadReaderParameters(ToBuffer(ArchiveNamed(other)))) << other;
    }
    // A corrupt name length is refused before anything is allocated for the name.
    const std::string valid = ArchiveNamed(name);
    const size_t header = ArchiveHeaderSize();
    const std::string hugeName =
        valid.substr(0, header) + SizeBytes(uint64_t(1) << 40) + valid.substr(header + sizeof(uint64_t));
    EXPECT_FALSE(myFactory->LoadReaderParameters(ToBuffer(hugeName)));
    ExpectFactoryReaderSettings(Base_LU_Inches, false);
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, MalformedBuffersThrowAndChangeNothing)
{
    Buffer saved;
    ASSERT_TRUE(myFactory->SaveReaderParameters(ChangedReaderParameters(), saved));
    const std::string valid = ToBytes(saved);
    // After the name: tracking flag and class version of the module's class, then of the core's.
    const size_t classInformation = ArchiveHeaderSize() + sizeof(uint64_t) + std::strlen(SavedClassName);
    const size_t classVersion = classInformation + 1;
    const size_t coreTracking = classInformation + 5;
    const size_t coreClassVersion = classInformation + 6;
    const size_t settings = classInformation + 10;
    const auto changedByte = [&valid](size_t offset, char value) {
        std::string bytes = valid;
        bytes.at(offset) = value;
        return bytes;
    };

    std::vector<std::string> cases;
    // Cuts the buffer at every length from zero to one byte short of complete.
    for (size_t length = 0; length < valid.size(); ++length) {
        cases.push_back(valid.substr(0, length));
    }
    cases.push_back("not an archive of anything at all, just text");
    cases.push_back(std::string(64, '\xff'));
    cases.push_back(SizeBytes(uint64_t(1) << 40) + valid.substr(sizeof(uint64_t)));
    // Version 1 is newer than the saved 0, and 7 is no value for a flag that holds 0 or 1.
    cases.push_back(changedByte(classVersion, 1));
    cases.push_back(changedByte(coreClassVersion, 1));
    cases.push_back(changedByte(classInformation, 7));
    cases.push_back(changedByte(coreTracking, 7));
    cases.push_back(changedByte(settings, 99));
    // With a bad last byte the settings before it have already been read, so they must not reach
    // the factory until the whole buffer has been accepted.
    cases.push_back(changedByte(valid.size() - 1, 7));

    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THROW(myFactory->LoadReaderParameters(ToBuffer(cases[i])), boost::archive::archive_exception)
            << "case " << i << ", " << cases[i].size() << " bytes";
    }
    ExpectFactoryReaderSettings(Base_LU_Millimetres, true);
}

TEST_F(GLTFExport_ConverterExportedFactoryTest, LoadIsSeenByHandedApplicationParameters)
{
    GLTF_ReaderParameters application;
    ASSERT_TRUE(myFactory->SetReaderParameters(application));
    Buffer saved;
    ASSERT_TRUE(myFactory->SaveReaderParameters(ChangedReaderParameters(), saved));
    ASSERT_TRUE(myFactory->LoadReaderParameters(saved));
    // The factory loads into the object it was handed, so the application sees the new settings
    // without asking for them.
    EXPECT_EQ(application.LengthUnit(), Base_LU_Inches);
    EXPECT_FALSE(application.ReadPMI());
}
