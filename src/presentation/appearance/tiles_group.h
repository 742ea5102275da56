#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_style.h"

#include <memory>

namespace tw {

class Material;

/// Gives one look to the decorative tiles below its node, which belong to no board and follow no theme.
class TilesGroup final : public Component {
public:
    std::shared_ptr<Material> _face_material;
    TextStyle _text_material;
    Color _text_color = colors::black;
    float _text_size = 0.6F;

    /// Runs by itself at the start.
    void update_all() const;

private:
    void on_start() override { update_all(); }
};

} // namespace tw
