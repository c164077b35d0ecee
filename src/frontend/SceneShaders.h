#pragma once
// GLSL bodies of the 3D pass, written in the common subset of GLSL 330 core and GLSL ES 300
// (ShaderProgram puts the version line in front).

namespace mf::shaders {

// Put in front of the vertex shaders of lit things (meshes and far figures), so that both are lit
// and fogged alike: ambient light, the sun, up to eight point lights, and exponential fog.
inline constexpr const char* kSceneLight = R"(
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFog;
uniform int uLightCount;
uniform vec4 uLightPos[8];
uniform vec4 uLightColor[8];
vec3 SceneLight(vec3 world, vec3 normal) {
  vec3 light = uAmbient + uSunColor * max(dot(normal, uSunDir), 0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = uLightPos[i].xyz - world;
    float d = length(toLight);
    float fall = clamp(1.0 - d / uLightPos[i].w, 0.0, 1.0);
    light += uLightColor[i].rgb * fall * fall * max(dot(normal, toLight / max(d, 0.001)), 0.0);
  }
  return light;
}
// The share of a thing's own colour left after the fog: 1 near, toward 0 far.
float SceneFog(vec3 world) { return uFog.w > 0.0 ? exp(-uFog.w * length(world - uCameraPos)) : 1.0; }
)";

// Put after kSceneLight in front of both mesh vertex shaders: what they hand the mesh fragment
// shaders, and the function that hands it on. A software rasteriser sets up every input of the
// fragment shader for each triangle on the thread that draws, so the colours that are linear
// across a face (a face has one colour and one emission) are worked out here, and each program
// reads only the few it needs: the linker drops the rest.
inline constexpr const char* kMeshOutputs = R"(
uniform mat4 uViewProj;
uniform float uShadowPass;
out vec4 vShade;         // lit colour plus emission, and alpha
out float vFog;
out vec3 vWorld;
out vec3 vWindowUv;      // u, v and the windows along the face; no windows on a face looking up or down
out vec4 vWall;          // a floor's wall between the panes (or its face looking up or down) lit, and alpha
out vec3 vGlow;          // a lit pane
out vec3 vMullion;       // a healthy floor's mullions
// A vertex in world space, flattened onto the ground along the sun in the shadow pass. Lighting
// and fog per vertex: the pixels only blend them, which keeps a software rasteriser fast.
void EmitVertex(vec3 world, vec3 normal, vec2 uv, float windowCount, vec4 color, vec3 emission) {
  if (uShadowPass > 0.5) {
    world -= uSunDir * (max(world.y, 0.0) / max(uSunDir.y, 0.2));
    world.y = 0.06;
  }
  vec3 light = SceneLight(world, normal);
  bool wall = abs(normal.y) < 0.5;
  vShade = vec4(color.rgb * light + emission, color.a);
  vFog = SceneFog(world);
  vWorld = world;
  vWindowUv = vec3(uv, wall ? windowCount : 0.0);
  vWall = vec4((wall ? mix(vec3(0.42, 0.42, 0.44), color.rgb, 0.18) : vec3(0.3, 0.3, 0.32)) * light,
               color.a);
  vGlow = min(color.rgb + emission * 0.2, vec3(1.0));
  vMullion = color.rgb * 0.15;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Instanced meshes. Per vertex: position, normal, uv, figure limb. Per instance: three rows of the
// world matrix, colour, emission, and (window pattern, walk, attack, seed).
inline constexpr const char* kMeshVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aPart;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iParams;
uniform float uTime;

mat3 RotX(float a) {
  float c = cos(a), s = sin(a);
  return mat3(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c);
}

// Swings a limb of the walking figure about its joint: legs and arms while walking, both arms
// chopping forward while attacking.
void Animate(inout vec3 p, inout vec3 n) {
  int part = int(aPart + 0.5);
  if (part == 0 || part == 5) return;
  float phase = uTime * 8.0 + iParams.w;
  float side = (part == 1 || part == 4) ? 1.0 : -1.0;
  vec3 joint = part <= 2 ? vec3(0.0, 0.45, 0.0) : vec3(0.0, 0.76, 0.0);
  float swing = iParams.y * 0.6 * sin(phase) * side;
  if (part >= 3 && iParams.z > 0.5) swing = -1.3 + 0.8 * sin(uTime * 12.0 + iParams.w + side);
  mat3 r = RotX(swing);
  p = joint + r * (p - joint);
  n = r * n;
}

void main() {
  vec3 p = aPos;
  vec3 n = aNormal;
  if (aPart > 0.5) Animate(p, n);
  vec4 hp = vec4(p, 1.0);
  vec3 world = vec3(dot(iRow0, hp), dot(iRow1, hp), dot(iRow2, hp));
  vec3 normal = normalize(vec3(dot(iRow0.xyz, n), dot(iRow1.xyz, n), dot(iRow2.xyz, n)));
  // Windows along a wall: one every 7 world units of the face's width.
  vec3 tangent = abs(aNormal.y) < 0.5 ? vec3(-aNormal.z, 0.0, aNormal.x) : vec3(1.0, 0.0, 0.0);
  float width = length(vec3(dot(iRow0.xyz, tangent), dot(iRow1.xyz, tangent), dot(iRow2.xyz, tangent)));
  float windowCount = max(1.0, floor(width / 7.0 + 0.5));
  EmitVertex(world, normal, aUv, windowCount, iColor, iEmission.rgb);
}
)";

