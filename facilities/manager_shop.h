#pragma once
// The carried goods list: one row per kind of goods the hero carries (name, price range,
// count), built each time the list is shown and removed each time it is hidden; a "none"
// window stands in when nothing is carried. Read-only.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;

class Manager_Shop : public Component {
    VRPG_COMPONENT(Manager_Shop)
    Prefab itemListPrefab;  // a row whose first three children carry texts: name, range, count
    Ref<GameObject> panal_ItemContents;
    Ref<GameObject> noneItemWindow;
    Ref<PlayerBaseData> pdata;

    void OnEnable() override;
    void OnDisable() override;
    void CreateItemList();
    static void ChildObjectClear(GameObject* container);
};

}  // namespace vrpg
