// Stands before every fragment shader.
precision highp float;

// In the world. Flat things (sprites, shapes, glyphs, ribbons) have no normals, and their local space is the world.
in vec3 v_position;
in vec3 v_normal;
// In the mesh's own space.
in vec3 v_local_position;
in vec3 v_local_normal;
in vec2 v_uv;
// The vertex colour times the renderer's colour, with straight alpha.
in vec4 v_color;

out vec4 o_color;

// y is the shader clock in seconds; x, z and w are a twentieth of it, twice it and three times it.
uniform vec4 _Time;
// The sprite's picture. Like every colour texture, it is read with its alpha multiplied in.
uniform sampler2D u_picture;

// The camera's position with w = 1, or the direction towards an orthographic one with w = 0.
uniform vec4 u_eye;
uniform vec3 u_ambient_color;
// Points towards the directional light.
uniform vec3 u_light_direction;
uniform vec3 u_light_color;
const int max_point_lights = 4;
// The position, and one over the square of the range.
uniform vec4 u_point_lights[max_point_lights];
uniform vec3 u_point_light_colors[max_point_lights];
// How many of those are lit. The loop stops there: the others would add nothing, at the full cost of a light.
uniform int u_point_light_count;

// Ends a shader with a colour of straight alpha.
void emit(vec4 color) {
    color = clamp(color, 0.0, 1.0);
    o_color = vec4(color.rgb * color.a, color.a);
}

// Reads a colour texture with straight alpha.
vec4 sample_straight(sampler2D picture, vec2 uv) {
    vec4 texel = texture(picture, uv);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

vec3 direction_to_eye() {
    return normalize(u_eye.xyz - v_position * u_eye.w);
}

// What the point lights shed on a surface. It costs nothing in a frame that has none.
vec3 point_light(vec3 normal) {
    vec3 sum = vec3(0.0);
#ifdef HAS_POINT_LIGHTS
    for (int i = 0; i < u_point_light_count; ++i) {
        vec3 to_light = u_point_lights[i].xyz - v_position;
        float square = dot(to_light, to_light);
        float fade = max(1.0 - square * u_point_lights[i].w, 0.0);
        sum += u_point_light_colors[i] * fade * fade * max(dot(normal, to_light) * inversesqrt(square), 0.0);
    }
#endif
    return sum;
}

// A surface under all the lights. The normal has length 1; smoothness runs from matt at 0 to polished at 1.
vec3 shade(vec3 albedo, vec3 normal, float smoothness) {
    // Light wraps a little around curves, which keeps bevels soft.
    float diffuse = max(dot(normal, u_light_direction) * 0.8 + 0.2, 0.0);
    float facing = max(dot(normal, normalize(u_light_direction + direction_to_eye())), 0.0);
    float sharpness = 8.0 + 120.0 * smoothness * smoothness;
    // A rational stand-in for pow(), which is slow without a graphics card.
    float highlight = facing / (sharpness - sharpness * facing + facing);
    vec3 light = u_ambient_color + u_light_color * diffuse + point_light(normal);
    return albedo * light + u_light_color * (highlight * highlight * smoothness);
}
