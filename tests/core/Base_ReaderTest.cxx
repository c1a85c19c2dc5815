/*
 * Checks that Base_Reader owns the private object given to it, forwards its calls there and shares
 * its progress status with it. Small private classes stand behind the reader: one counts its live
 * instances, another throws a different exception for each path. The last test pins how Open
 * CASCADE exceptions are turned into standard ones on the way out.
 */
#include <Base_Reader.hxx>
#include <Base_Reader_Private.hxx>
#include <Base_StreamProviderFactory.hxx>
#include <ModelData_BIMModel.hxx>
#include <ModelData_Model.hxx>

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>

#include <gtest/gtest.h>

#include <new>

#include <sstream>
#include <stdexcept>

using namespace orbel;

namespace {

// Counts its instances in a variable of the test, which must outlive the object; the count can
// thus be read after the reader has deleted it.
class CountingPrivate : public internal::Base_Reader_Private
{
public:
    explicit CountingPrivate(int& alive)
        : myAlive(alive)
    {
        ++myAlive;
    }
    ~CountingPrivate() override { --myAlive; }

    using internal::Base_Reader_Private::ReadFile;
    // This override would hide the inherited ReadFile forms, such as the one for streams, without
    // the using declaration above.
    bool ReadFile(const Base_UTF16String& path) override { return path == Base_UTF16String("ok"); }

private:
    int& myAlive;
};

class Reader : public Base_Reader
{
public:
    explicit Reader(internal::Base_Reader_Private* p)
        : Base_Reader(p)
    { }
    internal::Base_Reader_Private& Impl() const { return *Private(); }
};

}

TEST(Base_ReaderTest, OwnsItsPrivateAndForwardsToIt)
{
    int alive = 0;
    {
        Reader reader(new CountingPrivate(alive));
        EXPECT_EQ(alive, 1);
        EXPECT_TRUE(reader.ReadFile(Base_UTF16String("ok")));
        EXPECT_FALSE(reader.ReadFile(Base_UTF16String("other")));
        // The defaults of the forms not overridden.
        std::istringstream stream("data");
        EXPECT_FALSE(reader.ReadFile(stream));
        EXPECT_FALSE(reader.ReadFile(Base_StreamProviderFactory(), Base_UTF16String("x")));
        ModelData_Model model;
        EXPECT_FALSE(reader.Transfer(model));
        ModelData_BIMModel bim;
        EXPECT_FALSE(reader.Transfer(bim));
        EXPECT_EQ(reader.Impl().Weight(), 1.0f);
        EXPECT_TRUE(reader.Impl().RepresentationMasks().empty());
        EXPECT_TRUE(reader.Impl().MissingFiles().empty());
    }
    EXPECT_EQ(alive, 0);
    EXPECT_THROW(Reader(nullptr), std::invalid_argument);
}

TEST(Base_ReaderTest, ProgressStatusIsShared)
{
    int alive = 0;
    Reader reader(new CountingPrivate(alive));
    const Base_ProgressStatus application;
    reader.SetProgressStatus(application);
    // Cancelling after the status was handed over shows that the state is shared; a snapshot taken
    // by SetProgressStatus would miss it.
    application.Cancel();
    EXPECT_TRUE(reader.Impl().ProgressStatus().WasCanceled());
    reader.Impl().ProgressStatus().SetValue(30.0f);
    EXPECT_EQ(reader.ProgressStatus().Value(), 30.0f);
    EXPECT_EQ(application.Value(), 30.0f);
}

TEST(Base_ReaderTest, OpenCascadeFailuresLeaveAsStandardExceptions)
{
    class ThrowingPrivate : public internal::Base_Reader_Private
    {
    public:
        using internal::Base_Reader_Private::ReadFile;
        bool ReadFile(const Base_UTF16String& path) override
        {
            if (path == Base_UTF16String("memory")) {
                throw Standard_OutOfMemory("no memory");
            }
            if (path == Base_UTF16String("failure")) {
                throw Standard_Failure("broken");
            }
            // Not an Open CASCADE failure, so it must reach the caller with its type intact.
            throw std::logic_error("passes unchanged");
        }
    };
    Reader reader(new ThrowingPrivate);
    EXPECT_THROW(reader.ReadFile(Base_UTF16String("memory")), std::bad_alloc);
    // A plain try block is used because the message has to be examined: the text given to
    // Standard_Failure must survive the translation.
    try {
        reader.ReadFile(Base_UTF16String("failure"));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
    }
    EXPECT_THROW(reader.ReadFile(Base_UTF16String("other")), std::logic_error);
}
