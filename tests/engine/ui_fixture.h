#pragma once
// The smallest UI scene: an engine with an 800x600 screen and one screen canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vrpg {

struct UiScene {
    Engine engine;
    UiSystem& ui = engine.Service<UiSystem>();
    GameObject* canvas = nullptr;

    UiScene() {
        ui.SetScreenSize({800, 600});
        canvas = engine.NewObject("Canvas");
        AddScreenCanvas(*canvas);
    }

    // An element of `size` whose centre is at screen point `center`, under `parent` (the
    // canvas when none is given).
    GameObject* Element(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        GameObject* o = engine.NewObject(name, &(parent ? parent : canvas)->transform());
        auto& rt = o->AddComponent<RectTransform>();
        rt.SetSize(size);
        o->transform().SetPosition({center.x, center.y, 0});
        return o;
    }
    // A full-screen element, as a block window is.
    GameObject* Cover(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = engine.NewObject(name, &(parent ? parent : canvas)->transform());
        o->AddComponent<RectTransform>().Stretch();
        return o;
    }
};

struct UiFixture : ::testing::Test, UiScene {};

}  // namespace vrpg
