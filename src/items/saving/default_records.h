#pragma once

#include "platform/core/answered.h"
#include "save/store/data_manager.h"

/// Turns the lists of content/defaults (docs/saving.md) into the default records that the game asks for by path.
namespace rozized::DefaultRecords {

/// JSON texts by their path below "CustomData".
using Texts = IDefaultRecords::Texts;

/// The records whose path starts with the same folder as this one.
Texts Beside(std::string_view path);

/// Tells the check of the lists which avatars come with the game. The dress-up catalogue answers.
class IPresetAvatars : public engine::Answered<const IPresetAvatars> {
public:
    virtual ~IPresetAvatars() = default;
    virtual bool Has(std::string_view avatarID) const = 0;

    /// Null while none answers, and then the lists' avatars go unchecked.
    using Answered::Current;
};

}  // namespace rozized::DefaultRecords
