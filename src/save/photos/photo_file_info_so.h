#pragma once

#include "platform/engine.h"

namespace rozized {

/// The names are those of the folders.
enum class DirectoryName { None, Other, ZozUdiZivide, DidiZazode, ZarazivOzev };

/// One place that photos come from. Its latest shot is `FileName`; numbered copies of it take turns.
class PhotoFileInfoSO : public engine::Asset {
public:
    static void Describe(engine::Type<PhotoFileInfoSO>& type);

    /// The number of the next copy.
    int GetCurrentIndex() const;
    void UpdateIndex() const;

    std::string FileName;
    DirectoryName SubDirectoryName = DirectoryName::None;
    int MaxDifferentPhotoAmount = 1;
};

}  // namespace rozized
