/*
 * Runs the ending on timers that go on side by side: a repeating tree spawner, the fade-in and the
 * credits routine, while Update scrolls the scenery. The credits routine sets the overall length,
 * since it starts the fade-out, resets and saves the records and changes the scene. Both fades use
 * coolTime and the alpha of the same image, so they must not overlap; with the default fadeTime
 * the fade-in is over after about 2 s and the fade-out starts at 68 s.
 */
#include "stages/story/ending_manager.h"

#include "core/equipment/equipment_manager.h"
#include "core/state/data_manager.h"
#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {
// Heading i belongs to creditNames[i], so both must keep the same order.
constexpr const char* kRoles[EndingManager::kRoleCards] = {"DESIGN AND SCENARIO", "ANIMATION AND MAPPING",
                                                           "GAME PROGRAMMING",    "BACKGROUND MUSIC",
                                                           "GAME EFFECT",         "SPECIAL THANKS"};
constexpr int kDogWalk = 1;

// Moves the root toward -z by `speed` units a second at any frame rate; an unset root is skipped.
void Scroll(const Ref<GameObject>& root, float speed) {
    if (GameObject* o = root.get()) o->transform().Translate(Vector3(0, 0, -1) * (speed * Time::deltaTime()));
}
}  // namespace

void EndingManager::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (GameObject* ui = FindWithTag("UIManager")) eManager = ui->GetComponent<Equipment_Manager>();
    if (Equipment_Manager* eq = eManager.get(); eq && pdata) {
        eq->MountingCharacter(pdata->smithy_SelectArmor);
        eq->MountingWeapon(pdata->currentWeaponType, pdata->currentWeaponIndex);
        eq->MountingShield(pdata->currentShieldIndex);
    }
    ani = GetComponentInChildren<Animator>();
    if (Animator* a = ani.get()) a->SetBool("isWalk", true);
    if (Animator* d = dogAni.get()) d->SetInteger("state", kDogWalk);
    // The ground's wrap in Update jumps back to this object's own position, so it is read once
    // before anything scrolls.
    startPos = transform().position();
    // The first tree comes after 1 s, then one every 8 s.
    InvokeRepeating(method::kCreateTree, 1, 8);
    if (Animation* c = cAni.get())
        if (AnimationState* card = c->State(kCardClip)) card->speed = 0.5f;
    StartRoutine(FadeIn());
    StartRoutine(CriditTextShow());
}

void EndingManager::Update() {
    Scroll(groundRoot, groundSpeed);
    Scroll(mountain01Root, mountain01Speed);
    Scroll(mountain02Root, mountain02Speed);
    // Only the ground wraps; the two mountain layers keep drifting for the whole ending.
    if (GameObject* g = groundRoot.get(); g && g->transform().position().z < kGroundWrapZ)
        g->transform().SetPosition(startPos);
}

void EndingManager::CreateTree() {
    if (tree.empty() || treeSpawnPoint.empty()) return;
    const Prefab& kind = tree[static_cast<size_t>(Random::Range(0, static_cast<int>(tree.size())))];
    // The draw is 0 or 1, so points past the second are not used. The remainder turns 1 into 0
    // when there is a single point.
    const Ref<GameObject>& point =
        treeSpawnPoint[static_cast<size_t>(Random::Range(0, 2)) % treeSpawnPoint.size()];
    if (kind && point) Instantiate(kind, point->transform().position(), Quaternion::identity());
}

void EndingManager::SetFadeAlpha(float alpha) {
    if (Image* f = fadeImage.get()) f->color.a = alpha;
}

// Holds the screen opaque for 1 s, then clears it over fadeTime seconds. With fadeTime 1 and
// frames of 0.25 s the alpha goes 1, 0.75, 0.5, 0.25, 0. The alpha is written before the test, so
// the last value reaches the image before it is switched off.
Routine EndingManager::FadeIn() {
    Image* f = fadeImage.get();
    if (!f) co_return;
    f->gameObject().SetActive(true);
    coolTime = 0;
    SetFadeAlpha(1);
    co_await Seconds(1);
    while (true) {
        const float alpha = 1 - coolTime;
        SetFadeAlpha(alpha);
        if (alpha <= 0) break;
        coolTime += Time::deltaTime() / fadeTime;
        co_await NextFrame();
    }
    // Looked up again, as the image may have gone during the waits.
    if (fadeImage) fadeImage->gameObject().SetActive(false);
}

// Darkens over 2 s, as coolTime grows by half a unit a second, then waits 1 s more. The image's
// present alpha only decides whether the loop runs at all; the first step overwrites it with
// coolTime.
Routine EndingManager::FadeOut() {
    Image* f = fadeImage.get();
    if (!f) co_return;
    f->gameObject().SetActive(true);
    coolTime = 0;
    float alpha = f->color.a;
    while (alpha < 1) {
        co_await NextFrame();
        coolTime += Time::deltaTime() * 0.5f;
        alpha = coolTime;
        SetFadeAlpha(alpha);
    }
    co_await Seconds(1);
}

// Indexes 0 to 5 give a heading with one name a line; any other index, such as 6 after the last
// role, gives the closing thanks.
std::string EndingManager::CardText(int index) const {
    if (index < 0 || index >= kRoleCards) return "THANK YOU!!!";
    std::string text = std::string(kRoles[index]) + "\r\n";
    for (const std::string& name : creditNames[static_cast<size_t>(index)]) text += name + "\r\n";
    return text;
}

Routine EndingManager::CriditTextShow() {
    co_await Seconds(kFirstCard);
    // The <= adds the closing card, so seven cards run from 5 s to 5 + 7 * 9 = 68 s.
    for (int card = 0; card <= kRoleCards; ++card) {
        if (Text* t = criditText.get()) t->text = CardText(card);
        if (Animation* c = cAni.get()) c->Play(kCardClip);
        co_await Seconds(kCardSeconds);
    }
    // Started but not awaited: its 3 s run inside the kAfterFade wait, so the screen is dark
    // before the load.
    StartRoutine(FadeOut());
    co_await Seconds(kAfterFade);
    ResetData();
    LoadScene("TitleScene");
}

// Clears only the quest fields and leaves the rest of the hero's record as it is. The hexagon
// record is saved unchanged, even when the player record is missing.
void EndingManager::ResetData() {
    if (PlayerBaseData* p = pdata.get()) {
        p->quest_ProgressCheck = 0;
        p->quest_SelectNumber = 0;
        p->quest_ProcessCount = 0;
        p->quest_goVillageCheck = 0;
        p->DataSave();
    }
    if (HexagonBaseData* h = hdata.get()) h->HexagonDataSave();
}

}  // namespace vrpg
