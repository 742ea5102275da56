// A tile that belongs to two words. It shows the second colour where the split pattern is opaque.
#include "tile_layers.glsl"

uniform vec4 ColorSecond;
uniform sampler2D SplitColorsTexture;
uniform vec4 SpeedSplit;

void main() {
    float split = texture(SplitColorsTexture, v_uv + SpeedSplit.xy * _Time.y).a;
    emit_tile(mix(ColorBase.rgb, ColorSecond.rgb, split));
}
