/*
 * Leads the player through the tutorial as a chain of timers, button presses and one trigger. Each
 * dialog is typed out by ShowText, which raises dialogCheck when it ends, and the dialog button
 * reads that count to choose between letting the hero walk and opening the tutorial panel. Closing
 * the panel spawns the monsters, and from then on Update watches the kill count and the hero's
 * distance to the gate. The joystick is hidden and the block window shown whenever a dialog or the
 * panel is up.
 */
#include "stages/story/opening_manager.h"

#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_joystick.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "content/tables/row_ids.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {
namespace {

constexpr float kLetterSeconds = 0.1f;
constexpr float kGateReach = 2.5f;
constexpr int kKillsToOpen = 3;

// Byte lengths of the first `letters` letters of a UTF-8 text (a letter is one code point).
size_t Utf8Prefix(const std::string& text, size_t letters) {
    // In UTF-8 each byte after a letter's first has the top bits 10, so the inner loop steps over
    // those and the cut never splits a letter. For "가A", 3 bytes and 1 byte, one letter gives 3
    // and two give 4; asking for more gives the full size.
    size_t at = 0;
    for (size_t seen = 0; at < text.size() && seen < letters; ++seen) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Counts the bytes that begin a letter, so "가A" gives 2 although it has 4 bytes.
size_t Utf8Letters(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void OpeningManager::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) bSound = ui->GetComponent<BattlePlayerSound>();
    Show(blockWindow, true);
    ShowJoystick(false);
    SpawnPlayer();
    // At a fifth of its speed the clip takes five times as long; this is set before Update can
    // play it.
    if (doorAni)
        if (AnimationState* open = doorAni->State("Open")) open->speed = 0.2f;
    Invoke(method::kFirstDialog, 1.0f);
}

void OpeningManager::ShowJoystick(bool on) {
    if (joystick) joystick->gameObject().SetActive(on);
}

void OpeningManager::SpawnPlayer() {
    if (playerAllRoot && playerSpawnPoint)
        playerAllRoot->transform().SetPosition(playerSpawnPoint->transform().position());
    for (const Ref<NavMeshAgent>& agent : agents)
        if (agent) agent->SetEnabled(true);
}

void OpeningManager::FirstDialog() {
    Show(dialogWindow, true);
    if (dialogButton) dialogButton->interactable = false;
    StartRoutine(ShowText(pdata ? pdata->GetDescription(desc::kOpeningLost) : std::string()));
}

// Shows the text one letter more at a time. "Hi" takes three passes, "", "H" and "Hi", and the
// third makes the count 3 = 2 + 1, which ends the dialog and frees the button. An empty text ends
// after one pass, so a missing record doesn't block the tutorial. The text is taken by value
// because the routine outlives the call that started it. The count is a member, so two dialogs
// must not type at once.
Routine OpeningManager::ShowText(std::string dialog) {
    size_t letters = Utf8Letters(dialog);
    for (size_t i = 0; i <= letters; ++i) {
        if (speechText) speechText->text = dialog.substr(0, Utf8Prefix(dialog, i));
        ++typingfinalCount;
        co_await Seconds(kLetterSeconds);
        if (typingfinalCount == static_cast<int>(letters) + 1) {
            typingfinalCount = 0;
            ++dialogCheck;
            if (dialogButton) dialogButton->interactable = true;
        }
    }
}

void OpeningManager::ButtonEvent_DialogButton() {
    if (typingfinalCount > 1) return;  // still typing
    // 1 means the first dialog has ended, so the hero may walk; from 2 on the second has ended and
    // the panel follows. At 0 a press does nothing.
    if (dialogCheck == 1) {
        Show(dialogWindow, false);
        Show(blockWindow, false);
        ShowJoystick(true);
    } else if (dialogCheck >= 2) {
        Show(dialogWindow, false);
        Show(blockWindow, true);
        TutorialTextView();
        Show(tutorialWindow, true);
    }
}

void OpeningManager::TutorialTextView() {
    if (!pdata) return;
    // Text i shows description kFirstTutorialStep + i, so an empty slot leaves a gap without
    // shifting the others. At most ten are filled.
    for (size_t i = 0; i < tutorialText.size() && i < 10; ++i)
        if (tutorialText[i])
            tutorialText[i]->text = pdata->GetDescription(desc::kFirstTutorialStep + static_cast<int>(i));
}

void OpeningManager::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    // The second dialog comes once: the box switches itself off.
    if (auto* box = GetComponent<Collider>()) box->SetEnabled(false);
    if (joystick) joystick->isStop = true;
    ShowJoystick(false);
    // Hiding the joystick doesn't end a walk already under way, so the agent also loses its speed
    // and its path.
    if (BattlePlayer* hero = bPlayer.get()) {
        if (hero->playerAgent) {
            hero->playerAgent->speed = 0;
            hero->playerAgent->ResetPath();
        }
        hero->isMove = false;
    }
    Show(dialogWindow, true);
    if (dialogButton) dialogButton->interactable = false;
    Show(blockWindow, true);
    if (speechText) speechText->text.clear();
    StartRoutine(ShowText(pdata ? pdata->GetDescription(desc::kOpeningFightAhead) : std::string()));
}

