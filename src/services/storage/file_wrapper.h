#pragma once

#include "platform/engine.h"

namespace rozized {

enum class FileTaskCode { NotCompleted, Success, FileNotFound, Error };

/// Whole text files, off the main thread. Operations on one path run in the order they were asked for; callbacks run
/// on the main thread, and within the call for an empty path.
class FileWrapper {
public:
    using OnFileSavedCallback = std::function<void(FileTaskCode)>;
    using OnFileReadCallback = std::function<void(FileTaskCode, const std::string& text)>;

    static void ReadFileAsync(const std::string& path, OnFileReadCallback callback);
    /// A failure leaves the former content.
    static void WriteFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback = {});
    static void AppendFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback = {});

    template <class T>
    static void Serialize(const std::string& path, const T& record, OnFileSavedCallback callback = {}) {
        WriteFileAsync(path, engine::ToJson(record), std::move(callback));
    }
    template <class T>
    static void Deserialize(const std::string& path, std::function<void(std::optional<T>)> callback) {
        ReadFileAsync(path, [callback](FileTaskCode, const std::string& text) { callback(engine::FromJson<T>(text)); });
    }
};

}  // namespace rozized
