#include "platform/device/device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/assets/content.h"
#include "platform/core/application.h"
#include "platform/core/text.h"
#include "platform/net/uri.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

std::string ownClipboard;

bool HasDesktop() { return !Application::Options().headless; }

int PagesToMegabytes(std::int64_t pages) { return static_cast<int>(pages * sysconf(_SC_PAGESIZE) >> 20); }

/// The desktop's own handler, or else the browser that the system names as its default.
bool StartSystemHandler(std::string url) {
    for (std::string program : {"xdg-open", "x-www-browser"}) {
        char* arguments[] = {program.data(), url.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) continue;
        // The handler may live as long as the browser that it starts.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
    return false;
}

}  // namespace

std::string Device::BundleId() { return Content::Project()["bundleId"].Text(); }

std::string Device::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string language = ToLower(locale.substr(0, locale.find_first_of("_.@")));
        if (language == "c" || language == "posix") return "";
        if (language != "zh" || locale.size() < 5 || locale[2] != '_') return language;
        // A phone tells the two writings of Chinese apart; a desktop's locale does so by its region.
        const std::string region = ToLower(locale.substr(3, 2));
        if (region == "cn" || region == "sg") return "zh-hans";
        if (region == "tw" || region == "hk" || region == "mo") return "zh-hant";
        return language;
    }
    return "";
}

std::string Device::Model() { return std::string(Trim(files::Read("/sys/class/dmi/id/product_name").value_or("PC"))); }

int Device::TotalMemoryMegabytes() { return PagesToMegabytes(sysconf(_SC_PHYS_PAGES)); }

int Device::UsedMemoryMegabytes() {
    const std::vector<std::string> pages = Split(files::Read("/proc/self/statm").value_or(""), ' ');
    return pages.size() > 1 ? PagesToMegabytes(ParseInt64(pages[1]).value_or(0)) : 0;
}

std::string Device::Clipboard() {
    if (!HasDesktop()) return ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
    ownClipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

bool Device::OpenUrl(const std::string& url) {
    // A scheme starts with a letter, so the handler cannot take the text for an option.
    if (!Uri::Parse(url) || (HasDesktop() && !StartSystemHandler(url))) return false;
    OnUrlOpened.Raise(url);
    return true;
}

const std::string& Device::LaunchLink() { return Application::Options().link; }

}  // namespace engine
