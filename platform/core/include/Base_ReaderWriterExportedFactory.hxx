#ifndef ORBEL_BASE_READERWRITEREXPORTEDFACTORY_HXX
#define ORBEL_BASE_READERWRITEREXPORTEDFACTORY_HXX

#include "Base_Allocator.hxx"
#include "Base_ConverterExportedFactory.hxx"
#include "Base_FileFormatRecognizer.hxx"
#include "Base_Reader.hxx"
#include "Base_ReaderParameters.hxx"
#include "Base_ReaderParametersImpl.hxx"
#include "Base_SerializedClassName.hxx"
#include "Base_UTF16String.hxx"
#include "Base_Writer.hxx"
#include "Base_WriterParameters.hxx"
#include "Base_WriterParametersImpl.hxx"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/interprocess/streams/bufferstream.hpp>
#include <boost/interprocess/streams/vectorstream.hpp>

#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace orbel {
namespace internal {

// The factory of a converter module over its reader R, writer W, their
// parameter handles RP, WP and implementations RPI, WPI, and its recognizer
// Rec. Readers and writers it makes share the factory's parameters.
template <class R, class RP, class RPI, class W, class WP, class WPI, class Rec>
class Base_ReaderWriterExportedFactory : public Base_ConverterExportedFactory
{
public:
    Base_ReaderWriterExportedFactory() = default;

    bool RecognizeFileToRead(const Base_UTF16String& path) override { return Rec().RecognizeFileToRead(path); }

    bool RecognizeFileToWrite(const Base_UTF16String& path) override { return Rec().RecognizeFileToWrite(path); }

    std::shared_ptr<Base_Reader> CreateReader() override
    {
        std::shared_ptr<R> reader = std::allocate_shared<R>(Base_Allocator<R>());
        reader->Parameters() = myReaderParameters;
        return reader;
    }

    std::shared_ptr<Base_Writer> CreateWriter() override
    {
        std::shared_ptr<W> writer = std::allocate_shared<W>(Base_Allocator<W>());
        writer->Parameters() = myWriterParameters;
        return writer;
    }

    // Refuses parameters of another converter; never throws.
    bool SetReaderParameters(const Base_ReaderParameters& parameters) override
    {
        if (!dynamic_cast<const RPI*>(parameters.Impl().get())) {
            return false;
        }
        myReaderParameters.SetImpl(parameters.Impl());
        return true;
    }

    // The buffer becomes a binary archive of the class name and the
    // settings; parameters of another converter give false and leave it as it was.
    bool SaveReaderParameters(const Base_ReaderParameters& parameters, Buffer& buffer) override
    {
        const RPI* impl = dynamic_cast<const RPI*>(parameters.Impl().get());
        if (!impl) {
            return false;
        }
        boost::interprocess::basic_vectorstream<Buffer> stream;
        {
            boost::archive::binary_oarchive archive(static_cast<std::ostream&>(stream));
            const std::string className(Base_SerializedClassName<RPI>::Text());
            archive << className;
            archive << *impl;
        }
        // Trims the vector to the bytes written; the caller's old bytes go with the stream.
        stream.swap_vector(buffer);
        return true;
    }

    // False for an archive of another class, with nothing changed. Archive
    // errors pass as Boost's archive exception, also with nothing changed.
    bool LoadReaderParameters(const Buffer& buffer) override
    {
        CheckSignatureLength(buffer);
        boost::interprocess::basic_ibufferstream<char> stream(buffer.data(), buffer.size());
        boost::archive::binary_iarchive archive(static_cast<std::istream&>(stream));
        if (!HasClassName(archive)) {
            return false;
        }
        RPI loaded;
        archive >> loaded;
        static_cast<Base_ReaderParametersImpl&>(*myReaderParameters.Impl()) = loaded;
        return true;
    }

    // Refuses parameters of another converter; never throws.
    bool SetWriterParameters(const Base_WriterParameters& parameters) override
    {
        if (!dynamic_cast<const WPI*>(parameters.Impl().get())) {
            return false;
        }
        myWriterParameters.SetImpl(parameters.Impl());
        return true;
    }

    std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() override { return std::make_shared<Rec>(); }

private:
    // The archive reads its signature as a string of the stored length;
    // a length that cannot be the signature's is refused before it can
    // drive an allocation. Shorter buffers are left to the archive.
    static void CheckSignatureLength(const Buffer& buffer)
    {
        std::size_t length = 0;
        if (buffer.size() < sizeof(length)) {
            return;
        }
        std::memcpy(&length, buffer.data(), sizeof(length));
        if (length != std::strlen(boost::archive::BOOST_ARCHIVE_SIGNATURE())) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::invalid_signature);
        }
    }

    // Reads the saved class name the way a string is saved (length, then
    // bytes), but compares the length first, so a corrupt length never
    // drives an allocation.
    static bool HasClassName(boost::archive::binary_iarchive& archive)
    {
        const char* const expected = Base_SerializedClassName<RPI>::Text();
        const std::size_t expectedLength = std::strlen(expected);
        std::size_t length = 0;
        archive >> length;
        if (length != expectedLength) {
            return false;
        }
        std::vector<char> name(length);
        archive.load_binary(name.data(), length);
        return std::memcmp(name.data(), expected, length) == 0;
    }

    RP myReaderParameters;
    WP myWriterParameters;
};

}
}

#endif
