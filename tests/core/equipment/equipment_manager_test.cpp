// Mounting the hero's body, weapon and shield models.
#include "core/equipment/equipment_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/equipment/find_weapon_position.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

// Both mount points are children of the body root, so they disappear together with the body that
// owns them. The weapon point gets a position and scale of its own so that a test can tell whether
// a mounted model took over the point's pose.
Prefab Body(const std::string& name) {
    return MakePrefab(name, [](GameObject& root) {
        GameObject* hand = NewObject("WeaponPoint", &root.transform());
        hand->transform().SetLocalPosition({0.5f, 1, 0});
        hand->transform().SetLocalScale({2, 2, 2});
        GameObject* arm = NewObject("ShieldPoint", &root.transform());
        arm->transform().SetLocalPosition({-0.5f, 1, 0});
        auto& marker = root.AddComponent<FindWeaponPosition>();
        marker.weaponPosition = hand;
        marker.shieldPosition = arm;
    });
}
Prefab Model(const std::string& name) {
    return MakePrefab(name, [](GameObject&) {});
}
// Names carry the index, so Models("Sword", 11) yields Sword0 to Sword10 and the name of a mounted
// child tells which entry was picked.
std::vector<Prefab> Models(const std::string& stem, int count) {
    std::vector<Prefab> out;
    for (int i = 0; i < count; ++i) out.push_back(Model(stem + std::to_string(i)));
    return out;
}

// The hero and the manager sit on separate tagged objects, and the hero stands off the origin with
// a scale other than one, so a body mounted with a default or world pose would show up in the
// checks.
struct EquipmentTest : ::testing::Test {
    Engine engine;
    GameObject* player = nullptr;
    Equipment_Manager* eq = nullptr;
    void SetUp() override {
        player = engine.NewObject("Hero");
        player->SetTag("Player");
        player->transform().SetLocalPosition({3, 0, 4});
        player->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        GameObject* ui = engine.NewObject("UIManager");
        ui->SetTag("UIManager");
        eq = &ui->AddComponent<Equipment_Manager>();
        eq->players = {Body("Body0"), Body("Body1")};
        eq->baseWeapon = {Model("BaseWeapon"), Model("BaseShield")};
        // Each array also holds an entry at the index that stands for the starting model: Sword10
        // exists, yet weapon index 10 must give BaseWeapon, and Shield13 exists, yet shield index
        // 13 must give BaseShield. The starting model is thus chosen by index and is not a
        // fallback for a missing entry.
        eq->swords = Models("Sword", 11);
        eq->axes = Models("Axe", 11);
        eq->maces = Models("Mace", 11);
        eq->shields = Models("Shield", 14);
    }
    // A replaced model stays in the child list until its destruction is carried out, so children
    // already marked for it are skipped. This lets a test read the result right after a mounting
    // call, without a Step.
    std::vector<std::string> ChildNames(GameObject* o) {
        std::vector<std::string> out;
        for (Transform* c : o->transform().children())
            if (!c->gameObject().destroyPending()) out.push_back(c->gameObject().name());
        return out;
    }
    // The body has to come first: it supplies the points that the weapon and shield hang from, and
    // a new body brings empty ones.
    void MountAll(int armor, int type, int weapon, int shield) {
        eq->MountingCharacter(armor);
        eq->MountingWeapon(type, weapon);
        eq->MountingShield(shield);
    }
};

