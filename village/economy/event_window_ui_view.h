#pragma once
// The village's event message window: a text with a character picture that closes itself
// after 3 s. A money message moves its gold when it goes, whatever ends it (its 3 s, a newer
// event window replacing it, the scene ending); an item message, whose goods were already
// added, plays a sound then.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class MoneyUIAnimation;
class SoundClipManager;
class Text;

class EventWindowUIView : public Component {
    VRPG_COMPONENT(EventWindowUIView)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kWindowDestroy, &EventWindowUIView::WindowDestroy);
    }
    static constexpr const char* kClip = "EventWindow_Ani";
    static constexpr float kLifetime = 3;
    static constexpr int kItemSound = 11;
    // Character pictures: 0 shop keeper, 1 port, 2 mine, 3 carriage and goods, 5 farm.
    enum Picture { kShopKeeper = 0, kPort = 1, kMine = 2, kCarriage = 3, kFarm = 5 };

    std::vector<Ref<GameObject>> characterImages;  // all hidden in the template
    Ref<Text> eventText;
    Ref<Animation> ani;
    Ref<MoneyUIAnimation> mAni;
    Ref<SoundClipManager> sManager;
    int saleMoney = 0;
    bool isMoney = false;
    bool isGetMoney = false;  // a money message adds (true) or takes (false) its gold
    bool isGetItem = false;

    void Awake() override;
    void OnDestroy() override;
    void WindowDestroy() {}

    void ShowPicture(int picture);
};

}  // namespace vrpg
