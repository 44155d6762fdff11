/*
 * Builds the farm screen and its field in one batch and moves the avatar about so that plots react
 * to it as in play. Planting goes through StepOnto and the screen's own button event, and the
 * results are read back as names of child objects.
 */
#include "tests/facilities/farm_world.h"

#include "core/scene/child_objects.h"
#include "prefabs/crop_field.h"
#include "prefabs/farm_screen.h"

namespace vrpg::testing {

namespace {
// Joins the names with commas, so children A and B give "A,B" and no children give "". Objects
// waiting to be destroyed are still listed as children and must be skipped.
std::string ChildNames(const Transform& parent) {
    std::string names;
    for (const Transform* c : parent.children()) {
        if (c->gameObject().destroyPending()) continue;
        names += (names.empty() ? "" : ",") + c->gameObject().name();
    }
    return names;
}
}  // namespace

void FarmWorld::BuildFarm() {
    Build([this] {
        farm = &BuildFarmScreen(*canvas, *money);
        BuildCropField(*canvas, *farm, kField);
    });
    engine.Step();
    TakeSounds();
}

void FarmWorld::StepOnto(int i) {
    // Leaving first gives a fresh contact even when the avatar already stands on plot i.
    StepOff();
    MoveAvatarTo(Plot(i).transform().position());
    engine.Step();
}

void FarmWorld::StepOff() {
    MoveAvatarTo(kFarAway);
    engine.Step();
    engine.Step();  // the talk ends a frame after the avatar walked off
}

void FarmWorld::Plant(int i, int kind) {
    // Tops up an empty stock only; a larger one set by the test is kept.
    if (player().seeds[static_cast<size_t>(kind)] < 1) player().seeds[static_cast<size_t>(kind)] = 1;
    StepOnto(i);
    farm->ButtonEvent_GrowSeed(kind);
    engine.Step();
}

std::string FarmWorld::Model(int i) { return ChildNames(Plot(i).transform()); }

std::string FarmWorld::Markers(int i) {
    GameObject* anchor = farm->fxPosition[static_cast<size_t>(i)].get();
    return anchor ? ChildNames(anchor->transform()) : "(no anchor)";
}

void FarmWorld::DestroyMarkers(int i) {
    if (GameObject* anchor = farm->fxPosition[static_cast<size_t>(i)].get())
        DestroyChildren(&anchor->transform());
}

}  // namespace vrpg::testing
