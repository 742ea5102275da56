// A layer of scenery that slides sideways by the clock. Its picture is grey: mid grey takes the layer's colour,
// darker greys a deeper and cooler form of it, and lighter ones fade into white mist.
uniform float _Offset;
uniform float Speed;

const float image_width = 20.48;

void main() {
    float u = fract(v_uv.x - (_Offset + Speed * _Time.y) / image_width);
    vec4 texel = textureLod(u_picture, vec2(u, v_uv.y), 0.0);
    // The blue of the air, which keeps yellow hues from turning muddy.
    vec3 color = min(v_color.rgb * vec3(1.0, 1.01, 1.09), 1.0);
    vec3 hue = color / max(color.r, max(color.g, color.b));
    vec3 deep = color * hue * hue * hue * vec3(0.62, 0.68, 0.8);
    // From -1 to 1, times the alpha.
    float tone = 2.0 * texel.r - texel.a;
    o_color = vec4(color * texel.a + (tone < 0.0 ? color - deep : 1.0 - color) * tone, texel.a);
}
