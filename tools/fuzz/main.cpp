// rozized-fuzz --reader=NAME --data-dir=DIR [libFuzzer's options] DIR/corpus. Without a reader it lists their names.

#include "fuzz/readers.h"
#include "platform/core/background.h"
#include "platform/engine.h"
#include "platform/storage/files.h"

namespace {

const rozized::fuzz::Reader* chosen = nullptr;

/// libFuzzer passes over arguments that start with two dashes.
std::string Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    const std::string name = Option(arguments, "--reader="), dataDir = Option(arguments, "--data-dir=");
    for (const rozized::fuzz::Reader& reader : rozized::fuzz::Readers()) {
        if (name.empty()) fmt::print("{}\n", reader.name);
        if (name == reader.name) chosen = &reader;
    }
    if (!chosen || dataDir.empty()) std::exit(name.empty() ? 0 : 2);

    engine::Application::Start({.dataDir = dataDir, .seed = 1, .startGame = false});
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    engine::files::WriteAtomically(dataDir + "/corpus/sample", chosen->sample());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->read(std::string(data, data + size));
    // A save puts its files on the disk in the background; that ends within the input's run, so that the fuzzer's
    // check for leaks, which counts what the run allocated and freed, does not take the work under way for a leak.
    engine::Background::WaitForAll();
    return 0;
}
