// A bell curve along Step. Each reading falls between two pixels and so takes in both.
uniform vec2 Step;

vec3 pair_at(float distance) {
    return texture(u_picture, v_uv + Step * distance).rgb + texture(u_picture, v_uv - Step * distance).rgb;
}

void main() {
    vec3 sum = texture(u_picture, v_uv).rgb * 0.16 + pair_at(1.44) * 0.26 + pair_at(3.36) * 0.125 + pair_at(5.3) * 0.035;
    o_color = vec4(sum, 1.0);
}
