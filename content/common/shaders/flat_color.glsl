// flat_color() is the sprite, glyph or shape as it is drawn without a shader, with its alpha multiplied in.
// Only the fills that a batch holds are compiled in.
#ifndef IS_MESH
flat in vec4 v_border_color;
// A shape's half size, radius and softness, or a glyph's edge (x) and softness (w).
flat in vec4 v_outline;
// The fill (1 picture, 2 glyph, 4 shape), and a shape's border width.
flat in vec2 v_style;
#endif
uniform sampler2D u_field;

// From 0 to 1 as `inside` passes from -blur to blur.
float coverage(float inside, float blur) {
    return smoothstep(0.0, 1.0, 0.5 + 0.5 * inside / max(blur, 1e-5));
}

vec4 flat_color() {
    vec4 color = vec4(v_color.rgb * v_color.a, v_color.a);
#ifdef HAS_PICTURE
    // The bias keeps to the sharper of two mipmaps.
    vec4 texel = texture(u_picture, v_uv, -0.5);
    color *= v_style.x == 1.0 ? texel : vec4(1.0);
#endif
#ifdef HAS_FIELD
    float field = texture(u_field, v_uv).r;
    float field_per_pixel = length(vec2(dFdx(field), dFdy(field)));
    color *= v_style.x == 2.0 ? coverage(field - v_outline.x, v_outline.w + 0.75 * field_per_pixel) : 1.0;
#endif
#ifdef HAS_SHAPE
    vec2 beyond = abs(v_uv) - v_outline.xy + v_outline.z;
    float inside = v_outline.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    vec4 slope = vec4(dFdx(v_uv), dFdy(v_uv));
    float blur = v_outline.w + 0.53 * length(slope);
    vec4 border = vec4(v_border_color.rgb * v_border_color.a, v_border_color.a);
    float filled = v_style.y > 0.0 ? coverage(inside - v_style.y, blur) : 1.0;
    color = v_style.x == 4.0 ? mix(border, color, filled) * coverage(inside, blur) : color;
#endif
    return color;
}
