// A shadow copy has the shape of its host, and none of the colour.

void main() {
  vec4 texel = texture(u_texture, v_uv);
  float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
  frag_colour = vec4(vec3(grey), texel.a) * v_colour;
}
