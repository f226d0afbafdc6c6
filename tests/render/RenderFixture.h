#pragma once

// A real window and renderer for drawing tests. A machine that cannot give a GL context fails
// these tests: they never skip.

#include "TestWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <cstdlib>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace test {

// A runtime drawing one scene built in code, through a renderer on the shared window.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = SharedWindow(&error);
        ASSERT_NE(window_, nullptr) << "no GL window for rendering tests: " << error;
        ASSERT_TRUE(window_->hasGraphics());
        renderer_ = std::make_unique<engine::Renderer>(rt_, *window_);
        rt_.AddService(*renderer_);
    }
    void TearDown() override {
        if (renderer_) {
            rt_.RemoveService(*renderer_);
        }
    }

    void Open(std::function<void(engine::Scene&)> build) {
        rt_.scenes().Register(0, "render test", std::move(build));
        rt_.scenes().OpenNow(0);
    }
    // Runs frames (drawing each) and reads the picture as it now stands.
    engine::Image Shot(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            rt_.Frame(1.0 / 30);
        }
        engine::Image img;
        EXPECT_TRUE(renderer_->CaptureNow(img));
        EXPECT_EQ(img.width, kWidth);
        EXPECT_EQ(img.height, kHeight);
        return img;
    }

    engine::Renderer& renderer() { return *renderer_; }
    engine::Runtime& runtime() { return rt_; }
    engine::Scene& scene() { return rt_.scene(); }

    engine::Runtime rt_;
    engine::Window* window_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

inline engine::MeshRenderer& Put(engine::Scene& s, const char* name, const engine::MeshPtr& mesh,
                                 glm::vec3 at, glm::vec3 scale, glm::vec4 colour,
                                 bool isStatic = false) {
    engine::GameObject& o = s.CreateObject(name);
    o.setLocalPosition(at);
    o.setLocalScale(scale);
    engine::Material m;
    m.color = colour;
    return o.AddComponent<engine::MeshRenderer>(mesh, m, isStatic);
}

inline engine::Camera& Eye(engine::Scene& s, glm::vec3 at, glm::vec3 lookAt,
                           const char* name = "eye") {
    engine::GameObject& o = s.CreateObject(name);
    o.setLocalPosition(at);
    o.LookAt(lookAt);
    return o.AddComponent<engine::Camera>();
}

// Where a world point lands in the picture taken through `cam`.
inline glm::ivec2 Project(const engine::Camera& cam, glm::vec3 world) {
    const engine::GameObject& o = cam.gameObject();
    const glm::mat4 view =
        glm::inverse(glm::translate(glm::mat4(1), o.position()) * glm::mat4_cast(o.rotation()));
    const glm::mat4 proj =
        glm::perspective(glm::radians(cam.fieldOfView), static_cast<float>(kWidth) / kHeight,
                         cam.nearClip, cam.farClip);
    const glm::vec4 c = proj * view * glm::vec4(world, 1);
    const glm::vec3 n = glm::vec3(c) / c.w;
    return {static_cast<int>((n.x * 0.5f + 0.5f) * kWidth),
            static_cast<int>((0.5f - n.y * 0.5f) * kHeight)};
}

inline glm::vec3 Colour(const engine::Image& img, int x, int y) {
    return glm::vec3(img.at(x, y)) / 255.0f;
}

// The mean colour of a small square around a point.
inline glm::vec3 Mean(const engine::Image& img, int cx, int cy, int r = 2) {
    glm::vec3 sum(0);
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
            sum += Colour(img, x, y);
            ++n;
        }
    }
    return sum / static_cast<float>(n);
}

inline float Difference(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = glm::abs(a - b);
    return std::max(d.r, std::max(d.g, d.b));
}

} // namespace test
