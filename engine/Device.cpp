/*
 * Answers questions about the machine (language, time, device id) and performs actions on it
 * (clipboard, opening addresses, screenshots). Everything shares one state object, whose hooks and
 * overrides replace the built-in behaviour until Reset. Actions copy their hook under the lock and
 * call it after unlocking, inside Guarded, so a hook can call back into this code and a failing
 * one yields an empty or false result. The device id has its own lock, because making it reads and
 * writes a file.
 */
#include "engine/Device.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/services/AtomicFile.hpp"

// Passed to the spawned opener, so it inherits this process's environment.
extern char** environ;

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};
// ISO 639 codes as locales spell them; Chinese is decided by its region or script below.
constexpr std::array kLanguages{
    LanguageCode{"ar", "arabic"},     LanguageCode{"bg", "bulgarian"},  LanguageCode{"ca", "catalan"},
    LanguageCode{"cs", "czech"},      LanguageCode{"da", "danish"},     LanguageCode{"de", "german"},
    LanguageCode{"el", "greek"},      LanguageCode{"en", "english"},    LanguageCode{"es", "spanish"},
    LanguageCode{"et", "estonian"},   LanguageCode{"eu", "basque"},     LanguageCode{"fi", "finnish"},
    LanguageCode{"fr", "french"},     LanguageCode{"he", "hebrew"},     LanguageCode{"hi", "hindi"},
    LanguageCode{"hu", "hungarian"},  LanguageCode{"id", "indonesian"}, LanguageCode{"is", "icelandic"},
    LanguageCode{"it", "italian"},    LanguageCode{"ja", "japanese"},   LanguageCode{"ko", "korean"},
    LanguageCode{"lt", "lithuanian"}, LanguageCode{"lv", "latvian"},    LanguageCode{"nb", "norwegian"},
    LanguageCode{"nl", "dutch"},      LanguageCode{"nn", "norwegian"},  LanguageCode{"no", "norwegian"},
    LanguageCode{"pl", "polish"},     LanguageCode{"pt", "portuguese"}, LanguageCode{"ro", "romanian"},
    LanguageCode{"ru", "russian"},    LanguageCode{"sk", "slovak"},     LanguageCode{"sl", "slovenian"},
    LanguageCode{"sr", "serbian"},    LanguageCode{"sv", "swedish"},    LanguageCode{"th", "thai"},
    LanguageCode{"tr", "turkish"},    LanguageCode{"uk", "ukrainian"},  LanguageCode{"vi", "vietnamese"},
};

// Written as two hex digits per byte, so an id is 32 characters long.
constexpr size_t kIdBytes = 16;
constexpr const char* kIdFile = "device-id";

// idMutex guards idDir and id; mutex guards all the other fields.
struct DeviceState {
    std::mutex mutex;
    std::optional<std::string> languageOverride;
    std::optional<Device::Clock::time_point> nowOverride;
    // Recursive: making the id may log, and a log hook may ask for the id.
    std::recursive_mutex idMutex;
    std::string idDir;  // the data folder the cached id belongs to
    std::string id;
    std::string clipboard;
    Device::ClipboardSetter setClipboard;
    Device::ClipboardGetter getClipboard;
    Device::UrlOpener urlOpener;
    Device::ScreenshotHook screenshot;
    std::vector<pid_t> openers;  // spawned, not yet reaped
};
DeviceState& State() {
    static DeviceState s;
    return s;
}

// The parameter is unsigned because tolower is undefined for negative values, which bytes above
// 0x7f would give as a plain char.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Accepts exactly the form NewDeviceId produces; uppercase digits are refused.
bool IsDeviceId(std::string_view s) {
    return s.size() == kIdBytes * 2 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Reads random bytes from the system and falls back to random_device if the read comes up short,
// overwriting any bytes already read. Each byte gives its high digit first: 0xa7 becomes "a7".
std::string NewDeviceId() {
    std::array<unsigned char, kIdBytes> bytes{};
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    if (!urandom.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        std::random_device device;
        for (auto& b : bytes)
            b = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(kIdBytes * 2);
    for (const unsigned char b : bytes) {
        id += kHex[b >> 4];
        id += kHex[b & 0xf];
    }
    return id;
}

// A stored id is reused only if it is well formed once trailing whitespace, such as the newline
// written below, is trimmed. A missing or malformed file leads to a new id, which is returned even
// when it cannot be saved.
std::string LoadOrCreateDeviceId(const std::string& dir) {
    if (dir.empty()) {
        Log::Warning("no data folder: the device id lasts only for this run");
        return NewDeviceId();
    }
    const auto path = std::filesystem::path(dir) / kIdFile;
    if (auto text = ReadWholeFile(path)) {
        while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back())))
            text->pop_back();
        if (IsDeviceId(*text)) return *text;
        Log::Warning("the device id in " + path.string() + " is unreadable; making a new one");
    }
    std::string id = NewDeviceId();
    if (std::string error; !WriteFileAtomically(path, id + "\n", &error))
        Log::Error("device id not kept: " + error);
    return id;
}

// waitpid with WNOHANG returns 0 only while the child is still running. A finished child, or one
// that can no longer be waited for, gives a non-zero result and leaves the list; without this,
// finished openers would stay as zombies.
void ReapOpeners(std::vector<pid_t>& pids) {
    std::erase_if(pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The address is passed as a single argument with no shell between, so characters such as & and ?
// arrive unchanged. True means the program was started, not that a page was shown.
bool SpawnXdgOpen(const std::string& url) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ReapOpeners(s.openers);
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument array needs writable char pointers, hence the local string copies above.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("cannot start xdg-open to open an address");
        return false;
    }
    s.openers.push_back(pid);
    return true;
}

}  // namespace

