/*
 * Brings a game test to its first-run state by pointing the engine at a temporary folder, loading
 * the shipped content and only then building the state object. The helpers make text and window
 * objects in that engine and drain its audio log.
 */
#include "tests/support/game_fixture.h"

#include "engine/app/application.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "tests/support/shipped_content.h"

namespace vrpg::testing {

GameFixture::GameFixture() {
    Application& app = engine.Service<Application>();
    app.SetPersistentDataPath(folder.path().string());
    app.SetSystemLanguage(SystemLanguage::English);
    UseShippedContent(engine);
    // Captures the log until the constructor ends, so it has to stand before the state object is
    // built.
    LogCapture quiet;  // no save files yet: the state object says so
    stateObject = engine.NewObject("DataManager");
    BuildStateObject(*stateObject);
    // player() goes through the DataManager instance without a null check, so the state object
    // must exist by now.
    ApplyFirstRunDefaults(player(), SystemLanguage::English);
}

Text& GameFixture::MakeText(const std::string& name, GameObject* parent) {
    return engine.NewObject(name, parent ? &parent->transform() : nullptr)->AddComponent<Text>();
}

GameObject* GameFixture::MakeWindow(const std::string& name, GameObject* parent) {
    GameObject* o = engine.NewObject(name, parent ? &parent->transform() : nullptr);
    o->SetActive(false);
    return o;
}

std::vector<std::string> GameFixture::TakeSounds() {
    std::vector<std::string> out;
    AudioSystem& audio = engine.Service<AudioSystem>();
    for (const AudioLogEntry& e : audio.log())
        if (e.action == AudioAction::Play || e.action == AudioAction::PlayOneShot) out.push_back(e.clip);
    // Emptying the log makes the next call return only later sounds.
    audio.ClearLog();
    return out;
}

}  // namespace vrpg::testing
