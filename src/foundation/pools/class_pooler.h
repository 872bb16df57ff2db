#pragma once

#include <deque>

#include "platform/engine.h"

namespace rozized {

/// Owns plain objects and hands them out again, the longest free first, in the state in which they came back.
template <class T>
class ClassPooler {
public:
    T& GetClass() {
        if (notUsedClasses.empty()) notUsedClasses.push_back(&all.emplace_back());
        usedClasses.push_back(notUsedClasses.front());
        notUsedClasses.pop_front();
        return *usedClasses.back();
    }

    void MakeClassFree(T& object) {
        if (std::erase(usedClasses, &object) > 0) {
            notUsedClasses.push_back(&object);
        } else {
            engine::LogInfo("Cannot make the class free because the used classes list does not contain this class: " +
                            engine::detail::ShortName(typeid(T)));
        }
    }

    void MakeAllObjectsFree() {
        notUsedClasses.insert(notUsedClasses.end(), usedClasses.begin(), usedClasses.end());
        usedClasses.clear();
    }

    const std::vector<T*>& UsedClasses() const { return usedClasses; }

private:
    std::deque<T> all;
    std::deque<T*> notUsedClasses;
    std::vector<T*> usedClasses;
};

/// Lets factories of different types share one list.
class BaseClassFactory {
public:
    virtual ~BaseClassFactory() = default;
};

template <class T>
class ClassFactory : public BaseClassFactory {
public:
    T& GetProduct() { return pooler.GetClass(); }
    void MakeClassFree(T& object) { pooler.MakeClassFree(object); }

private:
    ClassPooler<T> pooler;
};

}  // namespace rozized