// Cuts the locale at its first separator and looks up what precedes it: "pt_BR.UTF-8" gives "pt",
// so "portuguese". For "zh_TW.UTF-8" the rest is "tw.utf-8", which selects traditional characters,
// while a bare "zh" gives simplified. Names without a listed code, such as "C", give "unknown".
std::string Device::LanguageFromLocale(std::string_view locale) {
    const std::string lower = Lower(locale);
    const size_t end = lower.find_first_of("_-.@");
    const std::string_view code = std::string_view(lower).substr(0, end);
    if (code == "zh") {
        // Taiwan, Hong Kong and Macau write traditional characters; so does an explicit script.
        const std::string_view rest = end == std::string::npos ? "" : std::string_view(lower).substr(end + 1);
        for (const std::string_view traditional : {"tw", "hk", "mo", "hant"})
            if (rest.starts_with(traditional)) return "chinesetraditional";
        return "chinesesimplified";
    }
    for (const auto& language : kLanguages)
        if (language.code == code) return std::string(language.name);
    return "unknown";
}

std::string Device::SystemLanguage() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.languageOverride) return *s.languageOverride;
    }
    // Follows the POSIX precedence for messages. An empty variable counts as unset, but the first
    // non-empty one decides even if it maps to nothing: LC_ALL=C with LANG=de_DE gives "unknown".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageFromLocale(value);
    return "unknown";
}

void Device::SetSystemLanguageOverride(std::optional<std::string> language) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.languageOverride = std::move(language);
}

// The lock is held through loading or creation, so two threads asking first cannot make two
// different ids. The cache is tied to its folder: after the data folder changes, the next call
// loads that folder's id.
std::string Device::DeviceId() {
    auto& s = State();
    std::lock_guard lock(s.idMutex);
    const std::string& dir = Paths::DataDir();
    if (s.id.empty() || s.idDir != dir) {
        s.id = LoadOrCreateDeviceId(dir);
        s.idDir = dir;
    }
    return s.id;
}

std::string Device::AppVersion() {
    return MARROWBECK_VERSION;
}

Device::Clock::time_point Device::UtcNow() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.nowOverride ? *s.nowOverride : Clock::now();
}

// Goes through UtcNow, so an override applies here too; fractions of a second are dropped.
std::int64_t Device::UtcNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

void Device::SetUtcNowOverride(std::optional<Clock::time_point> now) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.nowOverride = now;
}

// Both hooks are swapped under one lock, so no caller sees a new setter beside an old getter.
void Device::SetClipboardHooks(ClipboardSetter set, ClipboardGetter get) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.setClipboard = std::move(set);
    s.getClipboard = std::move(get);
}

// With no hook installed the text is kept in this process, where GetClipboard finds it as long as
// it has no hook either.
void Device::SetClipboard(const std::string& text) {
    auto& s = State();
    ClipboardSetter hook;
    {
        std::lock_guard lock(s.mutex);
        if (!s.setClipboard) {
            s.clipboard = text;
            return;
        }
        hook = s.setClipboard;
    }
    Guarded("clipboard", [&] { hook(text); });
}

std::string Device::GetClipboard() {
    auto& s = State();
    ClipboardGetter hook;
    {
        std::lock_guard lock(s.mutex);
        if (!s.getClipboard) return s.clipboard;
        hook = s.getClipboard;
    }
    std::string text;
    Guarded("clipboard", [&] { text = hook(); });
    return text;
}

bool Device::IsOpenableUrl(std::string_view url) {
    const std::string lower = Lower(url.substr(0, 8));
    size_t schemeLength = 0;
    if (lower.starts_with("http://"))
        schemeLength = 7;
    else if (lower.starts_with("https://"))
        schemeLength = 8;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    // Whitespace and control characters have no place in an address and could confuse the opener.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Covers the space, the control characters below it and DEL; bytes of 0x80 and above, as
        // in UTF-8 text, pass.
        return u <= 0x20 || u == 0x7f;
    });
}

// The check comes before either route, so an installed opener receives only addresses that passed
// it. The log shows at most 80 characters of a refused one.
bool Device::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open an address that is not a plain http or https address: \"" +
                     url.substr(0, 80) + "\"");
        return false;
    }
    UrlOpener opener;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        opener = s.urlOpener;
    }
    if (!opener) return SpawnXdgOpen(url);
    bool opened = false;
    Guarded("open address", [&] { opened = opener(url); });
    return opened;
}

void Device::SetUrlOpener(UrlOpener opener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.urlOpener = std::move(opener);
}

bool Device::CaptureScreenshot(const std::string& path, int supersize) {
    ScreenshotHook hook;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        hook = s.screenshot;
    }
    if (!hook) {
        Log::Warning("no screenshot hook installed; " + path + " not written");
        return false;
    }
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, which needs no folder and is skipped.
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            Log::Error("cannot create " + parent.string() + " for a screenshot: " + ec.message());
            return false;
        }
    }
    bool saved = false;
    // Zero or negative factors are raised to 1, so the hook gets at least the normal size.
    Guarded("screenshot", [&] { saved = hook(path, std::max(1, supersize)); });
    return saved;
}

void Device::SetScreenshotHook(ScreenshotHook hook) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.screenshot = std::move(hook);
}

// Only the cached id is dropped, not its file, so the next DeviceId call reads the stored id back.
// The list of openers is kept, so children still running can be reaped when the next address is
// opened.
void Device::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.languageOverride.reset();
    s.nowOverride.reset();
    {
        std::lock_guard idLock(s.idMutex);
        s.idDir.clear();
        s.id.clear();
    }
    s.clipboard.clear();
    s.setClipboard = nullptr;
    s.getClipboard = nullptr;
    s.urlOpener = nullptr;
    s.screenshot = nullptr;
}

}  // namespace engine
