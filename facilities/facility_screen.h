#pragma once
// The way every facility screen of the village works, written once:
// - it notices its window being shown or hidden by polling it each frame (the buttons that
//   show and hide it are bound in the scene, the screen gets no call);
// - a request is ignored while the caution window is up or a job runs (RequestGuard);
// - checks run in the screen's fixed order and the first failure is the one refusal shown
//   in the caution window (Passes, with FacilityChecks);
// - gold and spirit exp are charged only through the currency display (ChargeGold,
//   ChargeSpiritExp), materials straight from the state by the screen itself;
// - an accepted job fills its gauge under the block window and, when full, shows the
//   caution window with the success text written at the press (StartJob).
//
// A screen derives from this, names its window (screenWindow), redraws in UIUpdateView and
// adds what is its own through the On* hooks. A screen with its own per-frame work calls
// FacilityScreen::Update() first.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "facilities/facility_checks.h"

namespace vrpg {

class Image;
class MoneyUIAnimation;
class PlayerBaseData;
struct PlayerState;
class SoundClipManager;
class Text;

class FacilityScreen : public Component {
    VRPG_COMPONENT(FacilityScreen)

    // Scene links shared by the screens (each uses those it has).
    Ref<GameObject> cautionWindow;
    Ref<Text> cautionText;
    Ref<GameObject> blockWindow;
    Ref<Image> jobGauge;
    Ref<MoneyUIAnimation> mAni;
    // Found when the screen is created.
    Ref<PlayerBaseData> pdata;
    Ref<SoundClipManager> sManager;

    // The window was seen shown at the last poll.
    bool isCheck = false;
    // A job runs.
    bool isJobRunning = false;
    // Gauge fill per second (0.5: a 2 s job, 0.4: a 2.5 s job).
    float jobSpeed = 0.5f;
    // A working sound asked for every frame of the job as a timed loop; -1 for none.
    int jobLoopSound = -1;
    float jobLoopSeconds = 2.5f;

    void Awake() override;
    void Update() override;

    // The screen's own window, as the scene links it.
    virtual GameObject* screenWindow() const = 0;
    // Rewrites the screen from the live state and its selection; changes no state.
    virtual void UIUpdateView() {}

    bool cautionShown() const;
    // True when a request (or an item selection) must do nothing at all.
    bool RequestGuard() const { return cautionShown() || isJobRunning; }

  protected:
    // Open edge: reset the selection, prepare; the redraw follows.
    virtual void OnOpenEdge() {}
    // Close edge, after the caution window was hidden: screen resets; the redraw follows.
    virtual void OnCloseEdge() {}
    // The gauge is full: the screen's own end step; the redraw follows.
    virtual void OnJobEnd() {}
    // A few screens leave the caution window as it was when they close.
    virtual bool keepsCautionAtClose() const { return false; }
    // Construction shows no caution window when its job ends.
    virtual bool showsCautionAtJobEnd() const { return true; }

    // Shows the refusal and returns false when a check failed.
    bool Passes(const FacilityChecks& checks);
    void Refuse(int description);
    void WriteCaution(int description);
    void ShowCaution();
    void ChargeGold(int price);
    void ChargeSpiritExp(int price);
    // Prizes added through the currency display.
    void PayGold(int amount);
    void PaySpiritExp(int amount);
    // An effect of the scene's sound player (none when the scene has no sound player).
    void PlaySound(int index);
    // Sets the job running under the block window; the success text is written now and
    // shown with the caution window when the gauge is full (-1: none).
    void StartJob(int successDescription);

  private:
    void PollWindow();
    void StepJob();
    float Fill() const;
    void SetFill(float fill);
    float fill_ = 0;  // the job's fill when the screen has no gauge image
};

}  // namespace vrpg
