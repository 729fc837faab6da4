attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

varying vec2 source;

void main() {
  gl_Position = vec4(a_position, 0.0, 1.0);
  source = a_texCoord;
}
