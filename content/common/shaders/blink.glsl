// A tinted picture that blinks by the shader clock: each blink starts lit, fades, and is followed by a pause.
uniform float _is_on;
uniform float _start_time;
uniform float _blink_seconds;
uniform float _blink_not_seconds;
// Negative for no end.
uniform float _blink_counter;
// 1 to stay lit after the last blink.
uniform float _after_blink;
// The share of its strength that a blink keeps at its faintest.
uniform float _blink_floor;

void main() {
    float elapsed = max(_Time.y - _start_time, 0.0);
    float period = max(_blink_seconds + _blink_not_seconds, 0.001);
    float faded = min(mod(elapsed, period) / max(_blink_seconds, 0.001), 1.0);
    bool is_over = _blink_counter >= 0.0 && elapsed >= _blink_counter * period;
    float strength = is_over ? _after_blink : mix(_blink_floor, 1.0, 1.0 - faded * faded * faded);
    o_color = texture(u_picture, v_uv) * vec4(v_color.rgb, 1.0) * (v_color.a * strength * _is_on);
}
