#include "GLTFModelWG_PropertyTableConverter.hxx"

#include <ctime>

namespace orbel {
namespace internal {

namespace {

const char EmptyObject[] = "{}";
const char TimeFormat[] = "%Y-%m-%d %H:%M:%S";
// Room for the 19 characters of the time format and the terminating zero.
const size_t TimeTextSize = 20;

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

// The writing machine's local time; times the calendar cannot hold keep their
// count of seconds.
std::string TimeText(ModelData_PropertyTable::TimeType value)
{
    const std::time_t seconds = static_cast<std::time_t>(value.seconds);
    std::tm local{};
    char text[TimeTextSize] = {};
    if (localtime_r(&seconds, &local) != nullptr && std::strftime(text, sizeof text, TimeFormat, &local) != 0) {
        return text;
    }
    return std::to_string(value.seconds);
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
