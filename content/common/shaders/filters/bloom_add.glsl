// Lays the halo over the screen. It covers a little as well as adding, so that it keeps its hue on pale scenery.
uniform float Intensity;

void main() {
    vec3 halo = min(texture(u_picture, v_uv).rgb * Intensity, 1.0);
    o_color = vec4(halo, 0.6 * max(halo.r, max(halo.g, halo.b)));
}
