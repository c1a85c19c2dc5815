/*
 * Defines the C entry point that returns a new factory.
 */
#include "GLTFExport_ConverterExportedFactory.hxx"

extern "C" orbel::internal::Base_ConverterExportedFactory* CreateConverterFactory()
{
    return new orbel::internal::GLTFExport_ConverterExportedFactory();
}
