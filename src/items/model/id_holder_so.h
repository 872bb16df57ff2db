#pragma once

#include "platform/engine.h"

namespace rozized {

/// An asset that saved data names by a short id. Assets with the same id are equal.
class IdHolderSO : public engine::Asset {
public:
    static constexpr int ID_LENGTH = 6;

    static void Describe(engine::Type<IdHolderSO>& type);
    /// Compares by id; two absent assets are the same.
    static bool Same(const IdHolderSO* a, const IdHolderSO* b) { return a && b ? *a == *b : a == b; }
    /// Logs each id that several of the assets share.
    static void ReportDuplicateIds(const std::vector<const IdHolderSO*>& assets);

    const std::string& Id() const { return id; }
    /// Unlike ==, this also asks for the same class.
    bool Equals(const IdHolderSO* other) const { return other && typeid(*other) == typeid(*this) && *other == *this; }
    std::size_t GetHashCode() const { return std::hash<std::string>()(id); }
    bool operator==(const IdHolderSO& other) const { return id == other.id; }
    auto operator<=>(const IdHolderSO& other) const { return id <=> other.id; }

private:
    std::string id;
};

/// A catalogue of assets that are found by id.
template <class T>
class IdHoldersContainerSO : public engine::Asset {
public:
    static void Describe(engine::Type<IdHoldersContainerSO>& type) {
        type.Field("items", &IdHoldersContainerSO::items);
        type.Field("folder", &IdHoldersContainerSO::folder);
    }

    const std::vector<engine::Ref<T>>& Items() const { return items; }
    T* GetItemByID(std::string_view id) const {
        for (T* item : items) {
            if (item && item->Id() == id) return item;
        }
        return nullptr;
    }
    void ValidateItemsIds() const { IdHolderSO::ReportDuplicateIds({items.begin(), items.end()}); }

protected:
    void OnLoad() override {
        if (folder.empty()) return;
        for (T* item : engine::Assets::All<T>(folder)) items.emplace_back(item);
    }
    void OnValidate(engine::Problems&) override { ValidateItemsIds(); }

private:
    std::vector<engine::Ref<T>> items;
    /// Of content/; all that it has of this class are added.
    std::string folder;
};

}  // namespace rozized
