// World poses are kept between reads: after any change anywhere in a hierarchy, every read
// must give what walking up the parents gives, to the bit, and the world version must move
// for exactly the objects whose pose may have changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

// The pose computed by walking up the parents from the local values alone.
Vector3 WalkedPosition(const Transform& t) {
    return t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition();
}
Quaternion WalkedRotation(const Transform& t) {
    return t.parent() ? WalkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vector3 WalkedScale(const Transform& t) {
    return t.parent() ? Vector3::Scale(WalkedScale(*t.parent()), t.localScale()) : t.localScale();
}

template <class T>
bool Bitwise(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// root ─ arm ─ hand ─ finger, and root ─ other: a chain three deep beside a sibling.
struct Rig {
    Engine engine;
    Transform *root, *arm, *hand, *finger, *other, *loose;
    Rig() {
        root = &engine.NewObject("root")->transform();
        arm = &engine.NewObject("arm", root)->transform();
        hand = &engine.NewObject("hand", arm)->transform();
        finger = &engine.NewObject("finger", hand)->transform();
        other = &engine.NewObject("other", root)->transform();
        loose = &engine.NewObject("loose")->transform();
        root->SetLocalPosition({1, 2, 3});
        root->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        root->SetLocalScale({2, 2, 2});
        arm->SetLocalPosition({0.5f, 0, 1});
        arm->SetLocalRotation(Quaternion::Euler(10, 0, 20));
        arm->SetLocalScale({1, 3, 0.5f});
        hand->SetLocalPosition({0, 1, 0});
        finger->SetLocalPosition({0.2f, 0.1f, 0.3f});
        finger->SetLocalRotation(Quaternion::Euler(0, 0, 45));
        other->SetLocalPosition({-1, 0, 0});
        loose->SetLocalPosition({7, 0, -2});
        loose->SetLocalRotation(Quaternion::Euler(0, -60, 0));
    }
    std::vector<Transform*> all() const { return {root, arm, hand, finger, other, loose}; }
};

void ExpectPosesAsWalked(const Rig& rig, const std::string& what) {
    for (Transform* t : rig.all()) {
        const std::string at = what + ": " + t->gameObject().name();
        EXPECT_TRUE(Bitwise(t->position(), WalkedPosition(*t))) << at;
        EXPECT_TRUE(Bitwise(t->rotation(), WalkedRotation(*t))) << at;
        EXPECT_TRUE(Bitwise(t->lossyScale(), WalkedScale(*t))) << at;
        EXPECT_TRUE(Bitwise(t->forward(), WalkedRotation(*t) * Vector3::forward())) << at;
    }
}

TEST(TransformCache, EveryChangeIsSeenByLaterReadsOfTheObjectAndEverythingBelowIt) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> change;
        std::vector<const char*> moved;  // whose world version must move
    };
    const std::vector<Case> cases = {
        {"root local position",
         [](Rig& r) {
             r.root->SetLocalPosition({4, 0, 0});
         },
         {"root", "arm", "hand", "finger", "other"}},
        {"middle local rotation",
         [](Rig& r) { r.arm->SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
         {"arm", "hand", "finger"}},
        {"middle local scale",
         [](Rig& r) {
             r.arm->SetLocalScale({2, 1, 1});
         },
         {"arm", "hand", "finger"}},
        {"world position of a deep object",
         [](Rig& r) {
             r.hand->SetPosition({0, 5, 0});
         },
         {"hand", "finger"}},
        {"world rotation of a deep object",
         [](Rig& r) { r.hand->SetRotation(Quaternion::Euler(0, 0, 90)); },
         {"hand", "finger"}},
        {"rotate about its own axes",
         [](Rig& r) {
             r.arm->Rotate({0, 15, 0});
         },
         {"arm", "hand", "finger"}},
        {"rotate about the world's axes",
         [](Rig& r) {
             r.arm->Rotate({0, 15, 0}, false);
         },
         {"arm", "hand", "finger"}},
        {"translate",
         [](Rig& r) {
             r.arm->Translate({1, 0, 0});
         },
         {"arm", "hand", "finger"}},
        {"rotate around a point",
         [](Rig& r) {
             r.root->RotateAround({0, 0, 0}, Vector3::up(), 40);
         },
         {"root", "arm", "hand", "finger", "other"}},
        {"look at",
         [](Rig& r) {
             r.hand->LookAt(Vector3{10, 0, 10});
         },
         {"hand", "finger"}},
        {"local euler angles",
         [](Rig& r) {
             r.finger->SetLocalEulerAngles({0, 10, 0});
         },
         {"finger"}},
        {"re-parent keeping the world pose",
         [](Rig& r) { r.arm->SetParent(r.loose); },
         {"arm", "hand", "finger"}},
        {"re-parent keeping the local pose",
         [](Rig& r) { r.arm->SetParent(r.loose, false); },
         {"arm", "hand", "finger"}},
        {"re-parent to no parent", [](Rig& r) { r.hand->SetParent(nullptr, false); }, {"hand", "finger"}},
        {"a change then a second one before any read",
         [](Rig& r) {
             r.root->SetLocalPosition({0, 0, 9});
             r.arm->SetLocalPosition({0, 9, 0});
         },
         {"root", "arm", "hand", "finger", "other"}},
        {"the same value set again", [](Rig& r) { r.arm->SetLocalPosition(r.arm->localPosition()); }, {}},
    };
    for (const Case& c : cases) {
        Rig rig;
        std::vector<uint32_t> before;
        for (Transform* t : rig.all()) {
            (void)t->position();  // every pose read once, so the change meets a kept pose
            before.push_back(t->worldVersion());
        }
        c.change(rig);
        ExpectPosesAsWalked(rig, c.name);
        std::vector<Transform*> all = rig.all();
        for (size_t i = 0; i < all.size(); ++i) {
            const std::string& name = all[i]->gameObject().name();
            bool shouldMove = std::find(c.moved.begin(), c.moved.end(), name) != c.moved.end();
            EXPECT_EQ(all[i]->worldVersion() != before[i], shouldMove) << c.name << ": " << name;
        }
    }
}

TEST(TransformCache, AKeptPoseIsNotStaleAfterChangesBetweenReadsAtDifferentDepths) {
    // Reads and changes interleaved so that some objects are read while others are still
    // stale: a deep read must bring the parents up to date, and a later change above must
    // still reach the object read in between.
    Rig rig;
    (void)rig.finger->position();
    rig.root->SetLocalPosition({0, 1, 0});
    (void)rig.arm->rotation();  // the arm is current again, the finger is not
    rig.arm->SetLocalScale({1, 1, 4});
    ExpectPosesAsWalked(rig, "after the arm's scale");
    rig.root->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    ExpectPosesAsWalked(rig, "after the root's rotation");
    rig.finger->SetParent(rig.other);
    rig.other->SetLocalPosition({3, 3, 3});
    ExpectPosesAsWalked(rig, "after moving the finger's new parent");
}

TEST(TransformCache, ReparentingWithTheWorldPoseKeptHoldsItAndTheSubtreeFollowsItsNewParent) {
    Rig rig;
    const Vector3 handAt = rig.hand->position(), fingerAt = rig.finger->position();
    rig.hand->SetParent(rig.loose);
    EXPECT_LT((rig.hand->position() - handAt).magnitude(), 1e-4f);
    EXPECT_LT((rig.finger->position() - fingerAt).magnitude(), 1e-4f);
    // Now the old parents no longer carry it; the new one does.
    rig.arm->SetLocalPosition({50, 0, 0});
    EXPECT_LT((rig.finger->position() - fingerAt).magnitude(), 1e-4f);
    rig.loose->SetLocalPosition(rig.loose->localPosition() + Vector3(0, 10, 0));
    EXPECT_NEAR(rig.finger->position().y, fingerAt.y + 10, 1e-4f);
    ExpectPosesAsWalked(rig, "after both parents moved");
}

}  // namespace
}  // namespace vrpg
