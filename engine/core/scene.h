#pragma once
// Scenes by build index and name; a scene is a builder that makes its objects.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vrpg {

using SceneBuilder = std::function<void()>;

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    SceneBuilder build;
};

// Progress of an asynchronous load: 0..0.9 while loading, then done.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneRegistry {
  public:
    void Register(int buildIndex, std::string name, SceneBuilder build);
    const SceneInfo* ByIndex(int buildIndex) const;
    const SceneInfo* ByName(const std::string& name) const;
    // Shown for a scene that has no builder, so a missing scene is never a crash.
    void SetFallback(std::function<void(int buildIndex, const std::string& name)> build) {
        fallback_ = std::move(build);
    }
    const std::function<void(int, const std::string&)>& fallback() const { return fallback_; }

  private:
    std::map<int, SceneInfo> byIndex_;
    std::map<std::string, SceneInfo, std::less<>> byName_;
    std::function<void(int, const std::string&)> fallback_;
};

}  // namespace vrpg
