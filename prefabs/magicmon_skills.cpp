/*
 * Builds the attack templates of the magicmons, for the party and for a rival. A few helpers each
 * make one form of attack: lobbed, straight, standing blast, or a spawner that releases another
 * template. MagicmonSkillPrefabs and RivalMagicmonSkillPrefab then combine them by kind, nesting
 * one template in another where a skill needs it. The rival's versions differ by the isPvp flag,
 * which has to be set on the spawner and on what it releases. Most templates are made anew on each
 * call, while the tornado, knife ring, clone and clone shot are shared statics.
 */
#include <string>

#include "core/scene/delete_object.h"
#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "prefabs/ally_skills.h"
#include "prefabs/prefab_parts.h"
#include "prefabs/stage_loot.h"
#include "skills/magicmon/magicmon_alter.h"
#include "skills/magicmon/magicmon_continuity.h"
#include "skills/magicmon/magicmon_ice_knife.h"
#include "skills/magicmon/magicmon_nome_move.h"
#include "skills/magicmon/magicmon_parabola.h"
#include "skills/magicmon/magicmon_poison_ball.h"
#include "skills/magicmon/magicmon_straight.h"
#include "skills/magicmon/magicmon_tornado_move.h"
#include "skills/projectiles/bullet_magicmon.h"

