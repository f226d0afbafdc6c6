#pragma once

#include "platform/render/Sky.h"
#include "platform/scene/Component.h"

#include <vector>

namespace brindor {

// A gate that moves the sky on: the scene's sky is `Skybox[counter]`, and every time the
// bus drives into the gate the counter goes 1, 2, ... 5 and round to 1 again. Entry 0 is
// not used; an entry the list does not hold leaves the sky as it is.
class SkyboxChangeScript : public engine::Component {
public:
    static constexpr int kSkies = 5;

    int counter = 1;
    std::vector<engine::SkyMaterial> Skybox;

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace brindor
