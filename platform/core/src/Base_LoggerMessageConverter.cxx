/*
 * Returns the collected text as a copy that outlives the buffer.
 */
#include "Base_LoggerMessageConverter.hxx"

namespace orbel {

Base_UTF16String Base_LoggerMessageConverter::ToString(const Base_LoggerMessageBuffer& buffer)
{
    return buffer.Text();
}

}
