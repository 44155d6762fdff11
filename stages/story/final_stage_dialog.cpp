/*
 * Measures the hero's distance to a dialog point and an exit point each frame and turns it into
 * window and scene changes. FinalStageDialog makes the decisions and calls the dialog component on
 * the UI manager's object for the window. The box event component works apart from both.
 */
#include "stages/story/final_stage_dialog.h"

#include "combat/party/battle_player_sound.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "stages/props/prop_break.h"

namespace vrpg {

void UI_FinalDialogManager::Awake() { pdata = FindLivePlayer(); }

void UI_FinalDialogManager::FinalDialogShow() {
    if (GameObject* w = dialogWindow.get()) w->SetActive(true);
    // A space is put before the name but none after it, so the closing text must bring its own.
    // Without a record the window still opens, with its text unchanged.
    if (Text* t = dialogText.get(); t && pdata)
        t->text = pdata->GetDescription(kOpening) + " " + pdata->playerName + pdata->GetDescription(kClosing);
}

void UI_FinalDialogManager::FinalDialogHide() {
    if (GameObject* w = dialogWindow.get()) w->SetActive(false);
}

void FinalStageDialog::Start() {
    if (GameObject* ui = FindWithTag("UIManager")) fManager = ui->GetComponent<UI_FinalDialogManager>();
    bPlayer = FindWithTag("Player");
}

void FinalStageDialog::Update() {
    GameObject* hero = bPlayer.get();
    if (!hero || !dialogPoint || !exitPoint) return;
    const Vector3 at = hero->transform().position();
    dialogDistance = Vector3::Distance(at, dialogPoint->transform().position());
    exitDistance = Vector3::Distance(at, exitPoint->transform().position());
    // isCheck means the window is open, so show and hide each run once per visit. At a distance of
    // exactly 2 neither branch runs and the window stays as it is. isExit is not cleared on
    // leaving, so the exit keeps working after the hero walks away.
    if (dialogDistance < kReach && !isCheck) {
        isCheck = true;
        if (fManager) fManager->FinalDialogShow();
        if (GameObject* marker = exitPointObj.get()) marker->SetActive(true);
        isExit = true;
    }
    if (dialogDistance > kReach && isCheck) {
        isCheck = false;
        if (fManager) fManager->FinalDialogHide();
    }
    // Asked for every frame until the load happens; the engine keeps the first request.
    if (exitDistance < kReach && isExit) LoadScene(kEndingScene);
}

void FinalBoxFrameEvent::Start() {
    if (GameObject* ui = FindWithTag("UIManager")) bSound = ui->GetComponent<BattlePlayerSound>();
}

void FinalBoxFrameEvent::FremeEvent_SFXBoxSound(int soundIndex) {
    if (BattlePlayerSound* s = bSound.get()) s->SFXSound(soundIndex);
}

}  // namespace vrpg
