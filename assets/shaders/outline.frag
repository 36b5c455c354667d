// A sprite with a line round it. Figures fill their frames to the edge, so the quad is drawn
// larger by the line's width on every side, and the picture is shrunk back into its middle.

uniform float pixelW;  // the line's width, as a share of the frame's width
uniform float pixelH;  // and of its height
uniform float red;     // 1 for the red line of a creature that has just been hit

const vec3 ink = vec3(0.035, 0.027, 0.055);
const vec3 wound = vec3(1.0, 0.1, 0.1);

// Transparent outside the frame, where the atlas holds other sprites.
vec4 picture(vec2 at) {
  vec2 inside = step(0.0, at) - step(1.0, at);
  return texture(u_texture, mix(u_frame.xy, u_frame.zw, at)) * (inside.x * inside.y);
}

void main() {
  vec2 line = vec2(pixelW, pixelH);
  vec2 at = (v_uv - u_frame.xy) / (u_frame.zw - u_frame.xy) * (1.0 + 2.0 * line) - line;

  // The art's pixels are wider than the line, so four corners find every one that is near.
  vec2 across = vec2(line.x, -line.y);
  float near = max(max(picture(at + line).a, picture(at - line).a),
                   max(picture(at + across).a, picture(at - across).a));

  vec4 body = picture(at);
  vec3 colour = mix(mix(ink, wound, red), body.rgb * v_colour.rgb, body.a);
  frag_colour = vec4(colour, max(body.a, near) * v_colour.a);
}
