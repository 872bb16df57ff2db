#pragma once

#include "platform/core/object.h"

namespace engine {

/// The base of an interface that a lower folder asks and a higher one answers: `class IFoo : public Answered<IFoo>`.
/// The one that answers calls `Answer(*this)`, and until another does the callers reach it by `IFoo::Current()`: a
/// `Ref` that tests false once the one that answered is destroyed, and whose `->` then throws.
///
/// An interface that a plain object answers, one made once that lasts the whole run, is named const:
/// `class IFoo : public Answered<const IFoo>`. Its `Current()` is a pointer, null while none answers.
template <class I>
class Answered {
public:
    static Ref<I> Current() { return current; }

protected:
    static void Answer(I& answerer) { current = &answerer; }

private:
    static inline Ref<I> current;
};

template <class I>
class Answered<const I> {
public:
    static const I* Current() { return current; }

protected:
    static void Answer(const I& answerer) { current = &answerer; }

private:
    static inline const I* current = nullptr;
};

}  // namespace engine
