// What a creature holds flushes red with it when it is hit.

void main() {
  vec4 texel = texture(u_texture, v_uv) * v_colour;
  float brightness = max(texel.r, max(texel.g, texel.b));
  frag_colour = vec4(0.35 + 0.65 * brightness, 0.0, 0.0, texel.a);
}
