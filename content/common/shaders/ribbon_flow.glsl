// Chevrons that travel along a ribbon: Spacing world units apart, at Speed units a second, in MarkColor.
uniform float Spacing;
uniform float Speed;
uniform vec4 MarkColor;

void main() {
    float along = (v_uv.x - Speed * _Time.y) / max(Spacing, 0.01) + 0.4 * abs(v_uv.y - 0.5);
    float mark = smoothstep(0.26, 0.18, abs(fract(along) - 0.5));
    emit(vec4(mix(v_color.rgb, MarkColor.rgb, mark * MarkColor.a), v_color.a));
}
