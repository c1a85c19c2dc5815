#include <Base_Reader.hxx>
#include <Base_Reader_Private.hxx>
#include <Base_StreamProviderFactory.hxx>
#include <ModelData_BIMModel.hxx>
#include <ModelData_Model.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace orbel;

namespace {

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
    application.Cancel();
    EXPECT_TRUE(reader.Impl().ProgressStatus().WasCanceled());
    reader.Impl().ProgressStatus().SetValue(30.0f);
    EXPECT_EQ(reader.ProgressStatus().Value(), 30.0f);
    EXPECT_EQ(application.Value(), 30.0f);
}
