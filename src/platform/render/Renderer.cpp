#include "platform/render/Renderer.h"

#include <optional>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/host/App.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeSmoothing.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/WorldPass.h"
#include "platform/ui/UiRenderer.h"

namespace wardsim {
namespace {

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

// A reduced resolution gives the height; the width follows the screen, which may have been resized since.
glm::ivec2 WorldSize(glm::ivec2 screen, glm::ivec2 asked) {
    if (asked.y <= 0 || asked.y >= screen.y) return screen;
    return {std::max(1, screen.x * asked.y / screen.y), asked.y};
}

}  // namespace

// The world is drawn into a picture of its own, whose edges are smoothed as it is copied to the screen. The interface
// smooths its own, and goes on top at the screen's resolution.
struct Renderer::Passes {
    WorldPass world;
    UiRenderer ui;
    EdgeSmoothing smoothing;
    Gl::Target scene{Gl::Target::Kind::Scene};
    DrawStats stats;
    std::optional<glm::ivec2> bareScreen;  // the size of the window's last picture, while it showed no world

    void DrawWorld(const Camera& camera, glm::ivec2 size, bool follows) {
        world.Prepare(camera, App::GetDevice().shadows, follows);
        const UiRenderer::View view{camera.ViewProjection(), camera.GetObject().Rotation()};
        ui.Prepare(&view);

        scene.Bind(size);
        Clear(camera.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        world.DrawOpaque();
        stats += ui.DrawWorld();
        world.DrawBlended();
        stats += world.Stats();

        const GLenum depth = GL_DEPTH_ATTACHMENT;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);  // a tiled GPU need not write it out
    }

    // A world frame at the size the first will have, with nothing in view: the scene's memory is made and each
    // program is drawn once in the states it is drawn with, so that the driver has built its code for them.
    void Rehearse(glm::ivec2 screen, glm::ivec2 size) {
        world.Rehearse();
        scene.Bind(size);
        Clear(kBlack, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        world.DrawOpaque();
        world.DrawBlended();
        Present(0, screen);
        stats = {};
    }

    void Present(GLuint framebuffer, glm::ivec2 screen) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, screen.x, screen.y);
        smoothing.Draw(scene, screen);
        stats += {1, 1};
    }
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {
    glDisable(GL_DITHER);
    glReleaseShaderCompiler();  // every program has been made, and a compiler holds megabytes
}

Renderer::~Renderer() = default;

void Renderer::Draw(unsigned framebuffer) { Paint(framebuffer, false); }

bool Renderer::DrawChanges() { return Paint(0, true); }

bool Renderer::Paint(unsigned framebuffer, bool onlyChanges) {
    const Device& device = App::GetDevice();
    const glm::ivec2 screen = glm::max(glm::ivec2(device.screenSize), 1);
    glActiveTexture(GL_TEXTURE0);

    const Camera* camera = Camera::Main();
    if (camera) {
        passes->stats = {};
        const glm::ivec2 size = WorldSize(screen, device.resolution);
        passes->DrawWorld(*camera, size, onlyChanges);
        passes->Present(framebuffer, screen);
        if (framebuffer == 0) passes->bareScreen.reset();
    } else {
        Animator::PoseSeen([](Vec3, float) { return false; });
        const bool changed = passes->ui.Prepare(nullptr);
        if (onlyChanges && !changed && passes->bareScreen == screen) return false;
        passes->stats = {};
        if (framebuffer == 0) passes->bareScreen = screen;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, screen.x, screen.y);
    if (!camera) Clear(kBlack, GL_COLOR_BUFFER_BIT);
    passes->stats += passes->ui.DrawOverlay();
    return true;
}

DrawStats Renderer::Stats() const { return passes->stats; }

bool Renderer::PrepareAhead() {
    if (ModelLibrary::Get().BuildNextMeshes()) return true;
    if (std::exchange(rehearsed, true)) return false;
    const Device& device = App::GetDevice();
    const glm::ivec2 screen = glm::max(glm::ivec2(device.screenSize), 1);
    passes->Rehearse(screen, WorldSize(screen, device.resolution));
    return false;
}

}  // namespace wardsim
