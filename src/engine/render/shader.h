#pragma once

#include "engine/handle.h"

#include <string>
#include <utility>

namespace tw {

/// The fragment stage of a GLSL ES 3.00 program, compiled when it is first drawn with. See Assets::shader().
///
/// The source is put behind shaders/prelude.glsl, which declares the inputs, the clock, the lights and `emit()`.
/// Each uniform that it declares is filled from the material's property of the same name; without one a number
/// reads 0 and a texture white.
class Shader final : public Object {
public:
    Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& source() const { return _source; }

private:
    std::string _name;
    std::string _source;
};

} // namespace tw
