#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/single_object.h"
#include "platform/reflect/node.h"

namespace engine {

/// The phone's library of the maker's own ads. It is called by the names of its operations, with their arguments in
/// order, and it answers later through Messages to the object and method names that it was given for each happening.
/// A desktop has no such library: this base class never connects, so nothing is ever loaded, shown or sent.
class AdsLibrary : public SingleObject<AdsLibrary> {
public:
    virtual ~AdsLibrary() = default;

    /// Whether the library is there to be called.
    virtual bool Connect() { return false; }
    /// The operation's answer, or null for one that has none. Only called once connected.
    virtual Node Call(const std::string& /*operation*/, const std::vector<Node>& /*arguments*/) { return {}; }
};

}  // namespace engine
