/*
 * Builds one context for text and one for binary glTF and checks how the format decides the id and
 * URI of the buffer in the document.
 */
#include "GLTFBase_WriterContext.hxx"

#include <GLTF_WriterParameters.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace orbel;
using namespace orbel::internal;

TEST(GLTFBase_WriterContextTest, BufferOfEachFormat)
{
    GLTF_WriterParameters parameters;
    parameters.GLTFFormat() = GLTF_WriterParameters::Text;
    GLTFBase_WriterContext text(parameters, Base_CoreString("model"));
    // The text context already exists here, and the expectations below need it to stay text
    // although the same parameters object changes.
    parameters.GLTFFormat() = GLTF_WriterParameters::Binary;
    GLTFBase_WriterContext binary(parameters, Base_CoreString("model"));
    for (auto* context : {&text, &binary}) {
        context->bufferBuilder->AddBufferView(std::string("data").data(), 4);
        context->bufferBuilder->Output(context->document);
    }
    EXPECT_EQ(text.document.buffers.Front().id, "model");
    EXPECT_EQ(text.document.buffers.Front().uri, "model.bin");
    EXPECT_EQ(binary.document.buffers.Front().id, "binary_glTF");
    EXPECT_TRUE(binary.document.buffers.Front().uri.empty());
}
