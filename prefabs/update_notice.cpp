#include "prefabs/update_notice.h"

#include <string>

#include "core/shell/notice_process.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {

// An element placed by its centre's offset from its parent's centre, in reference pixels.
GameObject& Element(GameObject& parent, const std::string& name, Vector2 offset, Vector2 size) {
    GameObject* o = NewObject(name, &parent.transform());
    RectTransform& rect = o->AddComponent<RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(offset);
    return *o;
}

Text& Label(GameObject& parent, const std::string& name, Vector2 offset, Vector2 size, int fontSize) {
    Text& t = Element(parent, name, offset, size).AddComponent<Text>();
    t.fontSize = fontSize;
    t.alignment = TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

Text& CaptionedButton(GameObject& window, NoticeProcess& notice, const std::string& name,
                      const char* handler, Vector2 offset) {
    constexpr Vector2 kSize{220, 64};
    GameObject& o = Element(window, name, offset, kSize);
    o.AddComponent<Image>();
    o.AddComponent<Button>().onClick.BindMethod(notice, handler);
    return Label(o, "Text", {0, 0}, kSize, 26);
}

}  // namespace

void BuildUpdateNotice(GameObject& root) {
    root.AddComponent<RectTransform>().Stretch();
    GameObject& window = Element(root, "NoticeWindow", {0, 0}, {760, 460});
    window.AddComponent<Image>();
    window.SetActive(false);

    NoticeProcess& notice = root.AddComponent<NoticeProcess>();
    notice.noticeWindow = &window;
    notice.noticeTexts[0] = &Label(window, "Header", {0, 180}, {700, 50}, 30);
    notice.setTitleText = &Label(window, "Title", {0, 110}, {700, 50}, 28);
    Text& description = Label(window, "Description", {0, 0}, {700, 150}, 22);
    description.alignment = TextAnchor::UpperLeft;
    notice.setDescriptionText = &description;
    notice.noticeTexts[1] = &CaptionedButton(window, notice, "LinkButton", "ButtonEvent_Link", {-140, -170});
    notice.noticeTexts[2] = &CaptionedButton(window, notice, "CancelButton", "ButtonEvent_Cancel", {140, -170});
}

Prefab UpdateNoticePrefab() {
    static const Prefab prefab = MakePrefab("UpdateNotice", BuildUpdateNotice);
    return prefab;
}

GameObject& MountUpdateNotice(Transform& canvas) {
    return *Engine::Current()->Instantiate(UpdateNoticePrefab(), &canvas);
}

}  // namespace vrpg
