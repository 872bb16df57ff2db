#pragma once

#include "platform/reflect/type_info.h"

namespace engine {

/// Handlers bound in content, as a button has them: `Object.Method`, `Object.Method(argument, ...)`, or a list of
/// those. The method is one that a component of the object describes, or `SetActive`; `.Method` is on the object
/// itself.
class Calls {
public:
    /// `value` goes to each method for which content gives no arguments.
    void Invoke(const Node& value = {}) const;
    bool IsEmpty() const { return calls.empty(); }

    void Read(const Node& node, Reader& reader);
    void Redirect(const CopyMap& map);

private:
    struct Call {
        Ref<Object> target;
        std::string method;
        std::vector<Node> arguments;
    };

    void ReadCall(const Node& node, Reader& reader);

    std::vector<Call> calls;
};

}  // namespace engine
