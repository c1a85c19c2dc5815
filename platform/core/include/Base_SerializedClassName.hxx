#ifndef ORBEL_BASE_SERIALIZEDCLASSNAME_HXX
#define ORBEL_BASE_SERIALIZEDCLASSNAME_HXX

namespace orbel {
namespace internal {

// The fixed class name saved before a parameter object. Each saved class
// specialises Text; the text must not depend on the compiler.
template <class T>
struct Base_SerializedClassName
{
    static const char* Text();
};

}
}

#endif
