#pragma once
// What every talk partner of the village avatar carries (villagers, the shop keeper,
// Caley, Albert, the dog, crop plots): the avatar clears it when it walks away.
namespace vrpg {

class TalkPartner {
public:
    virtual ~TalkPartner() = default;
    bool isTalkToPlayer = false;
};

}  // namespace vrpg
