#ifndef ORBEL_BASE_LOGGERMESSAGECONVERTER_HXX
#define ORBEL_BASE_LOGGERMESSAGECONVERTER_HXX

#include "Base_LoggerMessageBuffer.hxx"
#include "Base_UTF16String.hxx"

namespace orbel {

class Base_LoggerMessageConverter
{
public:
    // The text exactly as the buffer built it.
    static Base_UTF16String ToString(const Base_LoggerMessageBuffer& buffer);
};

}

#endif
