// Smooths the outlines of meshes, which show as steps in the mask (alpha), mostly by blending along them. Text and
// pictures stay as sharp as they are.
uniform vec2 Pixel;

vec4 read(vec2 offset) {
    return textureLod(u_picture, v_uv + offset * Pixel, 0.0);
}

void main() {
    vec4 a = read(vec2(-0.5, -0.5));
    vec4 b = read(vec2(0.5, 0.5));
    vec4 c = read(vec2(0.5, -0.5));
    vec4 d = read(vec2(-0.5, 0.5));
    vec2 along = vec2(a.a + c.a - b.a - d.a, b.a + c.a - a.a - d.a);
    if (length(along) < 0.004) {
        discard;
    }
    along = normalize(along) * 1.2;
    vec3 across = (a.rgb + b.rgb + c.rgb + d.rgb) * 0.25;
    o_color = vec4(mix(across, (read(along).rgb + read(-along).rgb) * 0.5, 0.6), 1.0);
}
