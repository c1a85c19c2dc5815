#ifndef ORBEL_BASE_LOGGERLOCATIONINFO_HXX
#define ORBEL_BASE_LOGGERLOCATIONINFO_HXX

#include <string>

namespace orbel {

// Where a log message was made. The texts are copied, so the location can
// outlive the strings it was built from.
class Base_LoggerLocationInfo
{
public:
    // Null texts are taken as empty.
    Base_LoggerLocationInfo(const char* file, const char* function, int line);

    const std::string& File() const noexcept;
    const std::string& Function() const noexcept;
    int Line() const noexcept;

private:
    std::string myFile;
    std::string myFunction;
    int myLine;
};

}

#endif