namespace vrpg {

namespace {

using prefab_parts::Child;

// Slot 0 is the attack's own sound and slot 1 its hit sound: "Laser" gives Laser and LaserHit.
std::vector<AudioClipRef> Sounds(const std::string& name) {
    return {MakeAudioClip(name, 0.3f), MakeAudioClip(name + "Hit", 0.3f)};
}

// Settings for one lobbed shot, filled by position in the tables below, so the order of the
// members is part of the interface. {"IceBall", 1, false, false, true, 1.5f} means damage 1, no
// burst, no single strike, pulses, radius 1.5. New members belong at the end, with a default.
struct LobShape {
    const char* name;
    int damageValue = 1;
    bool burst = false, strike = true, pulses = false;
    float radius = 1.2f;
    // What a burst releases; it stays empty unless burst is set, as for the fire burst and its
    // bolts.
    Prefab burstShot;
    bool pvp = false;  // the rival's: hits the party
};

Prefab Lob(const LobShape& shape) {
    // The shape is captured by value, because the tables pass temporaries that are gone once the
    // skill list is returned. The name is still just a pointer, so it must be a string that lives
    // on, such as a literal.
    return MakePrefab(shape.name, [shape](GameObject& root) {
        GameObject& start = Child(root, "StartPoint");
        GameObject& dest = Child(root, "DestPoint");
        GameObject& body = Child(root, "Shot");
        auto& shot = body.AddComponent<Magicmon_Parabola>();
        body.AddComponent<AudioSource>().playOnAwake = false;
        // Playing on awake is off, so the clips given here sound when the shot plays them and not
        // at the moment it is made.
        shot.soundClip = Sounds(shape.name);
        shot.arc.speed = 1.6f;
        shot.startPoint = &start;
        shot.destPoint = &dest;
        shot.bulletMesh = &Child(body, "Body");
        shot.groundFx = &Child(body, "GroundFx", {}, false);
        shot.damageValue = shape.damageValue;
        shot.attackRadius = shape.radius;
        shot.isDispersion = shape.burst;
        shot.isOneDamage = shape.strike;
        shot.isMultiDamage = shape.pulses;
        shot.dispersionBullet = shape.burstShot;
        shot.isPvp = shape.pvp;
    });
}

// Settings for one straight shot, also filled by position. {"Meteor", 4, 10, 2, 3, true} means
// damage 4, speed 10, stay time 2, radius 3, and falling.
struct StraightShape {
    const char* name;
    int damageValue = 1;
    float speed = 12, stayTime = 1.5f, radius = 0.9f;
    bool ground = false;  // falls from where it is made and blasts the ground
    bool pvp = false;
};

Prefab Straight(const StraightShape& shape) {
    return MakePrefab(shape.name, [shape](GameObject& root) {
        // The shot sits on the root unless it falls. Then a child carries it, so the tilt applies
        // to the child and the root stays level; the code below works on the carrier and need not
        // know which it is.
        GameObject* carrier = &root;
        if (shape.ground) {
            // The falling shot flies along its own forward axis: its body points down.
            root.AddComponent<DeleteObject>().deleteTime = shape.stayTime + 2;
            carrier = &Child(root, "Fall");
            // Turning 90 degrees about x points the forward axis straight down.
            carrier->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
        }
        auto& shot = carrier->AddComponent<Magicmon_Straight>();
        carrier->AddComponent<AudioSource>().playOnAwake = false;
        shot.soundClip = Sounds(shape.name);
        shot.damageValue = shape.damageValue;
        shot.speed = shape.speed;
        shot.stayTime = shape.stayTime;
        shot.attackRadius = shape.radius;
        shot.isGround = shape.ground;
        shot.isPvp = shape.pvp;
        shot.bulletMesh = &Child(*carrier, "Body");
        shot.hitFx = &Child(*carrier, "HitFx", {}, false);
        shot.missFx = &Child(*carrier, "MissFx", {}, false);
    });
}

// An attack that stands where it is made, with no speed or body to fly. With pulses set, it is
// marked to deal damage more than once.
Prefab Blast(const char* name, int damageValue, float radius, bool pulses, bool pvp = false) {
    return MakePrefab(name, [=](GameObject& root) {
        auto& blast = root.AddComponent<Magicmon_NomeMove>();
        blast.isPvp = pvp;
        blast.damageValue = damageValue;
        blast.attackRadius = radius;
        blast.isMultiDamage = pulses;
        // The component is told which object is the whole blast; here that is the object it sits
        // on.
        blast.rootObject = &root;
        Child(root, "BlastFx");
    });
}

// The order must match the flags array in Barrage, where the value is used as an index. A new
// series needs an entry in both, at the same place.
enum Series { kFire, kStone, kPoison, kLightning, kLightningArea, kTornado, kDarkBall, kDarkAlter };

// A spawner that holds a bullet template and one series flag saying how to release it. Its pvp
// setting reaches the spawner alone, so the bullet has to be built with its own.
Prefab Barrage(const char* name, Series series, const Prefab& bullet, float radius = 0, bool pvp = false) {
    return MakePrefab(name, [=](GameObject& root) {
        auto& spawner = root.AddComponent<Magicmon_Continuity>();
        spawner.isPvp = pvp;
        spawner.bullet = bullet;
        spawner.attackAreaRadius = radius;
        spawner.desposition = &Child(root, "DestPosition");
        // Turns the series into the component's separate switches: kStone is 1, so isStoneBall is
        // set and the other seven keep their defaults.
        bool* flags[] = {&spawner.isFireBall,  &spawner.isStoneBall,     &spawner.isPosionBall,
                         &spawner.isLightning, &spawner.isLightningArea, &spawner.isMultiTornado,
                         &spawner.isDarkBall,  &spawner.isDarkAlter};
        *flags[series] = true;
    });
}

Prefab PoisonBall(const char* name, float speed) {
    return MakePrefab(name, [=](GameObject& root) {
        auto& ball = root.AddComponent<Magicmon_PoisonBall>();
        ball.speed = speed;
        ball.deleteFx = EffectPrefab("PoisonBurstFx", 1);
    });
}

Prefab Tornado() {
    static const Prefab tornado = MakePrefab("WindTornado", [](GameObject& root) {
        auto& agent = root.AddComponent<NavMeshAgent>();
        // Disabled in the template, so a new tornado does not navigate until its agent is switched
        // on.
        agent.SetEnabled(false);
        agent.speed = 4;
        auto& touch = root.AddComponent<SphereCollider>();
        // As a trigger the tornado detects what it overlaps without shoving it aside.
        touch.isTrigger = true;
        touch.radius = 1.2f;
        root.AddComponent<Magicmon_TornadoMove>().deleteFx = EffectPrefab("TornadoFadeFx", 1);
    });
    return tornado;
}

// Eight knives round the hero, each tagged "Bullet" so that the next ring can clear this one.
Prefab IceKnifeRing() {
    static const Prefab ring = MakePrefab("IcemonKnifeRing", [](GameObject& root) {
        prefab_parts::BuildKnifeRing<Magicmon_IceKnife>(root, {"Icemon", 8, 2, 0.5f, 200, "Bullet"});
    });
    return ring;
}

Prefab CloneShot() {
    static const Prefab shot = MakePrefab("DarkCloneShot", [](GameObject& root) {
        auto& bullet = root.AddComponent<Bullet_Magicmon>();
        // Marks the shot as coming from a clone, not from the magicmon itself.
        bullet.isAlter = true;
        bullet.speed = 14;
        bullet.stayTime = 1.2f;
        bullet.soundClip = Sounds("DarkCloneShot");
        root.AddComponent<AudioSource>().playOnAwake = false;
        bullet.centerPoint = &Child(root, "CenterPoint", {0, -0.5f, 0});
        bullet.bulletMesh = &Child(root, "BulletMesh");
        bullet.hitFx = &Child(root, "HitFx", {}, false);
        bullet.missFx = &Child(root, "MissFx", {}, false);
    });
    return shot;
}

}  // namespace

// A clone has two halves: the root carries the tag, agent and brain, and the child model carries
// the animation and the receiver of its events. They are linked both ways, the brain holding the
// animation and the receiver holding the brain.
Prefab MagicmonClonePrefab() {
    static const Prefab clone = MakePrefab("DarkClone", [](GameObject& root) {
        root.SetTag("Alter");
        auto& agent = root.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.angularSpeed = 720;
        auto& brain = root.AddComponent<Magicmon_Alter>();
        brain.deleteFx = EffectPrefab("DarkCloneFadeFx", 1);
        GameObject& body = Child(root, "CloneModel");
        auto& ani = body.AddComponent<Animation>();
        ani.AddClip(MakeClip("Run", 0.8f, AnimationWrapMode::Loop));
        // The attack lasts 0.8: the shot is due at 0.3, and the check for ending the attack comes
        // at 0.8, right at the end of the clip. If the clip is shortened, the second event must
        // move with it.
        ani.AddClip(MakeClip("Attack01", 0.8f, AnimationWrapMode::Once,
                             {{0.3f, method::kFrameEvent_AlterDamage, {}},
                              {0.8f, method::kFraneEvent_AlterAttackOffCheck, {}}}));
        brain._ani = &ani;
        // Put on the same object as the animation, since that is where clip events are delivered;
        // on the root it would miss them.
        auto& events = body.AddComponent<Magicmon_AlterFraneEvent>();
        events.bullet = CloneShot();
        events.magicmon = &brain;
        events.alterAttackPoint = &Child(body, "AlterAttackPoint", {0, 0.5f, 0.6f});
    });
    return clone;
}

// Gives a kind its three skills in order, for kinds 1 to 8. Apart from the shared statics, each
// call builds new templates, so the result is worth keeping rather than asking for it again.
std::array<Prefab, 3> MagicmonSkillPrefabs(int kind) {
    switch (kind) {
        case 1: {  // fire: a fire ball, a volley of fire bolts, a ball that bursts into bolts
            // One bolt template serves twice, as the volley's bullet and as what the burst ball
            // releases.
            const Prefab bolt = Straight({"FireBolt", 1});
            return {Lob({"FireBall", 2}), Barrage("FireVolley", kFire, bolt),
                    Lob({"FireBurst", 2, true, true, false, 1.5f, bolt})};
        }
        case 2:  // stone: a boulder, a rain of stones, a meteor from above
            // The 4 after the stone is the radius of the area the rain falls over, not damage.
            return {Lob({"Boulder", 2}), Barrage("StoneRain", kStone, Lob({"Stone", 1}), 4),
                    Straight({"Meteor", 4, 10, 2, 3, true})};
        case 3:  // ice: a pulsing ice ball, an ice spear, the knife ring
            return {Lob({"IceBall", 1, false, false, true, 1.5f}), Straight({"IceSpear", 2, 14}),
                    IceKnifeRing()};
        case 4:  // poison: poison balls, a poison cloud, faster poison balls
            return {Barrage("PoisonVolley", kPoison, PoisonBall("PoisonBall", 1.5f)),
                    Blast("PoisonCloud", 1, 3, true),
                    Barrage("PoisonSwarm", kPoison, PoisonBall("PoisonBallFast", 2.5f))};
        case 5:  // mecha: missiles, a laser, a bombardment from above
            // Missiles and bombs borrow the fire and stone series, so a change to how those
            // release their bullets also changes the mecha's skills.
            return {Barrage("MissileVolley", kFire, Straight({"Missile", 1, 16})),
                    Straight({"Laser", 3, 20, 1, 1.2f}), Barrage("Bombardment", kStone, Lob({"Bomb", 1}), 5)};
        case 6:  // lightning: strikes on listed enemies, a field of pulsing areas, a great bolt
            // The strikes are given no radius and keep 0, while the field spreads its areas over a
            // radius of 6.
            return {Barrage("LightningStrikes", kLightning, Blast("LightningStrike", 2, 1.5f, false)),
                    Barrage("LightningField", kLightningArea, Blast("LightningArea", 1, 2, true), 6),
                    Blast("GreatBolt", 6, 3, false)};
        case 7:  // wind: tornados, a wind blade, a cyclone on the target
            return {Barrage("Tornados", kTornado, Tornado()), Straight({"WindBlade", 2, 14}),
                    Blast("Cyclone", 2, 3, true)};
        case 8:  // dark: a ring of dark shots, a rain of dark balls, the clones
            return {Straight({"DarkShot", 1, 10}), Barrage("DarkRain", kDarkBall, Lob({"DarkBall", 2}), 4),
                    Barrage("DarkClones", kDarkAlter, MagicmonClonePrefab())};
        default:
            // An unknown kind gets an array of three empty prefabs, so the caller must check an
            // entry before using it.
            return {};
    }
}

// Gives a rival one skill per kind, numbered differently from the list above: poison is left out
// and later kinds move down by one. Mecha is 5 there but 4 here, and dark is 8 there but 7 here,
// so a party kind must not be passed in unchanged.
Prefab RivalMagicmonSkillPrefab(int kind) {
    // These wrappers take the shape by value, set its flag and build from the copy, so the entries
    // below cannot forget it.
    const auto lob = [](LobShape shape) {
        shape.pvp = true;
        return Lob(shape);
    };
    const auto straight = [](StraightShape shape) {
        shape.pvp = true;
        return Straight(shape);
    };
    switch (kind) {
        case 1:
            return lob({"PVPFireBall", 2});
        case 2:
            return lob({"PVPBoulder", 2});
        case 3:
            return lob({"PVPIceBall", 1, false, false, true, 1.5f});
        case 4:  // mecha: the laser, fired the way the magicmon faces
            return straight({"PVPLaser", 3, 20, 1, 1.2f});
        case 5:  // lightning: strikes on the party's fighters round the rival
            // Both halves need the flag: the true inside Blast marks the strike and the last one
            // marks the spawner. The 0 is written out just to reach that last argument.
            return Barrage("PVPLightningStrikes", kLightning,
                           Blast("PVPLightningStrike", 2, 1.5f, false, true), 0, true);
        case 6:
            return straight({"PVPWindBlade", 2, 14});
        case 7:  // dark: made ten times in a ring
            return straight({"PVPDarkShot", 1, 10});
        default:
            return {};
    }
}

}  // namespace vrpg
