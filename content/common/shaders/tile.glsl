// A tile or a die of one colour.
#include "tile_layers.glsl"

void main() {
    emit_tile(ColorBase.rgb);
}
