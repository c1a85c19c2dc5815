#ifndef ORBEL_GLTFTOOL_LOGGEDMESSAGE_HXX
#define ORBEL_GLTFTOOL_LOGGEDMESSAGE_HXX

#include <mutex>
#include <string>

// For as long as it lives, keeps the last message that the core logger
// receives instead of printing it, to say why a step failed.
class GLTFTool_LoggedMessage
{
public:
    GLTFTool_LoggedMessage();
    ~GLTFTool_LoggedMessage();
    GLTFTool_LoggedMessage(const GLTFTool_LoggedMessage&) = delete;
    GLTFTool_LoggedMessage& operator=(const GLTFTool_LoggedMessage&) = delete;

    // Empty when nothing was logged.
    std::string Message() const;

private:
    mutable std::mutex myLock;
    std::string myMessage;
};

#endif
