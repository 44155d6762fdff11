#pragma once
// "LoadScene": the map with the destination's marker and name, the loading gauge and spinner.
namespace vrpg {

void BuildLoadScene();

}  // namespace vrpg
