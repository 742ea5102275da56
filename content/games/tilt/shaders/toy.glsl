// The cube's world. Its light turns with the camera, so that every view has bright tops, a lit left side and a
// right side in cool shade.
uniform vec4 ColorBase;
// Light of its own.
uniform float Radiance;

void main() {
    vec3 normal = normalize(v_normal);
    vec3 left = normalize(cross(vec3(0.0, 1.0, 0.0), u_eye.xyz));
    float sun = clamp(dot(normal, vec3(0.0, 0.66, 0.0) + 0.26 * left + 0.2 * u_eye.xyz) * 0.85 + 0.2, 0.0, 1.0);
    vec3 light = u_ambient_color * vec3(1.0, 0.97, 1.08) + u_light_color * vec3(0.9, 0.94, 0.76) * sun;
    emit(vec4(ColorBase.rgb * v_color.rgb * (light + 0.05 + Radiance), 1.0));
}
