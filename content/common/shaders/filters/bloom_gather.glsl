// Shrinks the world's picture to what glows in it. The mask (alpha) holds glow above its lowest quarter.
uniform vec2 Pixel;

vec3 glow_at(vec2 offset) {
    vec4 texel = texture(u_picture, v_uv + offset * Pixel);
    return texel.rgb * max(texel.a - 0.25, 0.0) / 0.75;
}

void main() {
    vec3 sum = glow_at(vec2(-0.25, -0.25)) + glow_at(vec2(0.25, -0.25)) + glow_at(vec2(-0.25, 0.25)) +
               glow_at(vec2(0.25, 0.25));
    o_color = vec4(sum * 0.25, 1.0);
}
