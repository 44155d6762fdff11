/*
 * Assembles the camera and sound objects of a battle scene and wires their components together.
 * The camera is split in two: the outer object follows the hero and carries the shake, and the
 * child holds the view, so it inherits both movements.
 */
#include "scenes/battle_scene_parts.h"

#include "core/scene/camera_move_smooth.h"
#include "core/scene/camera_shake.h"
#include "core/scene/method_names.h"
#include "core/scene/obstacle_check.h"
#include "core/scene/tags.h"
#include "core/shell/bgm_manager.h"
#include "core/shell/sound_clip_manager.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace vrpg {

GameObject& BuildBattleCamera(GameObject& hero) {
    GameObject* rig = NewObject("Camera_Shake");
    // 14 up and 12 back puts the hero about 49 degrees below the horizontal, which the eye's 50
    // degree tilt matches.
    rig->transform().SetPosition(hero.transform().position() + Vector3(0, 14, -12));
    auto& follow = rig->AddComponent<CameraMoveSmooth>();
    follow.target = &hero;
    auto& ani = rig->AddComponent<Animation>();
    // The event at 0.3 s falls on the clip's end and calls the shake-off method by name.
    ani.AddClip(
        MakeClip("CameraShake", 0.3f, AnimationWrapMode::Once, {{0.3f, method::kFrameEvent_ShakeOff, {}}}));
    rig->AddComponent<CameraShake>();
    GameObject* eye = NewObject("Main Camera", &rig->transform());
    eye->SetTag(kMainCameraTag);
    eye->transform().SetEulerAngles({50, 0, 0});
    eye->AddComponent<Camera>();
    eye->AddComponent<ObstacleCheck>();  // scenery between it and the hero turns see-through
    return *rig;
}

GameObject& BuildSoundManager(const std::string& music) {
    GameObject* o = NewObject("SoundManager");
    auto& sound = o->AddComponent<SoundClipManager>();
    sound.bgmSource = &o->AddComponent<AudioSource>();
    sound.sfxSource = &o->AddComponent<AudioSource>();
    // The music is the plain player's, which the final boss's fall switches to clip 1.
    GameObject* bgm = NewObject("BGMManager");
    // The source does not start by itself; BGMManager is given the clips.
    bgm->AddComponent<AudioSource>().playOnAwake = false;
    bgm->AddComponent<BGMManager>().aClips = {MakeAudioClip(music, 90),
                                              MakeAudioClip(music + "_Victory", 90)};
    return *o;
}

}  // namespace vrpg
