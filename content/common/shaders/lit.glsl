// A plain lit surface.
uniform vec4 ColorBase;
uniform float Smoothness;

void main() {
    vec4 color = ColorBase * v_color;
    emit(vec4(shade(color.rgb, normalize(v_normal), Smoothness), color.a));
}
