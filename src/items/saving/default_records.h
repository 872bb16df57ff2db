#pragma once

#include "platform/engine.h"

/// Turns the lists of content/defaults (docs/saving.md) into the default records that the game asks for by path.
namespace rozized::DefaultRecords {

/// JSON texts by their path below "CustomData".
using Texts = engine::OrderedMap<std::string, std::string>;

/// The records whose path starts with the same folder as this one.
Texts Beside(std::string_view path);

}  // namespace rozized::DefaultRecords
