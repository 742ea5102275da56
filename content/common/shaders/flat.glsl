// For whatever has no shader of its own.
#include "flat_color.glsl"

void main() {
    o_color = flat_color();
}
