/*
 * Runs whole-file reads, writes and appends as background tasks keyed by their path. The public
 * methods wrap their work in a function, and Queue runs it and reports the outcome; a shared
 * FileData carries the code and text from the task to the callback.
 */
#include "services/storage/file_wrapper.h"

#include "platform/core/background.h"
#include "platform/storage/files.h"

namespace rozized {
namespace {

namespace files = engine::files;

struct FileData {
    FileTaskCode code = FileTaskCode::NotCompleted;
    std::string contents = {};
};

void Queue(const std::string& path, std::function<FileData()> operation, FileWrapper::OnFileReadCallback callback) {
    if (!callback) callback = [](FileTaskCode, const std::string&) {};
    if (path.empty()) return callback(FileTaskCode::FileNotFound, "");
    // Shared by the task that fills it and the completion that reads it, since both outlive this
    // call.
    const auto result = std::make_shared<FileData>();
    const auto run = [result, operation = std::move(operation)] {
        try {
            *result = operation();
        } catch (const files::Error& error) {
            engine::LogWarning(error.what());
            // The throw came before the assignment, so the contents are still empty.
            result->code = FileTaskCode::Error;
        }
    };
    engine::Background::Run(path, run,
                            [result, callback = std::move(callback)] { callback(result->code, result->contents); });
}

void QueueWrite(const std::string& path, std::function<void()> write, FileWrapper::OnFileSavedCallback callback) {
    const auto operation = [write = std::move(write)] {
        // A failed write leaves by its exception, which Queue turns into Error, so Success means
        // that write returned.
        write();
        return FileData{FileTaskCode::Success};
    };
    Queue(path, operation, [callback = std::move(callback)](FileTaskCode code, const std::string&) {
        if (callback) callback(code);
    });
}

}  // namespace

void FileWrapper::ReadFileAsync(const std::string& path, OnFileReadCallback callback) {
    const auto read = [path] {
        if (std::optional<std::string> text = files::Read(path))
            return FileData{FileTaskCode::Success, std::move(*text)};
        // Nothing was read: a file that is there gives Error, one that is not gives FileNotFound.
        return FileData{files::IsFile(path) ? FileTaskCode::Error : FileTaskCode::FileNotFound};
    };
    Queue(path, read, std::move(callback));
}

void FileWrapper::WriteFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    // The task owns its path and text, as it may run after the caller's are gone.
    QueueWrite(path, [path, text = std::move(contents)] { files::WriteAtomically(path, text); }, std::move(callback));
}

void FileWrapper::AppendFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    QueueWrite(path, [path, text = std::move(contents)] { files::Append(path, text); }, std::move(callback));
}

}  // namespace rozized
