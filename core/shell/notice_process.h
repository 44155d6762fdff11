#pragma once
// Tells the player when a newer version of the app is published: once per start of its
// scene, if the network was reachable then, it asks the service for the latest version and
// shows its window (title and text in the player's language, a button to the store page).
// It changes no game state.
#include <array>

#include "core/scene/method_names.h"
#include "core/shell/notice_reply.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Text;

class NoticeProcess : public Component {
    VRPG_COMPONENT(NoticeProcess)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_Cancel, &NoticeProcess::ButtonEvent_Cancel);
        t.Add(method::kButtonEvent_Link, &NoticeProcess::ButtonEvent_Link);
    }

    // Editor links.
    Ref<GameObject> noticeWindow;
    Ref<Text> setTitleText;
    Ref<Text> setDescriptionText;
    std::array<Ref<Text>, 3> noticeTexts;  // descriptions 488, 489, 490

    float currentVersion = 0;
    float updateVersion = 0;
    NoticeReply noticeData;
    Ref<PlayerBaseData> pdata;
    bool isNetwork = false;

    void Awake() override;
    // Asks for the published version; a failed or unreadable reply leaves the window as it is.
    Routine NoticeLoadWebData();
    // Shows the window when the published version is newer than the app's, else hides it.
    void CheckVersion();
    void ButtonEvent_Cancel();
    // Hides the window and opens the store page of the app setting.
    void ButtonEvent_Link();

  private:
    void SetWindowShown(bool shown);
};

}  // namespace vrpg
