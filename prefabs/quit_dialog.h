#pragma once
// The quit dialog a scene offers on the back key: a window over the whole screen with the
// question and the end and cancel buttons, run by a GameEnd on the canvas.
namespace vrpg {

class GameEnd;
class GameObject;

GameEnd& BuildQuitDialog(GameObject& canvas);

}  // namespace vrpg
