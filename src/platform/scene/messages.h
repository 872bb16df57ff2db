#pragma once

#include <string>

namespace engine {

/// How a library outside the engine calls back into a scene: by the name of an object, the name of a method, and one
/// text. The method is one that a component of the object describes.
class Messages {
public:
    /// Safe on any thread. At the start of the next frame, on the main thread, every component of the first active
    /// object of that name that describes the method is called with the text. No such object or method: nothing.
    static void Send(std::string objectName, std::string methodName, std::string text);
};

}  // namespace engine
