#pragma once
// The three venture screens on the hub (port, carriage, mine) and the props their starts
// send off in the village: the ship at the port, the merchant carriage, the mine train.
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class Manager_Carriage;
class Manager_Mine;
class Manager_Port;
class MoneyUIAnimation;

Manager_Port& BuildPortScreen(GameObject& hub, MoneyUIAnimation& money);
Manager_Carriage& BuildCarriageScreen(GameObject& hub, MoneyUIAnimation& money);
Manager_Mine& BuildMineScreen(GameObject& hub, MoneyUIAnimation& money);

// The props, each linked to its screen. The carriage takes its rest pose under `carriageYard`.
void BuildShip(Manager_Port& port, Vector3 at);
void BuildCarriage(Manager_Carriage& carriage, Vector3 yard);
void BuildMineTrain(Manager_Mine& mine, Vector3 at);

}  // namespace vrpg
