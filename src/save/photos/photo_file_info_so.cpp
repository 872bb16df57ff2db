/*
 * Keeps a slot's copy counter in SavedData under its FileName, so slots with the same FileName
 * would share one.
 */
#include "save/photos/photo_file_info_so.h"

#include "services/storage/saved_data.h"

namespace rozized {

ENGINE_REGISTER(PhotoFileInfoSO);

void PhotoFileInfoSO::Describe(engine::Type<PhotoFileInfoSO>& type) {
    type.Field("FileName", &PhotoFileInfoSO::FileName).Required();
    type.Field("SubDirectoryName", &PhotoFileInfoSO::SubDirectoryName);
    type.Field("MaxDifferentPhotoAmount", &PhotoFileInfoSO::MaxDifferentPhotoAmount);
}

int PhotoFileInfoSO::GetCurrentIndex() const { return SavedData::GetInt(FileName); }

void PhotoFileInfoSO::UpdateIndex() const {
    const int next = GetCurrentIndex() + 1;
    // With MaxDifferentPhotoAmount 3 the index goes from 0 to 1, 2 and back to 0; with 1 it stays
    // 0.
    SavedData::SetInt(FileName, next < MaxDifferentPhotoAmount ? next : 0);
}

}  // namespace rozized