// Meshes baked into world space on the CPU (WorldMeshBuilder): everything the instanced shader
// works out from an instance comes with each vertex.
inline constexpr const char* kWorldMeshVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aWindowCount;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec3 aEmission;
void main() {
  EmitVertex(aPos, aNormal, aUv, aWindowCount, aColor, aEmission);
}
)";

// Put in front of both mesh fragment shaders: what the mesh vertex shaders hand on.
inline constexpr const char* kMeshInputs = R"(
precision highp float;
in vec4 vShade;
in float vFog;
in vec3 vWorld;
in vec3 vWindowUv;
in vec4 vWall;
in vec3 vGlow;
in vec3 vMullion;
uniform vec4 uFog;
layout(location = 0) out vec4 fragColor;
)";

// Meshes without windows, and every mesh's shadow. A software rasteriser runs every line of a
// shader for every pixel, branches or not, so the windows have a program of their own.
inline constexpr const char* kMeshFragment = R"(
uniform float uShadowPass;
void main() {
  if (uShadowPass > 0.5) {
    fragColor = vec4(0.0, 0.0, 0.0, 0.62);  // each shadow pixel is darkened once
    return;
  }
  fragColor = vec4(mix(uFog.rgb, vShade.rgb, vFog), vShade.a);
}
)";

// Meshes with a window pattern (the buildings' floors): windows on the walls, a plain grey on
// the faces looking up or down. WINDOW_PATTERN, defined in front, is the pattern's number.
inline constexpr const char* kWindowFragment = R"(
uniform float uTime;
uniform float uWindowPatterns;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

// The windows of a floor. With the window patterns on (uWindowPatterns 1), healthy floors (1)
// show lit panes with a bold cross of mullions, infected floors (2) dim panes behind wide
// horizontal blinds, zombie floors (3) panes struck through with a thick X, so the three read
// apart without colour too, even at the home view; with them off the panes are plain. Lit panes
// flicker a little, each on its own beat. A face without windows is never in a pane.
vec3 Windows(int pattern, out bool inPane) {
  float windowCount = vWindowUv.z;
  float column = floor(vWindowUv.x * windowCount);
  vec2 cell = vec2(fract(vWindowUv.x * windowCount), vWindowUv.y);
  vec2 pane = (cell - vec2(0.14, 0.16)) / vec2(0.72, 0.68);
  inPane = all(greaterThanEqual(pane, vec2(0.0))) && all(lessThanEqual(pane, vec2(1.0)));
  if (!inPane) return vec3(0.0);
  vec3 glow = vGlow;
  if (pattern == 1) {
    float beat = Hash(vec2(column, floor(vWorld.y)) + floor(vWorld.xz / 60.0));
    glow *= 0.85 + 0.15 * sin(uTime * (2.0 + 5.0 * beat) + beat * 40.0);
    if (uWindowPatterns < 0.5) return glow;
    if (abs(pane.x - 0.5) < 0.12 || abs(pane.y - 0.55) < 0.12) glow = vMullion;
  } else if (uWindowPatterns < 0.5) {
    glow *= pattern == 2 ? 0.6 : 1.0;
  } else if (pattern == 2) {
    glow *= fract(pane.y * 3.0) < 0.5 ? 0.12 : 0.95;
  } else {
    if (abs(pane.x - pane.y) < 0.18 || abs(pane.x + pane.y - 1.0) < 0.18) glow = vec3(0.02);
  }
  return glow;
}

void main() {
  bool inPane;
  vec3 glow = Windows(WINDOW_PATTERN, inPane);
  vec3 color = inPane ? glow : vWall.rgb;
  fragColor = vec4(mix(uFog.rgb, color, vFog), vWall.a);
}
)";

