#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order of insertion. Look-up is linear.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    template <class Key>
    const V* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Key>
    V* Find(const Key& key) {
        return const_cast<V*>(std::as_const(*this).Find(key));
    }
    template <class Key>
    bool Contains(const Key& key) const {
        return Find(key) != nullptr;
    }
    /// Throws when the key is missing.
    template <class Key>
    const V& At(const Key& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }
    /// Adds the key at the end when it is missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return entries.emplace_back(key, V()).second;
    }
    /// Without looking: for a key that the caller knows to be missing, as when a long list is read.
    V& Append(K key, V value) { return entries.emplace_back(std::move(key), std::move(value)).second; }
    template <class Key>
    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace engine
