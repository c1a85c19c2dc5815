#pragma once

#include <gltfkit/GLTFException.hxx>
#include <gltfkit/IdIndex.hxx>

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Microsoft { namespace glTF {

// What Append does with an element whose id is empty.
enum class AppendIdPolicy
{
    ThrowOnEmpty,
    GenerateOnEmpty // the decimal text of the position it takes, or the next free number
};

// Elements in append order, found by id through a hash index. A stored element keeps
// its address while it stays in the container, and is read-only: to change one,
// remove it and append the changed copy.
template <class T>
class IndexedContainer
{
public:
    using value_type = std::remove_const_t<T>;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = IndexedContainer::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return **m_position; }
        pointer operator->() const { return m_position->get(); }
        const_iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++m_position;
            return old;
        }
        bool operator==(const const_iterator& other) const { return m_position == other.m_position; }
        bool operator!=(const const_iterator& other) const { return m_position != other.m_position; }

    private:
        friend class IndexedContainer;
        using Position = typename std::vector<std::unique_ptr<value_type>>::const_iterator;
        explicit const_iterator(Position position) : m_position(position) { }
        Position m_position;
    };

    IndexedContainer() = default;
    IndexedContainer(const IndexedContainer& other);
    IndexedContainer(IndexedContainer&& other) noexcept;
    IndexedContainer& operator=(const IndexedContainer& other);
    IndexedContainer& operator=(IndexedContainer&& other) noexcept;

    // Stores the element at the end and returns it. A non-empty id already present
    // throws and changes nothing.
    const value_type& Append(value_type&& element, AppendIdPolicy policy = AppendIdPolicy::ThrowOnEmpty);

    const value_type& Get(const std::string& id) const { return *m_elements[GetIndex(id)]; }
    const value_type& Get(size_t index) const;
    size_t GetIndex(const std::string& id) const;
    bool Has(const std::string& id) const { return Find(id) != IdIndex::NotFound; }

    // The later elements move down one position and keep their ids.
    void Remove(const std::string& id);

    size_t Size() const { return m_elements.size(); }
    // Room for `count` elements, so appending that many allocates no more index space.
    void Reserve(size_t count);
    const value_type& Front() const;
    const value_type& Back() const;
    void Clear();

    const_iterator begin() const { return const_iterator(m_elements.begin()); }
    const_iterator end() const { return const_iterator(m_elements.end()); }
    const IndexedContainer& Elements() const { return *this; }

private:
    size_t Find(const std::string& id) const;
    std::string FreeId() const;
    void Reindex();
    void Swap(IndexedContainer& other) noexcept;

    std::vector<std::unique_ptr<value_type>> m_elements;
    IdIndex m_index; // refers to the stored elements' ids
};

template <class T>
IndexedContainer<T>::IndexedContainer(const IndexedContainer& other)
{
    m_elements.reserve(other.m_elements.size());
    for (const auto& element : other.m_elements)
    {
        m_elements.push_back(std::make_unique<value_type>(*element));
    }
    Reindex();
}

template <class T>
IndexedContainer<T>::IndexedContainer(IndexedContainer&& other) noexcept
{
    Swap(other);
}

template <class T>
IndexedContainer<T>& IndexedContainer<T>::operator=(const IndexedContainer& other)
{
    IndexedContainer copy(other);
    Swap(copy);
    return *this;
}

template <class T>
IndexedContainer<T>& IndexedContainer<T>::operator=(IndexedContainer&& other) noexcept
{
    IndexedContainer moved(std::move(other));
    Swap(moved);
    return *this;
}

template <class T>
const typename IndexedContainer<T>::value_type& IndexedContainer<T>::Append(value_type&& element, AppendIdPolicy policy)
{
    if (element.id.empty())
    {
        if (policy == AppendIdPolicy::ThrowOnEmpty)
        {
            throw GLTFException("Invalid key - cannot be empty");
        }
        element.id = FreeId();
    }
    else if (Has(element.id))
    {
        throw GLTFException("key " + element.id + " already exists in IndexedContainer");
    }
    // After this reservation the insertion cannot fail, so the element joins both or neither.
    m_index.Reserve(m_elements.size() + 1);
    m_elements.push_back(std::make_unique<value_type>(std::move(element)));
    m_index.Insert(m_elements.back()->id, m_elements.size() - 1);
    return *m_elements.back();
}

template <class T>
const typename IndexedContainer<T>::value_type& IndexedContainer<T>::Get(size_t index) const
{
    if (index >= m_elements.size())
    {
        throw GLTFException("index " + std::to_string(index) + " not in container");
    }
    return *m_elements[index];
}

template <class T>
size_t IndexedContainer<T>::GetIndex(const std::string& id) const
{
    if (id.empty())
    {
        throw GLTFException("Invalid key - cannot be empty");
    }
    const size_t index = Find(id);
    if (index == IdIndex::NotFound)
    {
        throw GLTFException("key " + id + " not in container");
    }
    return index;
}

template <class T>
void IndexedContainer<T>::Remove(const std::string& id)
{
    const size_t index = GetIndex(id);
    m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(index));
    Reindex();
}

template <class T>
const typename IndexedContainer<T>::value_type& IndexedContainer<T>::Front() const
{
    if (m_elements.empty())
    {
        throw GLTFException("Front of an empty container");
    }
    return *m_elements.front();
}

template <class T>
const typename IndexedContainer<T>::value_type& IndexedContainer<T>::Back() const
{
    if (m_elements.empty())
    {
        throw GLTFException("Back of an empty container");
    }
    return *m_elements.back();
}

template <class T>
void IndexedContainer<T>::Reserve(size_t count)
{
    m_elements.reserve(count);
    m_index.Reserve(count);
}

template <class T>
void IndexedContainer<T>::Clear()
{
    m_elements.clear();
    m_index.Clear();
}

// The position of the id, or IdIndex::NotFound. An id that is the decimal text of
// its own position is found there without hashing.
template <class T>
size_t IndexedContainer<T>::Find(const std::string& id) const
{
    const size_t position = IdIndex::DecimalValue(id, m_elements.size());
    if (position != IdIndex::NotFound && m_elements[position]->id == id)
    {
        return position;
    }
    return m_index.Find(id);
}

template <class T>
std::string IndexedContainer<T>::FreeId() const
{
    for (size_t number = m_elements.size();; ++number)
    {
        std::string id = std::to_string(number);
        if (!Has(id))
        {
            return id;
        }
    }
}

// Positions after a removal, or keys after a deep copy.
template <class T>
void IndexedContainer<T>::Reindex()
{
    m_index.Clear();
    m_index.Reserve(m_elements.size());
    for (size_t position = 0; position < m_elements.size(); ++position)
    {
        m_index.Insert(m_elements[position]->id, position);
    }
}

template <class T>
void IndexedContainer<T>::Swap(IndexedContainer& other) noexcept
{
    m_elements.swap(other.m_elements);
    std::swap(m_index, other.m_index);
}

}} // namespace Microsoft::glTF
