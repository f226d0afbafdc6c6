/*
 * Entering the gate only moves the counter; the frame pass does the rest, giving the renderer the
 * sky at that index.
 */
#include "bus/SkyboxChangeScript.h"

#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace brindor {

void SkyboxChangeScript::OnCreated() {
    counter = 1;
}

void SkyboxChangeScript::OnFrame() {
    if (counter < 1 || counter > kSkies || std::size_t(counter) >= Skybox.size() ||
        !engine::Renderer::HasCurrent()) {
        return;
    }
    engine::Renderer& renderer = engine::Renderer::Current();
    const engine::SkyMaterial& sky = Skybox[std::size_t(counter)];
    // Without this name check SetSky would run every frame; two skies with one name count as the
    // same.
    if (renderer.sky().name != sky.name) {
        renderer.SetSky(sky);
    }
}

void SkyboxChangeScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) {
        counter = counter >= kSkies ? 1 : counter + 1;
    }
}

} // namespace brindor
