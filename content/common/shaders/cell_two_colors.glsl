// A white picture in two colours, split along the diagonal as the tile of two words is.
uniform vec4 ColorBase;
uniform vec4 ColorSecond;

void main() {
    vec3 color = mix(ColorBase.rgb, ColorSecond.rgb, smoothstep(-0.01, 0.01, v_uv.x - v_uv.y));
    emit(vec4(color, texture(u_picture, v_uv).a) * v_color);
}
