// The world on its way to the window: bent by the distortion layer, grey after a death, and dimmed
// behind the open inventory.

uniform vec2 grayscale;  // (dead, inventory open), each 0 or 1
uniform sampler2D tex;

const vec2 neutral = vec2(128.0 / 255.0);
const vec2 reach = 6.0 / vec2(175.0, 105.0);  // three room pixels either way, as a share of the view
const vec3 luma = vec3(0.299, 0.587, 0.114);

void main() {
  vec2 bend = (texture(tex, v_uv).rg - neutral) * reach;
  vec3 colour = texture(u_texture, v_uv + bend).rgb;
  float drained = max(grayscale.x, 0.5 * grayscale.y);
  float brightness = 1.0 - 0.45 * grayscale.y;
  frag_colour = vec4(mix(colour, vec3(dot(colour, luma)), drained) * brightness, 1.0);
}
