/*
 * Tells the scene when a drawable's look changes, whether through its own setters or inside the
 * materials it shares. Setters pass through change(), which marks the node only for a new value.
 * The first set_materials() enrols the drawable with the scene's MaterialWatcher, which before
 * drawing adds up the materials' revisions and passes the sum through the same change().
 */
#include "engine/render/drawable.h"

#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace tw {

/// Materials are shared and know no scene, so it is this that notices when one in view has changed or is moving.
class MaterialWatcher final : public SceneSystem {
public:
    explicit MaterialWatcher(Scene& scene) : _scene(scene) {}

    void watch(Drawable& drawable) { _drawables.emplace_back(&drawable); }

    void on_phase(Phase phase) override {
        if (phase != Phase::before_drawing) {
            return;
        }
        // Goes first, since the loop below follows each handle without a check.
        std::erase_if(_drawables, [](const Handle<Drawable>& drawable) { return !drawable; });
        const float time = shader_time(_scene);
        for (const Handle<Drawable>& drawable : _drawables) {
            if (drawable->is_active_and_enabled()) {
                check(*drawable, time);
            }
        }
    }

private:
    void check(Drawable& drawable, float time) {
        // One sum stands for all slots: revisions 3 and 5 give 8, and when the second becomes 6,
        // the 9 differs from the stored 8.
        std::uint64_t revisions = 0;
        for (const auto& material : drawable._materials) {
            if (material) {
                revisions += material->revision();
                _scene.mark_changed(material->animation_at(time));
            }
        }
        drawable.change(drawable._seen_revisions, revisions);
    }

    Scene& _scene;
    std::vector<Handle<Drawable>> _drawables;
};

Drawable::Drawable() {
    mark_changed();
}

void Drawable::set_sort_order(int order) {
    change(_sort_order, order);
}

std::shared_ptr<Material> Drawable::material() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Drawable::set_material(std::shared_ptr<Material> material) {
    set_materials({std::move(material)});
}

void Drawable::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    if (!std::exchange(_is_watched, true)) {
        scene().system<MaterialWatcher>().watch(*this);
    }
    change(_materials, std::move(materials));
}

void Drawable::mark_changed() const {
    if (is_enabled()) {
        node().mark_changed();
    }
}

} // namespace tw