// Far walking figures as one screen-aligned point sprite each, the figure drawn into it: head,
// body, legs swinging while walking, arms swinging or chopping while attacking. A software
// rasteriser sets up and bins every primitive on one thread, so one point per figure costs far
// less than a quad of two triangles. Per vertex: the figure's feet, height, colour and
// (walk, attack, seed). The point is square, as tall or as wide as the figure on screen; the
// fragment shader scales its coordinates back to the figure's own (x -0.5..0.5, y 0..1).
inline constexpr const char* kFarFigureVertex = R"(
precision highp float;
layout(location = 0) in vec3 aBase;
layout(location = 1) in float aHeight;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec3 aAnim;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform vec3 uCamRight;
flat out vec3 vColor;
flat out vec3 vAnim;
flat out vec2 vScale;
void main() {
  vec4 foot = uViewProj * vec4(aBase, 1.0);
  vec4 head = uViewProj * vec4(aBase + vec3(0.0, aHeight, 0.0), 1.0);
  vec4 side = uViewProj * vec4(aBase + uCamRight * aHeight, 1.0);
  if (min(foot.w, min(head.w, side.w)) < 0.001) {
    gl_Position = vec4(0.0, 0.0, 2.0, 1.0);  // behind the camera: outside the clip volume
    gl_PointSize = 1.0;
    return;
  }
  vec3 a = foot.xyz / foot.w, b = head.xyz / head.w;
  float tall = max(length((b.xy - a.xy) * 0.5 * uViewport), 0.5);
  float wide = max(length((side.xy / side.w - a.xy) * 0.5 * uViewport), 0.5);
  float size = max(tall, 0.7 * wide) + 1.0;
  gl_PointSize = size;
  gl_Position = vec4((a + b) * 0.5, 1.0);
  vScale = vec2(size / wide, size / tall);
  // Lit as a near figure's side that faces the camera.
  vec3 middle = aBase + vec3(0.0, 0.5 * aHeight, 0.0);
  vec3 facing = vec3(uCameraPos.x - aBase.x, 0.0, uCameraPos.z - aBase.z);
  vec3 normal = dot(facing, facing) > 0.0 ? normalize(facing) : vec3(0.0, 1.0, 0.0);
  vColor = mix(uFog.rgb, aColor * SceneLight(middle, normal), SceneFog(middle));
  vAnim = aAnim;
}
)";

inline constexpr const char* kFarFigureFragment = R"(
precision highp float;
flat in vec3 vColor;
flat in vec3 vAnim;
flat in vec2 vScale;
uniform float uTime;
layout(location = 0) out vec4 fragColor;
float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
  return length(pa - ba * h);
}
void main() {
  vec2 p = vec2((gl_PointCoord.x - 0.5) * vScale.x, 0.5 - (gl_PointCoord.y - 0.5) * vScale.y);
  // Most of the square lies beside the figure: those pixels leave before the limbs are worked out.
  if (abs(p.x) > 0.4 || p.y < -0.05 || p.y > 1.2) discard;
  float swing = vAnim.x * sin(uTime * 8.0 + vAnim.z);
  bool inside = length(p - vec2(0.0, 0.9)) < 0.1 || (abs(p.x) < 0.15 && p.y > 0.45 && p.y < 0.8);
  inside = inside || Segment(p, vec2(-0.07, 0.45), vec2(-0.07 + 0.16 * swing, 0.02)) < 0.06;
  inside = inside || Segment(p, vec2(0.07, 0.45), vec2(0.07 - 0.16 * swing, 0.02)) < 0.06;
  vec2 handL = vec2(-0.22 - 0.12 * swing, 0.42), handR = vec2(0.22 + 0.12 * swing, 0.42);
  if (vAnim.y > 0.5) {
    float chop = 0.1 * sin(uTime * 12.0 + vAnim.z);
    handL = vec2(-0.18, 1.02 + chop);
    handR = vec2(0.18, 1.02 - chop);
  }
  inside = inside || Segment(p, vec2(-0.19, 0.76), handL) < 0.05 || Segment(p, vec2(0.19, 0.76), handR) < 0.05;
  if (!inside) discard;
  fragColor = vec4(vColor, 1.0);
}
)";

// Camera-facing particle squares. Per vertex: the corner (-1..1), the particle's position and
// size, colour with alpha.
inline constexpr const char* kParticleVertex = R"(
precision highp float;
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPosSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec3 world = aPosSize.xyz + (uCamRight * aCorner.x + uCamUp * aCorner.y) * aPosSize.w;
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
precision highp float;
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  float fade = 1.0 - smoothstep(0.25, 1.0, length(vCorner));
  fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// Full-screen passes of the post effects: one triangle covering the viewport.
inline constexpr const char* kScreenVertex = R"(
precision highp float;
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Keeps what is brighter than the threshold, for the bloom.
inline constexpr const char* kBrightFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uImage;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 c = texture(uImage, vUv).rgb;
  float brightness = max(c.r, max(c.g, c.b));
  fragColor = vec4(c * smoothstep(0.6, 1.0, brightness), 1.0);
}
)";

// One direction of a separable Gaussian blur.
inline constexpr const char* kBlurFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uImage;
uniform vec2 uStep;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 sum = texture(uImage, vUv).rgb * 0.227;
  sum += (texture(uImage, vUv + uStep * 1.38).rgb + texture(uImage, vUv - uStep * 1.38).rgb) * 0.316;
  sum += (texture(uImage, vUv + uStep * 3.23).rgb + texture(uImage, vUv - uStep * 3.23).rgb) * 0.070;
  fragColor = vec4(sum, 1.0);
}
)";

// The scene picture scaled to the window, with the bloom added when there is one.
inline constexpr const char* kCompositeFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uImage;
uniform sampler2D uBloom;
uniform float uBloomStrength;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 c = texture(uImage, vUv).rgb;
  if (uBloomStrength > 0.0) c += texture(uBloom, vUv).rgb * uBloomStrength;
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace mf::shaders
