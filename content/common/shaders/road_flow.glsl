// Arrowheads that travel along a road: `spacing` world units apart, at `speed` units a second. They point the way
// that they go, so a negative speed turns the road round.
uniform float spacing;
uniform float speed;

void main() {
    float along = (sign(speed) * v_uv.x - abs(speed) * _Time.y) / spacing + 0.5 * abs(v_uv.y - 0.5);
    float mark = smoothstep(0.2, 0.12, abs(fract(along) - 0.5));
    emit(vec4(mix(v_color.rgb, vec3(1.0, 0.97, 0.88), 0.7 * mark * v_color.a), v_color.a));
}
