#ifndef ORBEL_GLTFEXPORT_CONVERTEREXPORTEDFACTORY_HXX
#define ORBEL_GLTFEXPORT_CONVERTEREXPORTEDFACTORY_HXX

#include "GLTFBase_FileFormatRecognizer.hxx"
#include "GLTF_ReaderParametersImpl.hxx"
#include "GLTF_WriterParametersImpl.hxx"

#include <GLTF_Reader.hxx>
#include <GLTF_ReaderParameters.hxx>
#include <GLTF_Writer.hxx>
#include <GLTF_WriterParameters.hxx>

#include <Base_ReaderWriterExportedFactory.hxx>

namespace orbel {
namespace internal {

// The factory through which the core finds the module's reader, writer and recognizer.
class GLTFExport_ConverterExportedFactory
    : public Base_ReaderWriterExportedFactory<GLTF_Reader, GLTF_ReaderParameters, GLTF_ReaderParametersImpl,
                                              GLTF_Writer, GLTF_WriterParameters, GLTF_WriterParametersImpl,
                                              GLTFBase_FileFormatRecognizer>
{ };

}
}

// The module's entry point: a new, independent factory, owned by the caller from here on.
extern "C" orbel::internal::Base_ConverterExportedFactory* CreateConverterFactory();

#endif