// Releases the stop set when the second dialog began, before the joystick is shown again, and only
// then brings in the monsters.
void OpeningManager::ButtonEvent_TutorialButton() {
    Show(tutorialWindow, false);
    Show(blockWindow, false);
    if (joystick) joystick->isStop = false;
    ShowJoystick(true);
    NormalMonsterSpawn();
}

void OpeningManager::NormalMonsterSpawn() {
    if (!normalMonster) {
        Log::Error("OpeningManager: no tutorial monster template");
        return;
    }
    if (monsterSpawnPoint.size() < kKillsToOpen)
        Log::Warning("OpeningManager: fewer than three monster points; the gate will not open");
    for (const Ref<GameObject>& point : monsterSpawnPoint) {
        if (!point) continue;
        GameObject* monster =
            Instantiate(normalMonster, point->transform().position(), Quaternion::identity());
        // The true argument includes inactive children in the search, so parts that are switched
        // off in the template are set up too.
        if (auto* agent = monster->GetComponentInChildren<NavMeshAgent>(true)) agent->SetEnabled(true);
        if (auto* record = monster->GetComponentInChildren<EnemyDieResult>(true)) {
            // Overrides what the template carries, so each tutorial monster has an HP value of 1
            // and level 1.
            record->hpValue = 1;
            record->currentLevel = 1;
        }
        if (auto* quest = monster->GetComponentInChildren<QuestCheckProcess>(true))
            quest->questId = "Tutorial";
    }
}

void OpeningManager::Update() {
    // The gate opens once, at the third kill; later kills change nothing.
    if (monsterDieCount >= kKillsToOpen && !isSoundCheck) {
        // Guards the whole opening and not just the sound. The test is >=, so a count that jumps
        // from 2 to 4 within a frame still opens the gate.
        isSoundCheck = true;
        if (bSound) bSound->SFXSound(18);
        Show(fxGate, true);
        if (doorAni) doorAni->Play("Open");
    }
    OpenGate();
}

// The active fxGate serves as the sign that the gate is open. This runs right after the opening in
// Update, so a hero already within 2.5 can leave in the same frame.
void OpeningManager::OpenGate() {
    if (isGateCheck || !fxGate || !fxGate->activeInHierarchy() || !gatePoint) return;
    GameObject* hero = FindWithTag(kPlayerTag);
    if (!hero) return;
    if (Vector3::Distance(hero->transform().position(), gatePoint->transform().position()) >= kGateReach)
        return;
    // Set before the load request, so later frames ask for nothing more.
    isGateCheck = true;
    if (pdata) pdata->quest_goVillageCheck = 1;
    LoadScene("LoadScene");
}

}  // namespace vrpg
