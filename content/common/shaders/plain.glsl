// The renderer's colour alone, whatever the picture.
void main() {
    emit(v_color);
}
