#pragma once
// The application as the device runs it: settings, URL opening, quitting and pausing.
//
//   auto& app = Application::Current();
//   if (app.internetReachability() != NetworkReachability::NotReachable) ...
//   app.Quit();   // every live component's OnApplicationQuit runs inside this call
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/app_settings.h"

namespace vrpg {

class Engine;

class Application {
  public:
    explicit Application(Engine& engine);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running engine's application.
    static Application& Current();

    // Replaces every setting at once (start-up, tests).
    void Configure(AppSettings settings);
    const AppSettings& settings() const { return settings_; }

    const std::string& persistentDataPath() const { return settings_.persistentDataPath; }
    void SetPersistentDataPath(std::string path) { settings_.persistentDataPath = std::move(path); }
    SystemLanguage systemLanguage() const { return settings_.systemLanguage; }
    void SetSystemLanguage(SystemLanguage language) { settings_.systemLanguage = language; }
    const std::string& version() const { return settings_.version; }
    NetworkReachability internetReachability() const { return settings_.internetReachability; }
    void SetInternetReachability(NetworkReachability r) { settings_.internetReachability = r; }
    float screenDpi() const { return settings_.screenDpi; }
    int screenWidth() const { return settings_.screenWidth; }
    int screenHeight() const { return settings_.screenHeight; }
    int targetFrameRate() const { return settings_.targetFrameRate; }
    void SetTargetFrameRate(int fps) { settings_.targetFrameRate = fps; }
    int vSyncCount() const { return settings_.vSyncCount; }
    void SetVSyncCount(int count) { settings_.vSyncCount = count < 0 ? 0 : count; }

    // A named setting, or `fallback` when it is not set.
    std::string GetSetting(std::string_view key, std::string_view fallback = {}) const;
    void SetSetting(std::string key, std::string value);

    // Hands a web or store address to the system (here: records it). Other schemes, and
    // addresses with spaces or control characters, are refused and logged.
    bool OpenURL(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Runs OnApplicationQuit on every live component (once; later calls do nothing).
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // The app goes to the background (true) or comes back (false): runs OnApplicationPause
    // on every live component. Repeating the current state does nothing.
    void Pause(bool paused);
    bool isPaused() const { return paused_; }

  private:
    template <class Call>
    void Broadcast(Call call);

    Engine& engine_;
    AppSettings settings_;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace vrpg
