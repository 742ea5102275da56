// The colour at the top of the sky, which fades out downwards.
void main() {
    emit(vec4(v_color.rgb * vec3(0.86, 0.86, 0.96), v_uv.y * v_uv.y * (2.0 - v_uv.y)));
}
