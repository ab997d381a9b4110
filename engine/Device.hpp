#pragma once
// Facts about the device and the few things the game asks of the platform: language, a stable
// device id, version, the UTC clock, the clipboard, opening web addresses and screenshots.
// Everything that touches the outside world goes through a hook the application installs (or a
// test replaces), so headless runs stay deterministic.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    using Clock = std::chrono::system_clock;
    using ClipboardSetter = std::function<void(const std::string& text)>;
    using ClipboardGetter = std::function<std::string()>;
    // Returns whether the address was handed on; the opener never waits for the browser.
    using UrlOpener = std::function<bool(const std::string& url)>;
    using ScreenshotHook = std::function<bool(const std::string& path, int supersize)>;

    // The system language as its English name in lower case ("german", "chinesesimplified"), from
    // LC_ALL, then LC_MESSAGES, then LANG; "unknown" when none names a language we know.
    static std::string SystemLanguage();
    // The same mapping for one locale string ("pt_BR.UTF-8" -> "portuguese").
    static std::string LanguageFromLocale(std::string_view locale);
    static void SetSystemLanguageOverride(std::optional<std::string> language);

    // 32 hex characters, made once per data folder and kept in its `device-id` file.
    static std::string DeviceId();

    static std::string AppVersion();
    static std::string AppIdentifier() { return "com.marrowbeck.game"; }
    static std::string PlatformName() { return "Desktop"; }

    // The only wall clock the game reads.
    static Clock::time_point UtcNow();
    static std::int64_t UtcNowSeconds();
    static void SetUtcNowOverride(std::optional<Clock::time_point> now);

    // Null hooks fall back to an in-memory clipboard.
    static void SetClipboardHooks(ClipboardSetter set, ClipboardGetter get);
    static void SetClipboard(const std::string& text);
    static std::string GetClipboard();

    // Only http:// and https:// addresses; anything else is refused and logged.
    static bool OpenUrl(const std::string& url);
    static bool IsOpenableUrl(std::string_view url);
    // Null restores the desktop opener (xdg-open, started without a shell).
    static void SetUrlOpener(UrlOpener opener);

    // Creates the parent folder, then writes through the hook (the renderer's screenshot).
    static bool CaptureScreenshot(const std::string& path, int supersize = 1);
    static void SetScreenshotHook(ScreenshotHook hook);

    // Forgets the cached device id and removes every override and hook.
    static void Reset();
};

}  // namespace engine
