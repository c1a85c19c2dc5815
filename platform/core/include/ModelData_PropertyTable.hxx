#ifndef ORBEL_MODELDATA_PROPERTYTABLE_HXX
#define ORBEL_MODELDATA_PROPERTYTABLE_HXX

#include "ModelData_BaseObject.hxx"
#include "ModelData_Box.hxx"
#include "ModelData_Point.hxx"

#include <cstdint>

namespace orbel {

namespace internal {
class ModelData_PropertyTableImpl;
}

// Named typed values in insertion order; a name may occur more than once.
// The default constructor makes a new empty table.
class ModelData_PropertyTable : public ModelData_BaseObject
{
public:
    // Seconds since 1970-01-01 00:00:00 UTC.
    struct TimeType
    {
        int64_t seconds;
    };

    // One call per property, in insertion order.
    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        virtual void operator()(const Base_UTF16String& name, const ModelData_Box& value) = 0;
        virtual void operator()(const Base_UTF16String& name, const ModelData_Point& value) = 0;
        virtual void operator()(const Base_UTF16String& name, const Base_UTF16String& value) = 0;
        virtual void operator()(const Base_UTF16String& name, TimeType value) = 0;
        virtual void operator()(const Base_UTF16String& name, double value) = 0;
        virtual void operator()(const Base_UTF16String& name, float value) = 0;
        virtual void operator()(const Base_UTF16String& name, long long value) = 0;
        virtual void operator()(const Base_UTF16String& name, int value) = 0;
    };

    ModelData_PropertyTable();

    bool IsEmpty() const;

    bool Add(const Base_UTF16String& name, const Base_UTF16String& value);
    bool Add(const Base_UTF16String& name, int value);
    bool Add(const Base_UTF16String& name, long long value);
    bool Add(const Base_UTF16String& name, float value);
    bool Add(const Base_UTF16String& name, double value);
    bool Add(const Base_UTF16String& name, TimeType value);
    bool Add(const Base_UTF16String& name, const ModelData_Point& value);
    bool Add(const Base_UTF16String& name, const ModelData_Box& value);

    void Accept(Visitor& visitor) const;

    static Base_TypeId GetTypeId();
    static ModelData_PropertyTable Cast(const ModelData_BaseObject& object);

private:
    explicit ModelData_PropertyTable(internal::ModelData_PropertyTableImpl* impl) noexcept;
    internal::ModelData_PropertyTableImpl* TableImpl() const;
};

static_assert(sizeof(ModelData_PropertyTable::TimeType) == 8, "a time is 8 bytes");

}

#endif
