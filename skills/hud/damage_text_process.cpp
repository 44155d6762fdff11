/*
 * Creates damage numbers and moves each along an arc. Spawn fills in the start point, the critical
 * mark and the text; Start then picks a random landing spot and prepares the arc, and Update
 * advances it.
 */
#include "skills/hud/damage_text_process.h"

#include "core/scene/geometry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_markup.h"

namespace vrpg {

void DamageTextProcess::DrawDamageText(int damage) {
    if (tMesh) tMesh->text = DamageTextMarkup(isPlayer, isCritical, damage);
}

void DamageTextProcess::Start() {
    DestPos = RandomSpherInPoint(Engine::Current()->random(), 4.5f, transform().position());
    Vector3 start = StartPos ? StartPos->transform().position() : transform().position();
    arc.PreCalculate(start, DestPos);
}

void DamageTextProcess::Update() {
    if (!StartPos) return;  // the fighter is gone: the number stays where it is
    // The start is read again each frame, so the lob is measured from where the fighter stands
    // now.
    transform().SetPosition(arc.Move(StartPos->transform().position(), Time::deltaTime()));
}

DamageTextProcess* DamageTextProcess::Spawn(const Prefab& prefab, GameObject* point,
                                            std::optional<bool> critical, int damage) {
    if (!prefab) return nullptr;
    // Without a point the number appears at the origin, and Update leaves it there because
    // StartPos is null.
    Vector3 at = point ? point->transform().position() : Vector3{};
    GameObject* number = Instantiate(prefab, at, Quaternion::identity());
    auto* text = number->GetComponentInChildren<DamageTextProcess>(true);
    if (!text) {
        Log::Warning("Damage number template '" + prefab->name + "' has no DamageTextProcess");
        return nullptr;
    }
    text->StartPos = point;
    if (critical) text->isCritical = *critical;
    // Comes after the critical mark, since the text is built from isCritical at this moment.
    text->DrawDamageText(damage);
    return text;
}

}  // namespace vrpg
