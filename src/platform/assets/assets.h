#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/type_info.h"

namespace engine {

/// Where OnValidate reports mistakes; each is logged as a content error with its file and line.
class Problems {
public:
    explicit Problems(Source source) : source(source) {}
    void Report(std::string_view message) const { ReportContentError(source, message); }

private:
    Source source;
};

/// Shared data with a name: a data asset of content/data, a sprite, a sound. Those that Assets loads last as long as
/// the process; one made at run time belongs to whoever made it.
class Asset : public Object {
public:
    const std::string& Name() const { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }
    std::string DebugName() const override { return assetName; }

    /// How a field of content refers to an asset of class T: by its name, or by its fields in place.
    template <class T>
    static T* ReadReference(const Node& node, Reader& reader);

protected:
    friend class Assets;
    /// Its fields have been read. An asset that it refers to in a cycle may still be unread.
    virtual void OnLoad() {}
    virtual void OnValidate(Problems&) {}

private:
    std::string assetName;
};

/// Loads assets by name, each once. A class that is not kept in content/data gives its own loader:
/// `static std::unique_ptr<T> LoadAsset(const std::string& name)`, null when there is no such asset.
class Assets {
public:
    /// Null when there is none of that name and class.
    template <class T>
    static T* Find(std::string_view name) {
        if constexpr (requires { T::LoadAsset(std::string()); }) {
            const auto load = [](const std::string& key) { return std::unique_ptr<Asset>(T::LoadAsset(key)); };
            return static_cast<T*>(FindWithLoader(name, typeid(T), load));
        } else {
            return dynamic_cast<T*>(FindData(name, TypeFilter::Of<T>()));
        }
    }
    /// Throws when there is none.
    template <class T>
    static T& Get(std::string_view name) {
        if (T* asset = Find<T>(name)) return *asset;
        ThrowUnknown(name, typeid(T));
    }
    /// The data assets of a class at or below a folder of content/, such as "data/recipes", in file order.
    template <class T>
    static std::vector<T*> All(std::string_view folder = "data") {
        std::vector<T*> matches;
        for (Asset* asset : AllData(folder)) {
            if (T* match = dynamic_cast<T*>(asset)) matches.push_back(match);
        }
        return matches;
    }

    /// A reference in content: a name, or a map of fields (with `class`, unless that is T) for an unnamed asset.
    template <class T>
    static T* Read(const Node& node, Reader& reader) {
        T* asset = node.IsMap() ? dynamic_cast<T*>(ReadUnnamed(node, typeid(T))) : Find<T>(node.Text());
        if (!asset) FailUnknown(node, reader, typeid(T));
        return asset;
    }

    /// A new asset with the described fields and the name of another.
    template <class T>
    static std::unique_ptr<T> Copy(const T& asset) {
        return std::unique_ptr<T>(static_cast<T*>(CopyAsset(asset).release()));
    }

private:
    using Loader = std::unique_ptr<Asset> (*)(const std::string&);
    static Asset* FindWithLoader(std::string_view name, const std::type_info& type, Loader load);
    static Asset* FindData(std::string_view name, TypeFilter filter);
    static std::vector<Asset*> AllData(std::string_view folder);
    static Asset* LoadData(const struct Document& document);
    static Asset* Build(const Node& node, const std::string& name, const TypeInfo* defaultType, Asset** slot);
    static Asset* ReadUnnamed(const Node& node, const std::type_info& type);
    static std::unique_ptr<Asset> CopyAsset(const Asset& asset);
    [[noreturn]] static void ThrowUnknown(std::string_view name, const std::type_info& type);
    static void FailUnknown(const Node& node, Reader& reader, const std::type_info& type);
};

template <class T>
T* Asset::ReadReference(const Node& node, Reader& reader) {
    return Assets::Read<T>(node, reader);
}

}  // namespace engine
