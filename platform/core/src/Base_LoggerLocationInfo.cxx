/*
 * Keeps its own copies of the file and function names, with null turned into an empty string
 * because std::string cannot be built from null.
 */
#include "Base_LoggerLocationInfo.hxx"

namespace orbel {

Base_LoggerLocationInfo::Base_LoggerLocationInfo(const char* file, const char* function, int line)
    : myFile(file ? file : "")
    , myFunction(function ? function : "")
    , myLine(line)
{ }

const std::string& Base_LoggerLocationInfo::File() const noexcept
{
    return myFile;
}

const std::string& Base_LoggerLocationInfo::Function() const noexcept
{
    return myFunction;
}

int Base_LoggerLocationInfo::Line() const noexcept
{
    return myLine;
}

}
