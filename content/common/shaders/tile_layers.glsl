// What every tile and die wears over its base colour: a cell of the surface atlas, then the mark of the immovable.
#include "soft_light.glsl"

uniform vec4 ColorBase;
uniform float Smoothness;

uniform sampler2D Texture01;
uniform vec4 Color01;
uniform vec4 Offset01;
uniform vec4 Tilling01;

uniform sampler2D Texture02;
uniform vec4 Color02;
uniform vec4 Offset02;
uniform vec4 Tilling02;
uniform vec4 SpeedSecond;

// Softens a colour that is too glaring, or too dark to carry dark text, as some of those beyond a palette's end are.
vec3 legible(vec3 color) {
    const float least_channel = 0.32;
    const float least_luma = 0.6;
    color = max(color, least_channel);
    float luma = dot(color, vec3(0.25, 0.66, 0.09));
    return mix(color, vec3(1.0), max(least_luma - luma, 0.0) / (1.001 - luma));
}

void emit_tile(vec3 base) {
    float surface = texture(Texture01, v_uv * Tilling01.xy + Offset01.xy).a;
    vec4 mark = texture(Texture02, v_uv * Tilling02.xy + Offset02.xy + SpeedSecond.xy * _Time.y) * Color02.a;
    vec3 color = mix(legible(base), Color01.rgb, surface * Color01.a);
    color = color * (1.0 - mark.a) + mark.rgb * Color02.rgb;
    emit(vec4(soft_light(color * v_color.rgb, Smoothness), 1.0));
}
