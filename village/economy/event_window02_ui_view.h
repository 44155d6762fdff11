#pragma once
// The raid alarm: a countdown gauge that loads a trip scene, or the castle defence, once it
// is full (about 6.7 s), unless the player presses its button first. For a trip the button
// calls the trip off; for the castle it settles a repair bill instead, which takes the gold
// at once and leaves the castle at 10% of its HP limit.
#include <array>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class Image;
class MoneyUIAnimation;
class PlayerBaseData;
class Text;

class EventWindow02UIView : public Component {
    VRPG_COMPONENT(EventWindow02UIView)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_GoDestination, &EventWindow02UIView::ButtonEvent_GoDestination);
    }
    static constexpr const char* kClip = "EventWindow02_Ani";
    static constexpr float kFillPerSecond = 0.15f;
    static constexpr float kBillLifetime = 2.5f;
    // Destinations, and the scenes they load.
    enum Destination { kMine = 0, kLand = 1, kSea = 2, kCastle = 3 };
    static const char* SceneOf(int destination);
    // Pictures: 1 port, 2 mine, 3 carriage, 4 castle.
    enum Picture { kPortPicture = 1, kMinePicture = 2, kCarriagePicture = 3, kCastlePicture = 4 };

    int mending = 0, secuity = 0, restore = 0, cost = 0;
    int totalMoney = 0;
    Ref<GameObject> eventRoot;
    Ref<GameObject> resultRoot;
    std::array<Ref<Text>, 6> damageText;
    std::vector<Ref<GameObject>> characterImages;
    Ref<Text> buttonText;
    Ref<Text> eventText;
    Ref<Image> gauge;
    Ref<Animation> ani;
    Ref<MoneyUIAnimation> mAni;
    Ref<PlayerBaseData> pdata;
    bool isStop = false;
    int selectDestination = kMine;

    void Awake() override;
    void Update() override;
    void ButtonEvent_GoDestination();
    void DamageMoneyResult();

    void ShowPicture(int picture);
    float fill() const;

  private:
    void SetFill(float f);
    float fill_ = 0;  // the fill when the template has no gauge image
};

}  // namespace vrpg
