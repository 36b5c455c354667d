// Fast approximate anti-aliasing: finds the run of an edge from the brightness round a pixel, and
// blurs along it. Draw with smooth filtering.

uniform vec2 u_vSize;  // one pixel, as a share of the picture

const float longest_blur = 8.0;  // pixels

float brightness(vec3 colour) { return dot(colour, vec3(0.299, 0.587, 0.114)); }
vec3 colour_at(vec2 pixels) { return texture(u_texture, v_uv + pixels * u_vSize).rgb; }

void main() {
  vec4 centre = texture(u_texture, v_uv);
  float nw = brightness(colour_at(vec2(-1.0, -1.0)));
  float ne = brightness(colour_at(vec2(1.0, -1.0)));
  float sw = brightness(colour_at(vec2(-1.0, 1.0)));
  float se = brightness(colour_at(vec2(1.0, 1.0)));
  float darkest = min(brightness(centre.rgb), min(min(nw, ne), min(sw, se)));
  float lightest = max(brightness(centre.rgb), max(max(nw, ne), max(sw, se)));

  vec2 run = vec2(sw + se - nw - ne, nw + sw - ne - se);
  float damping = max((nw + ne + sw + se) / 32.0, 1.0 / 128.0);
  run = clamp(run / (min(abs(run.x), abs(run.y)) + damping), -longest_blur, longest_blur);

  vec3 narrow = (colour_at(run / 6.0) + colour_at(-run / 6.0)) / 2.0;
  vec3 wide = narrow / 2.0 + (colour_at(run / 2.0) + colour_at(-run / 2.0)) / 4.0;
  bool overshoots = brightness(wide) < darkest || brightness(wide) > lightest;
  frag_colour = vec4(overshoots ? narrow : wide, centre.a) * v_colour;
}
