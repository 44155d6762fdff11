#pragma once
// "TitleScene" (build index 0): the state object, the title screen and the quit dialog.
namespace vrpg {

void BuildTitleScene();

}  // namespace vrpg