TEST_F(EquipmentTest, TheBodyHangsUnderThePlayerAndItsPointsCarryWeaponAndShield) {
    MountAll(1, 2, 4, 3);
    engine.Step();
    ASSERT_EQ(player->transform().childCount(), 1);
    GameObject& body = player->transform().GetChild(0)->gameObject();
    // The mounted body is renamed; it does not keep the prefab's name, Body1.
    EXPECT_EQ(body.name(), "PlayerMesh");
    EXPECT_EQ(body.transform().localPosition(), Vector3::zero());
    // The body's local scale repeats the hero's own 1.5 although it is also the hero's child, so
    // the two multiply to 2.25 in the world.
    EXPECT_EQ(body.transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
    ASSERT_EQ(eq->weaponPoint.get(), &body.transform().Find("WeaponPoint")->gameObject());
    EXPECT_EQ(ChildNames(eq->weaponPoint.get()), (std::vector<std::string>{"Mace4"}));
    EXPECT_EQ(ChildNames(eq->shieldPoint.get()), (std::vector<std::string>{"Shield3"}));
    // A mounted model takes its point's own local pose.
    Transform& weapon = *eq->weaponPoint->transform().GetChild(0);
    // The model is a child of the point and repeats its pose, so the pose applies twice. Seen from
    // the body the weapon sits at (0.5 + 2 * 0.5, 1 + 2 * 1, 0) = (1.5, 3, 0) with scale 4.
    EXPECT_EQ(weapon.localPosition(), Vector3(0.5f, 1, 0));
    EXPECT_EQ(weapon.localScale(), Vector3(2, 2, 2));
}

TEST_F(EquipmentTest, StartingModelsAndWeaponTypes) {
    struct Case {
        int type, weapon, shield;
        std::vector<std::string> weapons, shields;
    } cases[] = {
        {0, 10, 13, {"BaseWeapon"}, {"BaseShield"}},
        {2, 10, 0, {"BaseWeapon"}, {"Shield0"}},  // index 10 whatever the type
        {7, 10, 1, {"BaseWeapon"}, {"Shield1"}},
        {0, 5, 13, {"Sword5"}, {"BaseShield"}},
        {1, 5, 13, {"Axe5"}, {"BaseShield"}},
        {3, 5, 13, {}, {"BaseShield"}},  // no such type: the point stays empty
    };
    for (const Case& c : cases) {
        eq->MountingCharacter(0);
        eq->MountingWeapon(0, 2);  // something to replace
        eq->MountingWeapon(c.type, c.weapon);
        eq->MountingShield(c.shield);
        // Checked before the Step, so the model being replaced must already be marked for
        // destruction at this point, even when nothing takes its place, as with type 3.
        EXPECT_EQ(ChildNames(eq->weaponPoint.get()), c.weapons) << c.type << "/" << c.weapon;
        EXPECT_EQ(ChildNames(eq->shieldPoint.get()), c.shields) << c.shield;
        // Lets the replaced models go before the next case mounts another body.
        engine.Step();
    }
}

TEST_F(EquipmentTest, ANewBodyMovesThePointsAndTheOldBodyIsGoneNextFrame) {
    MountAll(0, 0, 3, 2);
    engine.Step();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> oldBody = &player->transform().GetChild(0)->gameObject();
    Ref<GameObject> oldPoint = eq->weaponPoint;
    // The points switch within this call, so a caller can remount weapon and shield in the same
    // frame.
    eq->MountingCharacter(1);
    EXPECT_NE(eq->weaponPoint.get(), oldPoint.get());
    // Nothing carries over: the new body's points are empty until the callers remount.
    EXPECT_TRUE(ChildNames(eq->weaponPoint.get()).empty());
    engine.Step();
    EXPECT_FALSE(oldBody);
    // childCount also includes a body waiting for destruction, so it is back to one only after the
    // Step.
    EXPECT_EQ(player->transform().childCount(), 1);
}

TEST_F(EquipmentTest, MissingModelsAndPointsAreLoggedNotFatal) {
    LogCapture capture;
    // None of these four calls finds what it needs, and the log must hold four errors. The failed
    // outfit leaves the hero without a body, so the later weapon and shield calls have no point
    // either.
    eq->MountingWeapon(0, 1);  // before any body
    eq->MountingCharacter(9);  // no such outfit
    eq->MountingWeapon(0, 1);
    eq->MountingShield(99);
    engine.Step();
    EXPECT_EQ(player->transform().childCount(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 4);
    // This time a valid body supplies both points, so the bad indexes 40 and 99 are what keeps
    // them empty.
    MountAll(0, 1, 40, 99);  // indexes past the arrays
    EXPECT_TRUE(ChildNames(eq->weaponPoint.get()).empty());
    EXPECT_TRUE(ChildNames(eq->shieldPoint.get()).empty());
}

}  // namespace
}  // namespace vrpg
