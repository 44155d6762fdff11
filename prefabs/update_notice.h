#pragma once
// The update notice a scene offers at its start: a window over the whole screen (hidden until
// a newer version is published) with the header, title and text and the store and cancel
// buttons, run by a NoticeProcess on the canvas. Build it before the quit dialog, so that
// the dialog draws over it.
namespace vrpg {

class GameObject;
class NoticeProcess;

NoticeProcess& BuildUpdateNotice(GameObject& canvas);

}  // namespace vrpg
