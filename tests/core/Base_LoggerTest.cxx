/*
 * Checks the threshold of the global logger, the way of a message from the buffer through the
 * converter and ForcedLog to a sink, and the text the buffer makes of its values. The capture
 * object collects what reaches the sink in its entries. The logger is shared by the whole process,
 * so the test that changes the level sets it back.
 */
#include "TestLogCapture.hxx"

#include <Base_Logger.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace orbel;

TEST(Base_LoggerTest, DefaultThresholdAcceptsWarningsAndAbove)
{
    const Base_Logger& logger = Base_Logger::GlobalInstance();
    EXPECT_FALSE(logger.CanAccept(Base_Logger::Info));
    EXPECT_TRUE(logger.CanAccept(Base_Logger::Warning));
    EXPECT_TRUE(logger.CanAccept(Base_Logger::Error));

    // logger refers to this same object, so the new level shows through it at once.
    Base_Logger::GlobalInstance().SetLevel(Base_Logger::Fatal);
    EXPECT_FALSE(logger.CanAccept(Base_Logger::Error));
    Base_Logger::GlobalInstance().SetLevel(Base_Logger::Warning);
}

TEST(Base_LoggerTest, MessageReachesTheSinkExactlyAsBuilt)
{
    const TestLogCapture capture;
    Base_LoggerMessageBuffer message;
    const size_t size = 1234;
    // The name goes in as UTF-16 and has to come out as the same UTF-8 bytes, C3 BC for its last
    // letter.
    message << "Failed to create file " << Base_UTF16String("out/d\xC3\xBC.bin") << " with size: " << size;
    {
        // The location's texts may die before the sink reads them.
        const std::string file = "Writer.cxx";
        Base_Logger::GlobalInstance().ForcedLog(Base_Logger::Error, Base_LoggerMessageConverter::ToString(message),
                                                Base_LoggerLocationInfo(file.c_str(), "Format", 42));
    }
    // Forced: the level is not looked at.
    Base_Logger::GlobalInstance().ForcedLog(Base_Logger::Trace, Base_UTF16String("quiet"),
                                            Base_LoggerLocationInfo(nullptr, nullptr, 0));

    ASSERT_EQ(capture.entries.size(), 2u);
    const TestLogCapture::Entry& entry = capture.entries[0];
    // The sink gets the level as a number, 4 for Error.
    EXPECT_EQ(entry.level, 4);
    EXPECT_EQ(entry.message, "Failed to create file out/d\xC3\xBC.bin with size: 1234");
    EXPECT_EQ(entry.file, "Writer.cxx");
    EXPECT_EQ(entry.function, "Format");
    EXPECT_EQ(entry.line, 42);
    EXPECT_EQ(capture.entries[1].message, "quiet");
    // The null file pointer of the second call arrives as empty text.
    EXPECT_EQ(capture.entries[1].file, "");
}

TEST(Base_LoggerTest, BufferWritesIntegersInDecimalAndWideText)
{
    Base_LoggerMessageBuffer message;
    // An int8_t is a character to standard streams but has to come out as a number here. The
    // smallest 64-bit value is written as a subtraction because its positive literal does not fit
    // long long. The null pointer at the end adds nothing.
    message << int8_t(-8) << " " << short(-16) << " " << 0u << " " << -9223372036854775807LL - 1 << " "
            << 18446744073709551615ULL << " " << L"w\u00FC" << static_cast<const char*>(nullptr);
    EXPECT_EQ(std::string(Base_LoggerMessageConverter::ToString(message).ToUTF8().Data()),
              "-8 -16 0 -9223372036854775808 18446744073709551615 w\xC3\xBC");
}
