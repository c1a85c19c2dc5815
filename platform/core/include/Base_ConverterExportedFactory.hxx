#ifndef ORBEL_BASE_CONVERTEREXPORTEDFACTORY_HXX
#define ORBEL_BASE_CONVERTEREXPORTEDFACTORY_HXX

#include "Base_Allocator.hxx"
#include "Base_UTF16String.hxx"

#include <boost/container/vector.hpp>

#include <memory>

namespace orbel {

class Base_Reader;
class Base_ReaderParameters;
class Base_Writer;
class Base_WriterParameters;

namespace internal {

class Base_FileFormatRecognizer;

// What the core asks of a converter module. Deleted by the core through the
// virtual destructor; its memory comes from the core allocation pair.
class Base_ConverterExportedFactory
{
public:
    ORBEL_DEFINE_ALLOCATORS

    using Buffer = boost::container::vector<char>;

    Base_ConverterExportedFactory() = default;
    Base_ConverterExportedFactory(const Base_ConverterExportedFactory&) = delete;
    Base_ConverterExportedFactory& operator=(const Base_ConverterExportedFactory&) = delete;

    // The virtual operations keep this order.
    virtual ~Base_ConverterExportedFactory();
    virtual bool RecognizeFileToRead(const Base_UTF16String& path) = 0;
    virtual bool RecognizeFileToWrite(const Base_UTF16String& path) = 0;
    virtual std::shared_ptr<Base_Reader> CreateReader() = 0;
    virtual std::shared_ptr<Base_Writer> CreateWriter() = 0;
    virtual bool SetReaderParameters(const Base_ReaderParameters& parameters) = 0;
    virtual bool SaveReaderParameters(const Base_ReaderParameters& parameters, Buffer& buffer) = 0;
    virtual bool LoadReaderParameters(const Buffer& buffer) = 0;
    virtual bool SetWriterParameters(const Base_WriterParameters& parameters) = 0;
    virtual std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() = 0;
};

}
}

#endif
