// Darkness drifts over the title. Its colour is the light that it lets through.

uniform float ycoord;  // how far it has scrolled, 0 to 1
uniform sampler2D stex;

const vec2 span = vec2(1.0, 0.25);  // how much of it covers the picture at once

void main() {
  vec2 within = (v_uv - u_frame.xy) / (u_frame.zw - u_frame.xy);
  vec3 light = texture(stex, within * span + vec2(0.0, ycoord)).rgb;
  frag_colour = texture(u_texture, v_uv) * vec4(light, 1.0) * v_colour;
}
