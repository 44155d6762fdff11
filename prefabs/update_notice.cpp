/*
 * Builds the update window in its hidden state and wires it to a NoticeProcess. The captions start
 * empty, and the component receives the texts to fill and the clicks of both buttons.
 */
#include "prefabs/update_notice.h"

#include "core/scene/method_names.h"
#include "core/shell/notice_process.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

NoticeProcess& BuildUpdateNotice(GameObject& canvas) {
    // The component sits on a holder beside the window, not inside it, so hiding the window does
    // not switch the component off.
    GameObject* holder = NewObject("NoticeProcess", &canvas.transform());
    NoticeProcess& notice = holder->AddComponent<NoticeProcess>();
    GameObject& window = UiCover(canvas, "NoticeWindow");
    GameObject& panel = UiPanel(window, "NoticePanel", {640, 360}, {760, 460});
    notice.noticeWindow = &window;
    notice.noticeTexts[0] = &UiLabel(panel, "NoticeHeader", "", {640, 540}, {700, 50});
    notice.setTitleText = &UiLabel(panel, "NoticeTitle", "", {640, 470}, {700, 50});
    notice.setDescriptionText = &UiLabel(panel, "NoticeText", "", {640, 350}, {700, 160});
    notice.noticeTexts[0]->alignment = TextAnchor::MiddleCenter;
    notice.setTitleText->alignment = TextAnchor::MiddleCenter;
    Button& link = UiButton(panel, "NoticeLinkButton", "", {500, 190}, {220, 64});
    Button& cancel = UiButton(panel, "NoticeCancelButton", "", {780, 190}, {220, 64});
    link.onClick.BindMethod(notice, method::kButtonEvent_Link);
    cancel.onClick.BindMethod(notice, method::kButtonEvent_Cancel);
    // Slots 1 and 2 are the link and cancel captions, slot 0 the header; swapping them would put
    // the wrong words on the buttons.
    notice.noticeTexts[1] = &UiCaption(link);
    notice.noticeTexts[2] = &UiCaption(cancel);
    window.SetActive(false);
    return notice;
}

}  // namespace vrpg
