// Paints a picture's shape in one colour, whose red and blue run from 0 to 255.
precision mediump float;

uniform sampler2D picture;
uniform int u_color_red;
uniform int u_color_blue;

varying vec2 source;

void main() {
  vec3 colour = vec3(float(u_color_red), 0.0, float(u_color_blue)) / 255.0;
  gl_FragColor = vec4(colour, 1.0) * texture2D(picture, source).a;
}
