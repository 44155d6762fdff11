#pragma once
// The tags the game's objects carry and find each other by. Spelled once here, so that a
// tag a scene builder sets and the tag a component looks for cannot drift apart.
namespace vrpg {

inline constexpr const char* kPlayerTag = "Player";            // the hero or the village avatar
inline constexpr const char* kDataManagerTag = "DataManager";  // the state object
inline constexpr const char* kUIManagerTag = "UIManager";      // a scene's UI root
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kNpcTag = "NPC";
inline constexpr const char* kQuestRootTag = "QuestRoot";        // a quest spawn group
inline constexpr const char* kNpcQuestRootTag = "NPCQuestRoot";  // parent of the field quest's objects
inline constexpr const char* kLaraTag = "Lara";
inline constexpr const char* kMainCameraTag = "MainCamera";
inline constexpr const char* kCamTag = "Cam";  // the village camera's target
inline constexpr const char* kCameraMovementTag =
    "CameraMovement";                                    // where a camera goes once the hero is gone
inline constexpr const char* kBipRootTag = "BipRoot";    // the hero's skeleton root
inline constexpr const char* kItemTag = "Item";          // a stage pick-up
inline constexpr const char* kLandmarkTag = "Landmark";  // a place on the front end's map

}  // namespace vrpg
