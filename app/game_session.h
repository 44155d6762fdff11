#pragma once
// One run of the game behind a front end: the engine with the game's scenes and settings,
// and the few things a player (or a script) can do to it.
#include <functional>
#include <memory>
#include <string>

#include "app/front/front_view.h"
#include "app/options/game_options.h"

namespace vrpg {

class Engine;
class SceneRegistry;

using SceneRegistrar = std::function<void(SceneRegistry&)>;

class GameSession {
public:
    // `registerScenes` defaults to the game's own scenes; tests pass small ones.
    explicit GameSession(GameOptions options, SceneRegistrar registerScenes = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return *engine_; }
    const GameOptions& options() const { return options_; }

    // Loads the title scene (build index 0).
    void Start();
    void Step();
    void RunSeconds(float seconds);
    void RunFrames(int frames);

    // Each returns an empty string on success, else what went wrong, for the player to read.
    std::string Goto(const std::string& name);
    // The visible, interactable button named `name` or bound to a handler of that name.
    std::string Press(const std::string& name);
    // Types into an input field given by object name or by its 1-based place in the view.
    std::string Type(const std::string& field, const std::string& text);

    bool DataFileExists(const std::string& name, std::string& error) const;
    FrontView View() { return BuildFrontView(*engine_); }

private:
    void ApplyWebSettings();

    GameOptions options_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace vrpg
