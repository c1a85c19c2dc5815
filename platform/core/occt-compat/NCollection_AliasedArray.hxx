/*
 * Stores elements as raw bytes and hands them out through typed accessors that check the type's
 * size against the stride. An array either owns its block, when it allocated it, or only points at
 * it; myDeletable records which, and the destructor and Move free memory by that flag alone.
 * Ownership can pass to another array but is never duplicated, as copying is deleted.
 */
#ifndef ORBEL_OCCT_COMPAT_NCOLLECTION_ALIASEDARRAY_HXX
#define ORBEL_OCCT_COMPAT_NCOLLECTION_ALIASEDARRAY_HXX

// The distribution's OCCT 7.6 development package leaves out this header,
// which the triangulation headers include. This stand-in gives the array
// the layout and memory handling of the one the installed libraries were
// built with (data pointer, element size, element count, ownership flag),
// so objects made by the libraries read correctly here. Only what those
// headers use is declared.

#include <Standard.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <Standard_TypeDef.hxx>
#include <Standard_TypeMismatch.hxx>

#include <cstddef>

// Elements of a size fixed at run time, indexed from 0, in memory aligned
// to MyAlignSize bytes.
template <int MyAlignSize = 16>
class NCollection_AliasedArray
{
public:
    DEFINE_STANDARD_ALLOC

    explicit NCollection_AliasedArray(Standard_Integer theStride)
        : myData(NULL)
        , myStride(theStride)
        , mySize(0)
        , myDeletable(Standard_False)
    {
        // An array made from a stride alone is empty, with a null pointer and no ownership, and
        // can receive a block later through Move.
        if (theStride <= 0) {
            throw Standard_RangeError("NCollection_AliasedArray, stride should be positive");
        }
    }

    NCollection_AliasedArray(Standard_Integer theStride, Standard_Integer theLength)
        : myData(NULL)
        , myStride(theStride)
        , mySize(theLength)
        , myDeletable(Standard_True)
    {
        if (theLength <= 0 || theStride <= 0) {
            throw Standard_RangeError("NCollection_AliasedArray, stride and length should be positive");
        }
        // SizeBytes relies on the stride and length already set by the initialiser list: stride 12
        // and length 100 ask for 1200 bytes. No element constructor runs on the block.
        myData = static_cast<Standard_Byte*>(Standard::AllocateAligned(SizeBytes(), MyAlignSize));
        if (myData == NULL) {
            throw Standard_OutOfMemory("NCollection_AliasedArray, allocation failed");
        }
    }

    // Wraps values owned elsewhere without copying them.
    template <typename Type_t>
    NCollection_AliasedArray(const Type_t& theBegin, Standard_Integer theLength)
        : myData((Standard_Byte*)&theBegin)
        , myStride(static_cast<Standard_Integer>(sizeof(Type_t)))
        , mySize(theLength)
        , myDeletable(Standard_False)
    {
        // theBegin must be the first of theLength adjacent elements, and they must outlive this
        // array, whose destructor leaves them alone.
        if (theLength <= 0) {
            throw Standard_RangeError("NCollection_AliasedArray, length should be positive");
        }
    }

    NCollection_AliasedArray(NCollection_AliasedArray&& theOther)
        : myData(theOther.myData)
        , myStride(theOther.myStride)
        , mySize(theOther.mySize)
        , myDeletable(theOther.myDeletable)
    {
        // Only one array may free the block. The source keeps its pointer and size, so it becomes
        // a view that is valid only as long as the new owner's block.
        theOther.myDeletable = Standard_False;
    }

    NCollection_AliasedArray(const NCollection_AliasedArray&) = delete;
    NCollection_AliasedArray& operator=(const NCollection_AliasedArray&) = delete;

    ~NCollection_AliasedArray()
    {
        if (myDeletable) {
            Standard::FreeAligned(myData);
        }
    }

    Standard_Integer Stride() const { return myStride; }
    Standard_Integer Size() const { return mySize; }
    Standard_Integer Length() const { return mySize; }
    Standard_Boolean IsEmpty() const { return mySize == 0; }
    // Both factors are widened before multiplying, so a large array does not overflow the 32-bit
    // integer type.
    Standard_Size SizeBytes() const { return size_t(myStride) * size_t(mySize); }

    NCollection_AliasedArray& Move(NCollection_AliasedArray& theOther)
    {
        // Moving an array onto itself must do nothing, because the block would otherwise be freed
        // and then kept as the data.
        if (&theOther != this) {
            if (myDeletable) {
                Standard::FreeAligned(myData);
            }
            myData = theOther.myData;
            myStride = theOther.myStride;
            mySize = theOther.mySize;
            myDeletable = theOther.myDeletable;
            theOther.myDeletable = Standard_False;
        }
        return *this;
    }

    template <typename Type_t>
    const Type_t& Value(Standard_Integer theIndex) const
    {
        // Only sizes are compared: with stride 12 a struct of three floats passes and one of three
        // doubles, 24 bytes, raises. A different type of equal size goes unnoticed. The Raise_if
        // macros compile to nothing when No_Exception is defined.
        Standard_TypeMismatch_Raise_if(size_t(myStride) != sizeof(Type_t),
                                       "NCollection_AliasedArray::Value(), wrong type");
        return *reinterpret_cast<const Type_t*>(element(theIndex));
    }

    template <typename Type_t>
    Type_t& ChangeValue(Standard_Integer theIndex)
    {
        Standard_TypeMismatch_Raise_if(size_t(myStride) != sizeof(Type_t),
                                       "NCollection_AliasedArray::ChangeValue(), wrong type");
        return *reinterpret_cast<Type_t*>(const_cast<Standard_Byte*>(element(theIndex)));
    }

protected:
    // Adding a field or a virtual function, or changing this order, would shift the offsets that
    // the installed libraries use.
    Standard_Byte* myData;
    Standard_Integer myStride;
    Standard_Integer mySize;
    Standard_Boolean myDeletable;

private:
    const Standard_Byte* element(Standard_Integer theIndex) const
    {
        Standard_OutOfRange_Raise_if(theIndex < 0 || theIndex >= mySize,
                                     "NCollection_AliasedArray, index out of range");
        // Index 3 with stride 24 starts at byte 72.
        return myData + size_t(myStride) * size_t(theIndex);
    }
};

#endif
