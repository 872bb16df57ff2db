#pragma once

#include <ranges>

#include "platform/engine.h"

/// Picks and comparisons over lists. Where there is nothing to pick, the result is the element type's empty value.
namespace rozized::CollectionExtensions {

template <std::ranges::range List>
bool Contains(const List& list, const auto& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends those of the items that the list does not hold yet.
template <class T>
void AddDistinct(std::vector<T>& list, const std::ranges::range auto& items) {
    for (const auto& item : items) {
        if (!Contains(list, item)) list.emplace_back(item);
    }
}

template <class T>
T GetFirstItem(const std::vector<T>& list) {
    return list.empty() ? T() : list.front();
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomItemFromList(const List& list) {
    if (std::empty(list)) return {};
    return list[engine::Random::Index(std::size(list))];
}

/// Each distinct value that is not excluded is equally likely.
template <class T>
T GetRandomItemFromList(const std::vector<T>& list, const std::vector<T>& itemsToExclude) {
    std::vector<T> candidates;
    for (const T& item : list) {
        if (!Contains(itemsToExclude, item) && !Contains(candidates, item)) candidates.push_back(item);
    }
    return GetRandomItemFromList(candidates);
}

/// Gives the excluded item after all when the list holds nothing else.
template <class T>
T GetRandomItemFromList(const std::vector<T>& list, const std::type_identity_t<T>& itemToExclude) {
    const bool hasOthers = std::ranges::any_of(list, [&](const T& item) { return item != itemToExclude; });
    return hasOthers ? GetRandomItemFromList(list, std::vector<T>{itemToExclude}) : GetFirstItem(list);
}

/// Unlike GetRandomItemFromList, a value that occurs twice is twice as likely.
template <class T>
T GetRandomItemFromArray(std::vector<T> array, const std::type_identity_t<T>& itemToExclude) {
    std::erase(array, itemToExclude);
    return GetRandomItemFromList(array);
}

template <class K, class V>
std::pair<K, V> GetRandomItemFromDictionary(const engine::OrderedMap<K, V>& dictionary) {
    return GetRandomItemFromList(std::ranges::subrange(dictionary.begin(), dictionary.end()));
}

template <class K, class V>
std::pair<K, V> GetRandomItemFromDictionary(engine::OrderedMap<K, V> dictionary,
                                            const std::type_identity_t<K>& keyToExclude) {
    dictionary.Remove(keyToExclude);
    return GetRandomItemFromDictionary(dictionary);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count) {
        std::swap(list[engine::Random::Index(count)], list[count - 1]);
    }
}

template <class T>
std::vector<T> GetShuffledCopy(std::vector<T> list) {
    Shuffle(list);
    return list;
}

/// Keys that the dictionary does not hold are skipped.
template <class K, class T>
std::vector<T> AppendItemsFromDictionary(std::vector<T> destination,
                                         const engine::OrderedMap<K, std::vector<T>>& dictionary,
                                         const std::vector<K>& keys) {
    for (const K& key : keys) {
        if (const auto* items = dictionary.Find(key))
            destination.insert(destination.end(), items->begin(), items->end());
    }
    return destination;
}

/// Removes the references that are empty or whose target has been destroyed.
template <class T>
void RemoveEmptyValues(std::vector<T>& list, bool log = false, std::string_view listName = "") {
    const std::size_t removed = std::erase(list, nullptr);
    if (log && removed > 0) {
        engine::LogInfo(fmt::format("<color=yellow>{} list had {} null items.</color>", listName, removed));
    }
}

/// The first element that matches, or null.
template <std::ranges::range List, class Match>
auto* TryGetElement(List& list, Match match) {
    const auto found = std::ranges::find_if(list, match);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace rozized::CollectionExtensions
