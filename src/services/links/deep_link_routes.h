#pragma once

#include <unordered_map>

#include "platform/engine.h"

namespace rozized {

/// The decoded parameters of a link.
class DeepLinkQuery {
public:
    /// Null when the query names a parameter twice.
    static std::optional<DeepLinkQuery> Parse(const std::string& query);

    /// As a text, a number, True or False, an enumeration's name or number, or a list of those parted by ';'. A
    /// parameter that is missing, or does not convert (which is logged), gives T's empty value.
    template <class T>
    T Get(const std::string& name) const {
        return Find<T>(name).value_or(T{});
    }
    /// The same, but null for a parameter that is missing or does not convert.
    template <class T>
    std::optional<T> Find(const std::string& name) const {
        const auto text = values.find(name);
        if (text == values.end()) return std::nullopt;
        std::optional<T> value = Convert<T>(text->second);
        if (!value) LogBadValue(name, typeid(T));
        return value;
    }
    bool Has(const std::string& name) const { return values.contains(name); }

private:
    template <class T>
    static std::optional<T> Convert(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            const std::string word = engine::ToLower(engine::Trim(text));
            return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
        } else if constexpr (std::is_same_v<T, int>) {
            return engine::ParseInt(text);
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::ParseDouble(text);
        } else if constexpr (std::is_enum_v<T>) {
            const std::optional<int> number = engine::ParseInt(text);
            return number ? static_cast<T>(*number) : engine::ParseEnum<T>(text);
        } else {
            T list;
            for (const std::string& piece : engine::Split(text, ';')) {
                const auto element = Convert<typename T::value_type>(piece);
                if (!element) return std::nullopt;
                list.push_back(*element);
            }
            return list;
        }
    }
    void LogBadValue(const std::string& name, const std::type_info& type) const;

    /// Hashed, since a link from outside may name very many.
    std::unordered_map<std::string, std::string> values;
};

/// What a controller answers to: the links scheme://authority/route?query.
struct DeepLinkRoutes {
    std::string scheme = "enginedl";
    std::string authority;
    engine::OrderedMap<std::string, std::function<void(const DeepLinkQuery&)>> routes;
};

class IDeepLinkController {
public:
    virtual ~IDeepLinkController() = default;
    /// Asked once. The routes are called only while the controller lives.
    virtual DeepLinkRoutes Routes() = 0;
};

}  // namespace rozized
