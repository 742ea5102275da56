void main() {
    o_color = vec4(texelFetch(u_picture, ivec2(v_uv * vec2(textureSize(u_picture, 0))), 0).rgb, 1.0);
}
