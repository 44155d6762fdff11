#pragma once
// One run of the game behind a front end: the engine with the game's scenes and settings,
// and the few things a player (or a script) can do to it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/front/front_view.h"
#include "app/options/game_options.h"
#include "engine/math/vector.h"

namespace vrpg {

class Engine;
class SceneRegistry;

using SceneRegistrar = std::function<void(SceneRegistry&)>;

// What HoldStick says when there is no stick to hold.
inline constexpr std::string_view kNoStick = "there is no joystick in this scene";
inline constexpr std::string_view kStickHidden = "the stick is hidden while this window is open";

class GameSession {
  public:
    // `registerScenes` defaults to the game's own scenes; tests pass small ones.
    explicit GameSession(GameOptions options, SceneRegistrar registerScenes = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return *engine_; }
    const GameOptions& options() const { return options_; }

    // Loads the content tables, then the title scene (build index 0). Returns the loader's
    // message when the content is broken (nothing is started then).
    [[nodiscard]] std::string Start();
    // Frames stop once the game has quit. A quit signal quits the game before the next frame.
    void Step();
    void RunSeconds(float seconds);
    void RunFrames(int frames);
    // Scripts: before each frame, wait (a little real time at most) for the replies under way,
    // so a reply from a local service reaches the game in the frame after its request and a
    // script's outcome does not depend on the machine's speed.
    void WaitForRepliesEachFrame(bool on) { waitsForReplies_ = on; }
    // Frames until every web request under way has been answered and the routines waiting
    // for the answers went on; waits on the network between frames, at most about 10 s.
    // Returns what went wrong, or an empty string.
    std::string RunUntilRepliesDelivered();

    // The app quits (the game's own end button or the player): quit callbacks run once.
    void Quit();
    bool hasQuit() const;
    // The app goes to the background and comes back.
    void Pause(bool paused);
    // The phone's back key: down for the next frame.
    void TapBack();
    // A finger on the joystick pulled toward (right, up) on screen, until released.
    // Fails when the scene has no stick, or its stick is hidden for now.
    [[nodiscard]] std::string HoldStick(Vector2 direction);
    void ReleaseStick();
    bool holdingStick() const { return stickHeld_; }

    // Each returns an empty string on success, else what went wrong, for the player to read.
    // The hero walks up to the nearest object of that name (or tag), onto it for a pick-up.
    [[nodiscard]] std::string Goto(const std::string& name);
    // The visible, interactable button named `name` or bound to a handler of that name.
    [[nodiscard]] std::string Press(const std::string& name);
    // Types into an input field given by object name or by its 1-based place in the view.
    [[nodiscard]] std::string Type(const std::string& field, const std::string& text);

    [[nodiscard]] std::string SetState(const std::string& field, const std::string& value);
    [[nodiscard]] std::string ExpectState(const std::string& field, const std::string& value);

    [[nodiscard]] bool DataFileExists(const std::string& name, std::string& error) const;
    // A field of a save file in the data folder, as it is on disk now.
    [[nodiscard]] std::string ExpectSavedField(const std::string& name, const std::string& field,
                                               const std::string& value) const;
    FrontView View() { return BuildFrontView(*engine_); }

  private:
    void StepFrame();
    void ApplySettings();

    GameOptions options_;
    std::unique_ptr<Engine> engine_;
    bool stickHeld_ = false;
    bool waitsForReplies_ = false;
    static constexpr int kReplyWaitRounds = 40, kReplyWaitMilliseconds = 50;
    Vector2 stickDown_{};
};

}  // namespace vrpg
