// The colour at the top of the sky, which fades out downwards. Some dusk blue keeps any hue from glaring.
void main() {
    emit(vec4(mix(v_color.rgb, vec3(0.42, 0.52, 0.86), 0.34), v_uv.y * v_uv.y * (2.0 - v_uv.y)));
}
