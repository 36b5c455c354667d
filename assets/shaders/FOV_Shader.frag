// Fog wherever the smoothly magnified minimap is unpainted. Its alpha is a half on the line between
// a seen and an unseen cell, so the fog thins out on the seen side and gives nothing away.

void main() {
  float seen = smoothstep(0.42, 1.0, texture(u_texture, v_uv).a);
  frag_colour = vec4(v_colour.rgb, v_colour.a * (1.0 - seen));
}
