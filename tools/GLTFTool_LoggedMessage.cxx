/*
 * Keeps the global logger's newest message in a mutex-guarded string, each one replacing the last;
 * the sink captures this object, so the destructor takes it out before the members go.
 */
#include "GLTFTool_LoggedMessage.hxx"

#include <Base_Logger.hxx>

using namespace orbel;

GLTFTool_LoggedMessage::GLTFTool_LoggedMessage()
{
    Base_Logger::GlobalInstance().SetSink([this](int, const Base_UTF16String& message, const Base_LoggerLocationInfo&) {
        const std::lock_guard<std::mutex> guard(myLock);
        myMessage = message.ToUTF8().Data();
    });
}

GLTFTool_LoggedMessage::~GLTFTool_LoggedMessage()
{
    Base_Logger::GlobalInstance().SetSink(nullptr);
}

std::string GLTFTool_LoggedMessage::Message() const
{
    const std::lock_guard<std::mutex> guard(myLock);
    return myMessage;
}
