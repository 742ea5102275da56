// A white picture in the material's colour.
uniform vec4 ColorBase;

void main() {
    emit(ColorBase * v_color * vec4(1.0, 1.0, 1.0, texture(u_picture, v_uv).a));
}
