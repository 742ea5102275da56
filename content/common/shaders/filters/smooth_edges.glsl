// Softens the outlines of meshes, which show as steps in the mask (alpha). Text and pictures stay as sharp as they are.
uniform vec2 Pixel;

void main() {
    vec2 near = Pixel * 0.4;
    vec4 a = texture(u_picture, v_uv - near);
    vec4 b = texture(u_picture, v_uv + near);
    vec4 c = texture(u_picture, v_uv + vec2(near.x, -near.y));
    vec4 d = texture(u_picture, v_uv + vec2(-near.x, near.y));
    if (abs(a.a - b.a) + abs(c.a - d.a) < 0.002) {
        discard;
    }
    o_color = vec4((a.rgb + b.rgb + c.rgb + d.rgb) * 0.25, 1.0);
}
