#include "app/game_session.h"

#include <filesystem>
#include <optional>

#include "app/front/state_fields.h"
#include "app/quit_signal.h"
#include "combat/party/battle_joystick.h"
#include "combat/party/battle_player.h"
#include "core/scene/joystick.h"
#include "core/scene/tags.h"
#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/net/web_service.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "scenes/game_scenes.h"

namespace vrpg {

namespace {
// The finger on the stick; other fingers are not used by the front ends.
constexpr int kStickPointer = 1;
// Where the hero stands to reach `target`: kGotoDistance away on the side it comes from, or,
// when a villager (or another object of the target's kind) stands within talking reach of
// that spot, the first side around the target where none does, so that the walk reaches the
// one that was named and not a bystander.
Vector3 StandBeside(Engine& engine, GameObject& target, Vector3 side) {
    constexpr float kBystanderReach = 2.5f;
    Vector3 at = target.transform().position();
    auto crowded = [&](Vector3 spot) {
        for (std::string_view tag : {std::string_view("NPC"), std::string_view(target.tag())}) {
            if (tag == "Untagged") continue;
            for (GameObject* other : engine.FindGameObjectsWithTag(tag))
                if (other != &target &&
                    Vector3::Distance(other->transform().position(), spot) < kBystanderReach)
                    return true;
        }
        return false;
    };
    for (int turn = 0; turn < 8; ++turn) {
        Vector3 spot = at + Quaternion::AngleAxis(45.0f * static_cast<float>(turn), Vector3::up()) * side *
                                kGotoDistance;
        if (!crowded(spot)) return spot;
    }
    return at + side * kGotoDistance;
}

}  // namespace

GameSession::GameSession(GameOptions options, SceneRegistrar registerScenes) : options_(std::move(options)) {
    EngineConfig config;
    config.frameStep = options_.frameStep;
    config.seed = options_.seed.value_or(1);
    engine_ = std::make_unique<Engine>(config);
    ApplySettings();
    if (registerScenes) {
        registerScenes(engine_->scenes());
    } else {
        RegisterGameScenes(engine_->scenes());
    }
}

GameSession::~GameSession() = default;

void GameSession::ApplySettings() {
    AppSettings app;
    app.persistentDataPath = options_.dataDir;
    // Any language the game has no texts for counts as "other".
    app.systemLanguage = ParseSystemLanguage(options_.systemLanguage).value_or(SystemLanguage::Other);
    if (!options_.appVersion.empty()) app.version = options_.appVersion;
    app.internetReachability =
        ParseNetworkReachability(options_.reachability == "lan" ? "local" : options_.reachability)
            .value_or(NetworkReachability::LocalAreaNetwork);
    app.values[std::string(AppSettingKeys::ServiceHost)] = options_.serviceHost;
    app.values[std::string(AppSettingKeys::AdUnitId)] = options_.adUnitId;
    app.values[std::string(AppSettingKeys::StoreLink)] = options_.storeLink;
    app.values[kContentDirSetting] = options_.contentDir;
    engine_->Service<Application>().Configure(std::move(app));
}

std::string GameSession::Start() {
    std::string error = engine_->Service<ContentTables>().Load(options_.contentDir);
    if (!error.empty()) return error;
    engine_->LoadSceneNow(0);
    return {};
}

std::string GameSession::SetState(const std::string& field, const std::string& value) {
    return WriteStateField(*engine_, field, value);
}

std::string GameSession::ExpectState(const std::string& field, const std::string& value) {
    std::string actual;
    if (std::string error = ReadStateField(*engine_, field, actual); !error.empty()) return error;
    if (StateValueMatches(actual, value)) return {};
    return field + " is \"" + actual + "\"";
}

void GameSession::StepFrame() {
    if (waitsForReplies_)
        if (WebService* web = engine_->FindService<WebService>()) {
            // A local service answers within milliseconds; the bound keeps a silent one from
            // holding the script up for long.
            for (int round = 0; round < kReplyWaitRounds && web->client().inFlight() > 0; ++round)
                web->client().WaitForActivity(kReplyWaitMilliseconds);
        }
    engine_->Step();
}

void GameSession::Step() {
    if (QuitSignalReceived()) Quit();
    if (!hasQuit()) StepFrame();
}

void GameSession::RunSeconds(float seconds) {
    // As the engine counts it: whole frames until the time has passed.
    float until = engine_->unscaledTime() + seconds - engine_->frameStep() * 0.001f;
    while (engine_->unscaledTime() < until && !hasQuit()) Step();
}

void GameSession::RunFrames(int frames) {
    for (int i = 0; i < frames && !hasQuit(); ++i) Step();
}

std::string GameSession::RunUntilRepliesDelivered() {
    HttpClient& client = engine_->Service<WebService>().client();
    constexpr int kRounds = 400;  // of at most 25 ms each
    for (int i = 0; i < kRounds && client.inFlight() > 0 && !hasQuit(); ++i) {
        client.WaitForActivity(25);
        Step();
    }
    if (client.inFlight() > 0) return std::to_string(client.inFlight()) + " web requests still unanswered";
    return {};
}

void GameSession::Quit() { engine_->Service<Application>().Quit(); }

bool GameSession::hasQuit() const {
    const Application* app = engine_->FindService<Application>();
    return app && app->quitRequested();
}

void GameSession::Pause(bool paused) { engine_->Service<Application>().Pause(paused); }

void GameSession::TapBack() { engine_->Service<InputSystem>().TapKey(KeyCode::Escape); }

namespace {

// The on-screen stick of the scene, the village's or a stage's: where a finger goes down on
// its area and how far its knob reaches.
struct StickArea {
    Vector2 touch;
    float reach = 0;
};

std::optional<StickArea> FindStick(Engine& engine) {
    const Component* area = nullptr;
    const RectTransform* pad = nullptr;
    if (Joystick* j = engine.FindObjectOfType<Joystick>()) {
        area = j;
        pad = j->pad ? j->pad->GetComponent<RectTransform>() : nullptr;
    } else if (BattleJoystick* b = engine.FindObjectOfType<BattleJoystick>()) {
        area = b;
        pad = b->pad.get();
    }
    if (!area) return std::nullopt;
    StickArea out;
    if (const auto* rt = area->GetComponent<RectTransform>(); rt && rt->worldRect().hasArea()) {
        out.touch = rt->worldRect().center();
    } else {
        Vector3 p = area->transform().position();
        out.touch = {p.x, p.y};
    }
    out.reach = pad ? pad->rect().width * 0.25f : 0;
    return out;
}

}  // namespace

std::string GameSession::HoldStick(Vector2 direction) {
    std::optional<StickArea> stick = FindStick(*engine_);
    if (!stick) {
        // A dialog or window hides the stick for a while; say so rather than "none here".
        bool hidden =
            engine_->FindObjectOfType<Joystick>(true) || engine_->FindObjectOfType<BattleJoystick>(true);
        return std::string(hidden ? kStickHidden : kNoStick);
    }
    InputSystem& input = engine_->Service<InputSystem>();
    if (!stickHeld_) {
        stickDown_ = stick->touch;
        input.QueuePointer({kStickPointer, UiPointerPhase::Down, stickDown_});
        stickHeld_ = true;
    }
    // Well past the drag threshold and the knob's reach: only the direction counts.
    float reach = static_cast<float>(engine_->Service<UiSystem>().dragThreshold()) + stick->reach + 1;
    input.QueuePointer({kStickPointer, UiPointerPhase::Move, stickDown_ + direction.normalized() * reach});
    return {};
}

void GameSession::ReleaseStick() {
    if (!stickHeld_) return;
    engine_->Service<InputSystem>().QueuePointer({kStickPointer, UiPointerPhase::Up, stickDown_});
    stickHeld_ = false;
}

std::string GameSession::Goto(const std::string& name) {
    GameObject* hero = engine_->FindWithTag(kPlayerTag);
    if (!hero) return "there is no hero (no object tagged Player) in this scene";
    // The nearest of the active objects of that name, or else of that tag: in a stage full of
    // "Enemy" bodies the hero walks to the closest, as a player would.
    Vector3 from = hero->transform().position();
    auto nearest = [&](auto matches) {
        GameObject* best = nullptr;
        float bestDistance = 0;
        for (GameObject* o : engine_->AllObjects()) {
            if (o == hero || !o->activeInHierarchy() || o->destroyPending() || !matches(*o)) continue;
            float d = (o->transform().position() - from).sqrMagnitude();
            if (!best || d < bestDistance) best = o, bestDistance = d;
        }
        return best;
    };
    GameObject* target = nearest([&](const GameObject& o) { return o.name() == name; });
    if (!target) target = nearest([&](const GameObject& o) { return o.CompareTag(name); });
    if (!target) return "no active object named or tagged " + name;
    Vector3 at = target->transform().position();
    Vector3 side = hero->transform().position() - at;
    side.y = 0;
    side = side.sqrMagnitude() > 1e-6f ? side.normalized() : Vector3::right();
    // A pick-up is walked onto, as a player takes one; anything else is stood beside.
    Vector3 place = target->CompareTag(kItemTag) ? at : StandBeside(*engine_, *target, side);
    place.y = hero->transform().position().y;
    if (auto* agent = hero->GetComponent<NavMeshAgent>(); agent && agent->isActiveAndEnabled())
        agent->Warp(place);
    else
        hero->transform().SetPosition(place);
    // A stage hero walked there: like a push of the stick, the walk lets go of its foe.
    if (auto* fighter = hero->GetComponent<BattlePlayer>()) {
        fighter->IsMoveProcess();
        fighter->isMove = false;
    }
    return {};
}

std::string GameSession::Press(const std::string& name) {
    UiPressResult r = PressButton(*engine_, name);
    if (r == UiPressResult::Pressed) return {};
    std::string shown;
    FrontView view = View();  // the buttons point into it
    for (const ViewButton* b : view.Buttons()) shown += (shown.empty() ? "" : ", ") + b->name;
    return std::string(ToString(r)) + ": " + name + " (buttons shown: " + (shown.empty() ? "none" : shown) +
           ")";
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

std::string GameSession::ExpectSavedField(const std::string& name, const std::string& field,
                                          const std::string& value) const {
    std::string error;
    if (!DataFileExists(name, error))
        return error.empty() ? "no file " + name + " in " + options_.dataDir : error;
    std::string actual;
    error = ReadSavedField((std::filesystem::path(options_.dataDir) / name).string(), field, actual);
    if (!error.empty()) return error;
    if (StateValueMatches(actual, value)) return {};
    return field + " in " + name + " is \"" + actual + "\"";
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
