/*
 * Compares the app's version with the one the service publishes and shows or hides the notice
 * window accordingly. Awake starts the request only when the network is reachable; the routine
 * waits for the reply, stores it in noticeData and passes control to CheckVersion. The texts are
 * written before the window is shown, and the two buttons both close it.
 */
#include "core/shell/notice_process.h"

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/web_reply.h"
#include "engine/net/web_service.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {
// An unset label is skipped, so the window works with some of its texts left unlinked.
void Write(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}
}  // namespace

void NoticeProcess::Awake() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (!pdata) Log::Error("NoticeProcess: no player state on an object tagged DataManager");

    isNetwork = IsReachable(Application::Current().internetReachability());
    if (!isNetwork) {
        SetWindowShown(false);
        return;
    }
    StartRoutine(NoticeLoadWebData());
}

Routine NoticeProcess::NoticeLoadWebData() {
    auto request = Web().Get("NoticeLoad.php");
    co_await WaitForReply(request);
    if (request->failed()) co_return;  // the client logged why
    auto reply = ReadNoticeReply(request->text());
    if (!reply) co_return;
    noticeData = std::move(*reply);
    CheckVersion();
}

// The two float fields fall back to 0 when a version cannot be parsed, but the decision does not
// use them: IsNewerVersion parses the strings itself and answers false in that case.
void NoticeProcess::CheckVersion() {
    const std::string& appVersion = Application::Current().version();
    currentVersion = ParseDecimal(appVersion).value_or(0.0f);
    updateVersion = ParseDecimal(noticeData.version).value_or(0.0f);
    if (!IsNewerVersion(appVersion, noticeData.version)) {
        SetWindowShown(false);
        return;
    }
    PlayerBaseData* p = pdata.get();
    if (p) {
        // Relies on the three description rows being consecutive, starting at kUpdateNoticeTitle.
        for (int i = 0; i < 3; ++i)
            Write(noticeTexts[static_cast<size_t>(i)], p->GetDescription(desc::kUpdateNoticeTitle + i));
        // Language codes start at 1 and the arrays at 0, so code 2 reads index 1, the English
        // title and text.
        int language = p->selectLanguage;
        // Any other language code keeps the window's own title and text.
        if (language >= 1 && language <= 3) {
            Write(setTitleText, noticeData.titles[static_cast<size_t>(language - 1)]);
            Write(setDescriptionText, noticeData.texts[static_cast<size_t>(language - 1)]);
        }
    }
    SetWindowShown(true);
}

void NoticeProcess::ButtonEvent_Cancel() { SetWindowShown(false); }

// The window is hidden first, so it closes even when no link is set and nothing is opened.
void NoticeProcess::ButtonEvent_Link() {
    SetWindowShown(false);
    Application& app = Application::Current();
    std::string link = app.GetSetting(AppSettingKeys::StoreLink);
    if (link.empty()) {
        Log::Warning("Update notice: no store link is set");
        return;
    }
    app.OpenURL(link);
}

void NoticeProcess::SetWindowShown(bool shown) {
    if (GameObject* window = noticeWindow.get()) window->SetActive(shown);
}

}  // namespace vrpg
