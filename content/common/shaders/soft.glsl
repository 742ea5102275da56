// One colour in the tiles' light: the frame, pips and boosters.
#include "soft_light.glsl"

uniform vec4 ColorBase;
uniform float Smoothness;

void main() {
    emit(vec4(soft_light(ColorBase.rgb * v_color.rgb, Smoothness), 1.0));
}
