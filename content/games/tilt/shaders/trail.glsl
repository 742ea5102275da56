// A ribbon in the material's colour.
uniform vec4 ColorBase;

void main() {
    emit(ColorBase * v_color);
}
