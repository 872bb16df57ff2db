#include "platform/assets/content.h"
#include "platform/engine.h"

// TODO(platform): run scripts.
int main() {
    int errors = 0;
    engine::AddLogHook([&](const engine::LogLine& line) { errors += line.level == engine::LogLevel::Error; });
    engine::Content::Check();
    return errors > 0;
}
