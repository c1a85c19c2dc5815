#include "GLTFModelWG_PropertyTableConverter.hxx"

#include <ctime>

namespace orbel {
namespace internal {

namespace {

const char EmptyObject[] = "{}";
// Years are padded to four digits, so that every time text has the same 19
// characters.
const size_t YearDigits = 4;
const int FirstWrittenYear = 0;
const int LastWrittenYear = 9999;
// The year that std::tm counts its years from.
const int TmBaseYear = 1900;
// What follows the year.
const char DateAndTimeFormat[] = "-%m-%d %H:%M:%S";
// Room for the 15 characters of that format and the terminating zero.
const size_t DateAndTimeTextSize = 16;

std::string Utf8(const Base_UTF16String& text)
{
    return text.ToUTF8().Data();
}

// A property name as one JSON Pointer reference token: "~" and "/" escaped.
std::string PointerToken(const std::string& name)
{
    std::string token;
    token.reserve(name.size());
    for (const char c : name) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token += c;
        }
    }
    return token;
}

// The writing machine's local time; times the calendar cannot hold, or whose
// year has more than four digits or lies before year 0, keep their count of
// seconds.
std::string TimeText(ModelData_PropertyTable::TimeType value)
{
    const std::time_t seconds = static_cast<std::time_t>(value.seconds);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::to_string(value.seconds);
    }
    const long long year = static_cast<long long>(local.tm_year) + TmBaseYear;
    char dateAndTime[DateAndTimeTextSize] = {};
    if (year < FirstWrittenYear || year > LastWrittenYear ||
        std::strftime(dateAndTime, sizeof dateAndTime, DateAndTimeFormat, &local) == 0) {
        return std::to_string(value.seconds);
    }
    const std::string yearText = std::to_string(year);
    return std::string(YearDigits - yearText.size(), '0') + yearText + dateAndTime;
}

}

GLTFModelWG_PropertyTableConverter::GLTFModelWG_PropertyTableConverter()
    : myExtras(EmptyObject)
{ }

GLTFModelWG_PropertyTableConverter::~GLTFModelWG_PropertyTableConverter() = default;

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name, const ModelData_Box& value)
{
    const std::string prefix = "/" + PointerToken(Utf8(name));
    SetPoint(prefix + "/min/", value.MinCorner());
    SetPoint(prefix + "/max/", value.MaxCorner());
}

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name, const ModelData_Point& value)
{
    SetPoint("/" + PointerToken(Utf8(name)) + "/", value);
}

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name, const Base_UTF16String& value)
{
    myExtras.SetMember(Utf8(name).c_str(), Utf8(value).c_str());
}

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name,
                                                    ModelData_PropertyTable::TimeType value)
{
    myExtras.SetMember(Utf8(name).c_str(), TimeText(value).c_str());
}

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name, double value)
{
    myExtras.SetMember(Utf8(name).c_str(), value);
}

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name, float value)
{
    myExtras.SetMember(Utf8(name).c_str(), static_cast<double>(value));
}

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name, long long value)
{
    myExtras.SetMember(Utf8(name).c_str(), value);
}

void GLTFModelWG_PropertyTableConverter::operator()(const Base_UTF16String& name, int value)
{
    myExtras.SetMember(Utf8(name).c_str(), value);
}

void GLTFModelWG_PropertyTableConverter::ApplyProperties(Microsoft::glTF::glTFProperty& property) const
{
    if (myExtras.GetDocument().MemberCount() == 0) {
        return;
    }
    property.extras = myExtras.Serialize();
}

void GLTFModelWG_PropertyTableConverter::SetPoint(const std::string& pointerPrefix, const ModelData_Point& point)
{
    myExtras.SetPointerValue((pointerPrefix + "0").c_str(), point.X());
    myExtras.SetPointerValue((pointerPrefix + "1").c_str(), point.Y());
    myExtras.SetPointerValue((pointerPrefix + "2").c_str(), point.Z());
}

}
}
