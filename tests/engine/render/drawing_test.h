#pragma once

#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "platform/window.h"
#include "support/scene_test.h"

namespace tw {

class Material;
class MeshRenderer;

/// A scene that is really drawn, off the screen. Its camera shows 60 pixels for each unit, about the origin.
class DrawingTest : public SceneTest {
protected:
    static constexpr IVec2 screen_size{540, 960};

    DrawingTest();

    Node& node_at(Vec3 position);
    /// A bevelled tile two units wide.
    MeshRenderer& add_tile(Vec3 position, std::shared_ptr<Material> material);
    [[nodiscard]] std::shared_ptr<Material> lit(Color color);

    /// Steps a frame and draws it.
    void draw();
    /// In the last drawing.
    [[nodiscard]] Color color_at(Vec2 world) const;

    Window _window{{._size = screen_size, ._is_offscreen = true}};
    Renderer _renderer;
    Assets _assets{ContentFolders::common()};
    Camera& _camera = _scene.root().create_child("camera").add<Camera>();
    Bitmap _picture;
};

/// Whether red, green and blue each differ by less than 2%.
testing::AssertionResult looks_like(Color seen, Color expected);

} // namespace tw
