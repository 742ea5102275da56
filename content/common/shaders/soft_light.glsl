// The light of tiles, dice and frames. A face that looks at the camera shows exactly its colour, so that what is
// written on it keeps its contrast; edges gleam where they turn to the light, and deepen in hue where they turn away.
vec3 soft_light(vec3 color, float smoothness) {
    vec3 normal = normalize(v_normal);
    float lean = dot(normal, u_light_direction) + u_light_direction.z;
    vec3 shaded = mix(color, color * (color * 0.42 + 0.24), clamp(-lean * 0.9, 0.0, 1.0));
    return mix(shaded, vec3(1.0), max(lean, 0.0) * smoothness * 2.4) + color * point_light(normal);
}
