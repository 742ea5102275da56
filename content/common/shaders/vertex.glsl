// The vertex stage of every shader. Flat things arrive in world space; meshes bring a transform for each copy.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
#ifdef IS_MESH
layout(location = 3) in vec3 a_normal;
layout(location = 7) in vec4 a_tint;
layout(location = 8) in mat4 a_transform;
#else
layout(location = 4) in vec4 a_border_color;
layout(location = 5) in vec4 a_outline;
layout(location = 6) in vec2 a_style;
flat out vec4 v_border_color;
flat out vec4 v_outline;
flat out vec2 v_style;
#endif

uniform mat4 u_to_clip;

out vec3 v_position;
out vec3 v_normal;
out vec3 v_local_position;
out vec3 v_local_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
#ifdef IS_MESH
    vec3 x = a_transform[0].xyz;
    vec3 y = a_transform[1].xyz;
    vec3 z = a_transform[2].xyz;
    vec3 position = (a_transform * vec4(a_position, 1.0)).xyz;
    // The cofactors keep normals upright under an uneven scale.
    v_normal = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * a_normal);
    v_local_normal = a_normal;
    v_color = a_color * a_tint;
#else
    vec3 position = a_position;
    v_normal = vec3(0.0, 0.0, -1.0);
    v_local_normal = vec3(0.0, 0.0, -1.0);
    v_color = a_color;
    v_border_color = a_border_color;
    v_outline = a_outline;
    v_style = a_style;
#endif
    v_position = position;
    v_local_position = a_position;
    v_uv = a_uv;
    gl_Position = u_to_clip * vec4(position, 1.0);
}
