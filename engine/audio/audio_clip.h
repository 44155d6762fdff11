#pragma once
// Sound assets: a name and a length. Nothing is heard; playback is timed and logged.
#include <memory>
#include <string>

namespace vrpg {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds at pitch 1
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

inline AudioClipRef MakeAudioClip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length < 0 ? 0 : length});
}

}  // namespace vrpg
