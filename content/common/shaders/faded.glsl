// A picture on a button that cannot be pressed: without its colours, and half there.
#include "flat_color.glsl"

void main() {
    vec4 color = flat_color();
    o_color = 0.55 * vec4(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.a);
}
