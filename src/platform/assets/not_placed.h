#pragma once

#include <string>

namespace engine {

/// Notes why no scene or template places a registered component class, so that the list of unused classes can tell
/// the classes meant to stay so (made by code, bases, debugging aids) from those that content has left out.
bool MarkNotPlaced(const char* className, const char* why);
/// Empty for a class that is not marked.
std::string NotPlacedBecause(const std::string& className);

}  // namespace engine

/// One line in the class's .cpp, beside its ENGINE_REGISTER.
#define ENGINE_NOT_PLACED(Class, why) \
    [[maybe_unused]] static const bool notPlaced##Class = ::engine::MarkNotPlaced(#Class, why)
