#include "app/game_session.h"

#include <filesystem>

#include "app/options/service_url.h"
#include "engine/core/engine.h"
#include "engine/net/web_service.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_query.h"
#include "scenes/game_scenes.h"

namespace vrpg {

GameSession::GameSession(GameOptions options, SceneRegistrar registerScenes)
    : options_(std::move(options)) {
    EngineConfig config;
    config.frameStep = options_.frameStep;
    config.seed = options_.seed.value_or(1);
    engine_ = std::make_unique<Engine>(config);
    ApplyWebSettings();
    if (registerScenes) {
        registerScenes(engine_->scenes());
    } else {
        RegisterGameScenes(engine_->scenes());
    }
}

GameSession::~GameSession() = default;

void GameSession::ApplyWebSettings() {
    WebSettings& web = engine_->Service<WebService>().settings();
    if (auto host = ParseServiceUrl(options_.serviceHost)) web.host = *host;
    web.reachability = options_.reachability == "none"      ? NetworkReachability::NotReachable
                       : options_.reachability == "carrier" ? NetworkReachability::CarrierDataNetwork
                                                            : NetworkReachability::LocalAreaNetwork;
}

void GameSession::Start() { engine_->LoadSceneNow(0); }

void GameSession::Step() { engine_->Step(); }

void GameSession::RunSeconds(float seconds) { engine_->RunSeconds(seconds); }

void GameSession::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

std::string GameSession::Goto(const std::string& name) {
    GameObject* hero = engine_->FindWithTag("Player");
    if (!hero) return "there is no hero (no object tagged Player) in this scene";
    GameObject* target = engine_->Find(name);
    if (!target) target = engine_->FindWithTag(name);
    if (!target) return "no active object named or tagged " + name;
    Vector3 at = target->transform().position();
    Vector3 side = hero->transform().position() - at;
    side.y = 0;
    side = side.sqrMagnitude() > 1e-6f ? side.normalized() : Vector3::right();
    Vector3 place = at + side * kGotoDistance;
    place.y = hero->transform().position().y;
    hero->transform().SetPosition(place);
    return {};
}

std::string GameSession::Press(const std::string& name) {
    UiPressResult r = PressButton(*engine_, name);
    if (r == UiPressResult::Pressed) return {};
    std::string shown;
    for (const ViewButton* b : View().Buttons()) shown += (shown.empty() ? "" : ", ") + b->name;
    return std::string(ToString(r)) + ": " + name + " (buttons shown: " + (shown.empty() ? "none" : shown) + ")";
}

std::string GameSession::Type(const std::string& field, const std::string& text) {
    FrontView view = View();
    std::vector<const ViewField*> fields = view.Fields();
    InputField* target = nullptr;
    bool byNumber = !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
    if (byNumber) {
        size_t n = field.size() > 4 ? 0 : std::stoul(field);
        if (n < 1 || n > fields.size())
            return "there is no input field " + field + " (" + std::to_string(fields.size()) + " shown)";
        target = fields[n - 1]->field.get();
    } else {
        target = FindInputField(*engine_, field);
        if (!target) return "no input field named " + field + " is shown";
    }
    if (!target || !target->EnterText(text)) return "the input field " + field + " does not take input now";
    return {};
}

bool GameSession::DataFileExists(const std::string& name, std::string& error) const {
    // Only plain file names: a script must not reach outside the data folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        error = "expect-file takes a plain file name inside the data folder, got " + name;
        return false;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(options_.dataDir) / name, ec);
}

}  // namespace vrpg
