// Shows the map through the white pane of the window sprite, a cell to a pixel. The rim stays.

uniform vec2 miniposition;  // the cell behind the sprite's top-left pixel
uniform sampler2D stexture;

const float window_side = 26.0;
const vec3 unexplored = vec3(24.0, 22.0, 34.0) / 255.0;

void main() {
  vec4 window = texture(u_texture, v_uv);
  vec2 within = (v_uv - u_frame.xy) / (u_frame.zw - u_frame.xy);
  ivec2 cell = ivec2(floor(miniposition + within * window_side));
  vec4 map = texelFetch(stexture, clamp(cell, ivec2(0), textureSize(stexture, 0) - 1), 0);

  bool pane = all(greaterThan(window.rgb, vec3(0.99)));
  frag_colour = vec4(pane ? mix(unexplored, map.rgb, map.a) : window.rgb, window.a) * v_colour;
}
