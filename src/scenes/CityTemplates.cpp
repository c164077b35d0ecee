#include "scenes/CityTemplates.h"

#include <string>
#include <vector>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Physics.h"
#include "platform/Renderers.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "scenes/ShapePieces.h"
#include "ui/FightMarks.h"

namespace mf {

namespace {

// Below the ground and away from the city, where the templates wait to be copied.
constexpr Vec3 kTemplateStand{-2000, -1000, -2000};
// With 8-unit gaps the pavement centres lie 60 units apart. What stands on a lot has to stay
// within 26 units of its centre: the survival centre's side walls reach 23.75 and the lot's fences
// 25.25.
constexpr float kPavementSide = 52;  // the 8-unit gaps between pavements are the streets

// ---- Window materials ----

// The three states of a floor look the same in every kind, give or take a tint: warm lit windows,
// dark glass, sick green zombie light. Each also carries its pattern, so they differ without
// colour.
struct WindowTint {
  // Appended to "lightsOn", "lightsOff" and "lightsZombie" to form material names, so it must
  // equal the `windows` suffix of the kinds that use it.
  const char* suffix;  // "" for both blocks of flats
  Color lit;
};

// Seven rows with three states each give the 21 window materials. A new row also needs its own
// assignments in DefineWindowMaterials, because the city's fields are filled one by one there.
constexpr WindowTint kWindowTints[] = {
    {"", {1.0f, 0.84f, 0.45f}},         {"Hospital", {1.0f, 0.95f, 0.8f}},
    {"Military", {0.95f, 0.8f, 0.45f}}, {"Survival", {1.0f, 0.88f, 0.5f}},
    {"Police", {0.85f, 0.9f, 1.0f}},    {"Bank", {1.0f, 0.8f, 0.35f}},
    {"Lab", {0.8f, 0.95f, 1.0f}},
};

// Shared by every kind: only the lit colour varies from row to row.
constexpr Color kDarkWindow{0.12f, 0.14f, 0.18f};
constexpr Color kZombieWindow{0.35f, 0.9f, 0.2f};

// ---- Building looks ----

// A decoration of a model: a shape of a material, placed relative to the building's roof (y = 0
// at the top of the highest floor) or to its ground (`fromGround`).
struct Part {
  const char* name;
  MeshShape shape;
  const char* material;
  // The centre of the shape, not its base: a roof slab 1 unit high sits at y = 0.5 to rest on the
  // roof, and a 10-unit column at y = 5 to stand on the ground.
  Vec3 position;
  Vec3 scale;
  bool fromGround = false;
};

struct KindLook {
  // Indexes both kBuildingKinds and the city's maxFloorsPerType, so it must be valid in both. The
  // order of the rows themselves does not matter for these lookups.
  int kind;
  Vec3 footprint;       // x and z of the floors; y is one floor's height
  const char* body;     // material of the structure around the windows
  const char* windows;  // suffix of the kind's window materials
  std::vector<Part> parts;
  // At most three are useful: the builder knows three corners, and a fourth lamp would land on the
  // first.
  int windowLights;  // window-light children "Cylinder.001" ...
  const char* sign;  // the icon over the floating display that names the kind; none for flats
};

std::vector<KindLook> KindLooks() {
  using S = MeshShape;
  return {
      {kKindFlat,
       {24, 4, 24},
       "bodyFlat",
       "",
       {{"RoofSlab", S::Box, "roofConcrete", {0, 0.5f, 0}, {26, 1, 26}},
        {"WaterTank", S::Cylinder, "metal", {6, 3, 6}, {5, 4, 5}}},
       3,
       nullptr},
      {kKindPolice,
       {36, 3.6f, 30},
       "bodyPolice",
       "Police",
       {{"RoofSlab", S::Box, "roofDark", {0, 0.5f, 0}, {38, 1, 32}},
        {"SirenRed", S::Box, "sirenRed", {-3, 2, 0}, {4, 2, 3}},
        {"SirenBlue", S::Box, "sirenBlue", {3, 2, 0}, {4, 2, 3}},
        {"Sign", S::Box, "sirenBlue", {0, 3, 15.6f}, {20, 3, 0.6f}, true}},
       0,
       "sign-badge"},
      {kKindLab,
       {30, 4, 30},
       "bodyLab",
       "Lab",
       {{"RoofSlab", S::Box, "roofConcrete", {0, 0.5f, 0}, {32, 1, 32}},
        {"Dome", S::Sphere, "domeWhite", {0, 4, 0}, {20, 14, 20}},
        {"Antenna", S::Cylinder, "metal", {10, 6, -10}, {0.8f, 12, 0.8f}}},
       0,
       "sign-flask"},
      {kKindHospital,
       {38, 4, 28},
       "bodyHospital",
       "Hospital",
       {{"RoofSlab", S::Box, "roofConcrete", {0, 0.5f, 0}, {40, 1, 30}},
        {"CrossBar", S::Box, "crossRed", {0, 1.3f, 0}, {14, 0.6f, 4}},
        {"CrossPost", S::Box, "crossRed", {0, 1.3f, 0}, {4, 0.6f, 14}}},
       0,
       "sign-cross"},
      {kKindSurvival,
       {36, 3.5f, 36},
       "bodySurvival",
       "Survival",
       {{"RoofSlab", S::Box, "roofDark", {0, 0.5f, 0}, {38, 1, 38}},
        {"FlagPole", S::Cylinder, "metal", {14, 6, 14}, {0.6f, 12, 0.6f}},
        {"Flag", S::Box, "flagGreen", {16.5f, 10.5f, 14}, {5, 3, 0.3f}},
        {"WallWest", S::Box, "sandbag", {-23, 1.5f, 0}, {1.5f, 3, 46}, true},
        {"WallEast", S::Box, "sandbag", {23, 1.5f, 0}, {1.5f, 3, 46}, true},
        {"WallNorth", S::Box, "sandbag", {0, 1.5f, -23}, {46, 3, 1.5f}, true}},
       0,
       "sign-tent"},
      {kKindMilitary,
       {42, 3.6f, 32},
       "bodyMilitary",
       "Military",
       {{"RoofSlab", S::Box, "roofDark", {0, 0.5f, 0}, {44, 1, 34}},
        {"Watchtower", S::Cylinder, "bodyMilitary", {-15, 5, -10}, {5, 10, 5}},
        {"WatchtowerRoof", S::Cone, "roofDark", {-15, 11, -10}, {7, 3, 7}},
        {"Sandbags", S::Box, "sandbag", {0, 1, 19}, {30, 2, 2}, true}},
       0,
       "sign-chevrons"},
      {kKindBank,
       {38, 10, 28},
       "bodyBank",
       "Bank",
       {{"Pediment", S::Roof, "bodyBank", {0, 2.5f, 0}, {40, 5, 30}},
        {"ColumnA", S::Cylinder, "marble", {-13, 5, 16}, {2.2f, 10, 2.2f}, true},
        {"ColumnB", S::Cylinder, "marble", {-4.5f, 5, 16}, {2.2f, 10, 2.2f}, true},
        {"ColumnC", S::Cylinder, "marble", {4.5f, 5, 16}, {2.2f, 10, 2.2f}, true},
        {"ColumnD", S::Cylinder, "marble", {13, 5, 16}, {2.2f, 10, 2.2f}, true},
        {"Steps", S::Box, "marble", {0, 0.5f, 17}, {34, 1, 4}, true}},
       0,
       "coin"},
      {kKindFlat8,
       {34, 4, 28},
       "bodyFlat8",
       "",
       {{"Roof", S::Roof, "roofTiles", {0, 3, 0}, {36, 6, 30}}},
       2,
       nullptr},
  };
}

// The optional third argument is the glow; only the sirens and the roof lamps have one here. The
// templates find these materials by name, so a renamed entry must be renamed in KindLooks and the
// builders too.
void DefineBodyMaterials(MaterialLibrary& m) {
  m.Define("bodyFlat", {0.62f, 0.58f, 0.52f});
  m.Define("bodyFlat8", {0.55f, 0.42f, 0.36f});
  m.Define("bodyPolice", {0.24f, 0.3f, 0.45f});
  m.Define("bodyLab", {0.72f, 0.78f, 0.8f});
  m.Define("bodyHospital", {0.9f, 0.9f, 0.88f});
  m.Define("bodySurvival", {0.45f, 0.5f, 0.36f});
  m.Define("bodyMilitary", {0.36f, 0.4f, 0.26f});
  m.Define("bodyBank", {0.8f, 0.74f, 0.58f});
  m.Define("roofConcrete", {0.42f, 0.42f, 0.44f});
  m.Define("roofDark", {0.22f, 0.23f, 0.25f});
  m.Define("roofTiles", {0.55f, 0.22f, 0.16f});
  m.Define("metal", {0.6f, 0.62f, 0.66f});
  m.Define("domeWhite", {0.92f, 0.95f, 0.97f});
  m.Define("sirenRed", {0.9f, 0.1f, 0.1f}, {0.9f, 0.1f, 0.1f, 1});
  m.Define("sirenBlue", {0.1f, 0.3f, 0.95f}, {0.1f, 0.3f, 0.95f, 1});
  m.Define("crossRed", {0.85f, 0.08f, 0.08f});
  m.Define("flagGreen", {0.2f, 0.6f, 0.25f});
  m.Define("sandbag", {0.62f, 0.55f, 0.4f});
  m.Define("marble", {0.9f, 0.88f, 0.84f});
  m.Define("pavement", {0.5f, 0.5f, 0.5f});
  m.Define("windowLight", {1.0f, 0.9f, 0.6f}, {1.0f, 0.85f, 0.5f, 1});
  m.Define("lotDirt", {0.4f, 0.33f, 0.24f});
  m.Define("rubble", {0.45f, 0.43f, 0.4f});
  m.Define("fence", {0.35f, 0.3f, 0.22f});
}

// The slab is 0.3 high and centred at 0.15, so its underside lies level with the ground and its
// top just above the asphalt.
void AddPavement(Scene& scene, SceneObject& root) {
  AddShape(scene, &root, "Pavement", MeshShape::Box, scene.materials.Find("pavement"),
           {0, 0.15f, 0}, {kPavementSide, 0.3f, kPavementSide});
}

void AddEffect(Scene& scene, SceneObject& root, const char* name, ParticleKind kind, Vec3 at) {
  SceneObject& o = scene.Create(name, &root);
  o.localPosition = at;
  o.Add<ParticleEffect>().kind = kind;
}

// The threat row under the health bar: on a dark plate, the zombies (a red zombie) and the
// infected (an amber infected sign), each with its count in its sign's colour. The building keeps
// the row hidden while it holds neither.
void AddThreatRow(Scene& scene, SceneObject& display) {
  auto place = [&](const char* name, Vec2 offset, Vec2 size) -> SceneObject& {
    SceneObject& o = scene.Create(name, &display);
    auto& rect = o.Add<RectTransform>();
    rect.offset = offset;
    rect.size = size;
    return o;
  };
  auto& plate = place("ThreatPlate", {0, 46}, {180, 40}).Add<Image>();
  plate.color = {0.03f, 0.04f, 0.06f, 0.78f};
  plate.enabled = false;
  struct Badge {
    const char* sign;
    const char* count;
    const char* sprite;
    Color color;
    float x;  // the left edge of the sign and its count
  };
  const Badge badges[] = {{"ZombiesSign", "ZombiesCount", "zombie", {1, 0.3f, 0.25f}, -88},
                          {"InfectedSign", "InfectedCount", "infected", {1, 0.72f, 0.15f}, 2}};
  for (const Badge& b : badges) {
    auto& sign = place(b.sign, {b.x + 18, 46}, {32, 32}).Add<Image>();
    sign.sprite = b.sprite;
    sign.color = b.color;
    sign.enabled = false;
    auto& count = place(b.count, {b.x + 61, 46}, {54, 36}).Add<Text>();
    count.fontSize = 30;
    count.wrap = false;
    count.color = b.color;
    count.enabled = false;
  }
}

// The floating display above the building: healthy count, their average health, a warning, and
// the zombies and infected inside.
void AddFloatingDisplay(Scene& scene, SceneObject& root, float height) {
  SceneObject& display = scene.Create(Building::kDisplayName, &root);
  display.localPosition = {0, height + 8, 0};
  display.Add<Canvas>();
  display.Add<RectTransform>().size = {160, 70};

  SceneObject& count = scene.Create("HealthyCount", &display);
  auto& countRect = count.Add<RectTransform>();
  countRect.offset = {0, -18};
  countRect.size = {160, 36};
  auto& text = count.Add<Text>();
  text.fontSize = 30;
  text.wrap = false;

  SceneObject& health = scene.Create("HealthyHealth", &display);
  auto& healthRect = health.Add<RectTransform>();
  healthRect.offset = {0, 14};
  healthRect.size = {140, 14};
  auto& slider = health.Add<Slider>();
  slider.value = 1;
  slider.fillColor = {0.2f, 0.8f, 0.3f};
  slider.backColor = {0.5f, 0.1f, 0.1f};

  SceneObject& warning = scene.Create("HealingWarning", &display);
  auto& warningRect = warning.Add<RectTransform>();
  warningRect.offset = {96, -18};
  warningRect.size = {40, 40};
  auto& image = warning.Add<Image>();
  image.sprite = "warning";
  image.color = {1, 0.8f, 0.1f};
  image.enabled = false;

  AddThreatRow(scene, display);

  SceneObject& fall = scene.Create("FallMark", &display);
  auto& fallRect = fall.Add<RectTransform>();
  fallRect.offset = {-96, -18};
  fallRect.size = {40, 40};
  auto& skull = fall.Add<Image>();
  skull.sprite = "skull";
  skull.color = {1, 0.25f, 0.2f};
  skull.enabled = false;
}

// The sign of the building's kind over its floating display, on a canvas of its own so that it
// stays while the display hides (a building without healthy people still shows what it is).
void AddKindSign(Scene& scene, SceneObject& root, float height, const char* sign) {
  // Flats have no sign and get no second canvas at all.
  if (!sign) return;
  SceneObject& canvas = scene.Create("KindSign", &root);
  // The same world point as the floating display, so both canvases project to the same place on
  // the screen. The icon's offset of -66 alone lifts it clear of the display, and being in
  // reference units that gap holds at any camera distance.
  canvas.localPosition = {0, height + 8, 0};
  canvas.Add<Canvas>();
  canvas.Add<RectTransform>().size = {160, 70};
  SceneObject& icon = scene.Create("KindSignIcon", &canvas);
  auto& iconRect = icon.Add<RectTransform>();
  iconRect.offset = {0, -66};
  iconRect.size = {56, 56};
  icon.Add<Image>().sprite = sign;
}

// Assembles one template under a root at the template stand; children are placed relative to that
// root, with y = 0 at the ground. The window and body materials must already be defined.
void BuildBuildingTemplate(Scene& scene, const KindLook& look, int floors) {
  const BuildingKind& kind = kBuildingKinds[look.kind];
  SceneObject& root = scene.Create(std::string(kind.templateName));
  root.SetTag(std::string(kind.tag));
  root.SetPosition(kTemplateStand);
  root.Add<Building>();

  const Material* body = scene.materials.Find(look.body);
  // Floors start dark. For the hospital this looks up "lightsOffHospital"; both kinds of flats
  // have an empty suffix and share "lightsOff".
  const Material* dark = scene.materials.Find(std::string("lightsOff") + look.windows);
  const float floorHeight = look.footprint.y;
  // The top of the highest floor, from which the roof parts, lamps, display, effects and collider
  // are all placed. Five floors of 4 units would give 20.
  const float height = floorHeight * float(floors);
  AddPavement(scene, root);
  // The body is a slightly wider core whose edges show between the floors' bands of windows.
  AddShape(scene, &root, "Body", MeshShape::Box, body, {0, height / 2, 0},
           {look.footprint.x - 1.2f, height, look.footprint.z - 1.2f});
  // Floors are numbered from 1 and centred in their storey: at 4 units each, floor 1 is at y = 2
  // and floor 2 at y = 6. Each band fills 72% of its storey, here 2.88 units, leaving 1.12 of the
  // body visible between bands. The body is 1.2 units narrower than the floors, so the bands stand
  // out by 0.6 on every side.
  for (int f = 1; f <= floors; ++f) {
    SceneObject& floor = AddShape(scene, &root, "Floor" + std::to_string(f), MeshShape::Box, dark,
                                  {0, floorHeight * (float(f) - 0.5f), 0},
                                  {look.footprint.x, floorHeight * 0.72f, look.footprint.z});
    // Only the window bands carry this tag, which sets them apart from the body and the
    // decorations under the same root.
    floor.SetTag("floor");
  }
  for (const Part& part : look.parts) {
    Vec3 at = part.position;
    // Roof parts rise with the building: on one 20 units high, a part at y = 3 ends up at 23.
    // Ground parts keep their own height whatever the number of floors.
    if (!part.fromGround) at.y += height;
    AddShape(scene, &root, part.name, part.shape, scene.materials.Find(part.material), at,
             part.scale);
  }
  for (int k = 1; k <= look.windowLights; ++k) {
    // Lamps on the corners of the roof; one in six flats gets one that flickers.
    float side = look.footprint.x / 2 - 1.5f;
    // Lamp 1 takes the corner (+x, +z), lamp 2 (-x, +z) and lamp 3 (+x, -z). For the 24-unit flat,
    // `side` is 12 - 1.5 = 10.5, which keeps them inside the roof's edge.
    Vec3 at{k == 2 ? -side : side, height + 1.5f, k == 3 ? -side : side};
    SceneObject& lamp =
        AddShape(scene, &root, "Cylinder.00" + std::to_string(k), MeshShape::Cylinder,
                 scene.materials.Find("windowLight"), at, {0.8f, 2, 0.8f});
    lamp.Add<PointLight>().range = 12;
  }
  AddEffect(scene, root, "BlowParticle", ParticleKind::Explosion, {0, height / 2, 0});
  // Both effects share one spot in front of the building: the floors end at z = 18, and the
  // sandbag walls leave the +z side open.
  if (look.kind == kKindSurvival) {
    AddEffect(scene, root, "SurvivalCenterHumanParticle", ParticleKind::Sparks, {0, 2, 24});
    AddEffect(scene, root, "SurvivalCenterZombieParticle", ParticleKind::Blood, {0, 2, 24});
  }
  AddFloatingDisplay(scene, root, height);
  AddKindSign(scene, root, height, look.sign);
  // Sparks at the front windows when a fight goes on inside.
  AddEffect(scene, root, FightMarks::kSparksName, ParticleKind::Sparks,
            {0, height * 0.6f, look.footprint.z / 2 + 1});
  root.Add<FightMarks>();

  // Covers the block of floors from the ground to the roof line. Roof decorations, ground parts,
  // the pavement and the display lie outside it or reach beyond it.
  auto& collider = root.Add<Collider>();
  collider.center = {0, height / 2, 0};
  collider.size = {look.footprint.x, height, look.footprint.z};
}

// The lot has no Building component, display or effects, only shapes and a collider. Its fences
// close three sides and leave +z open.
void BuildEmptyLotTemplate(Scene& scene) {
  SceneObject& root = scene.Create(std::string(kEmptyLot.templateName));
  root.SetTag(std::string(kEmptyLot.tag));
  root.SetPosition(kTemplateStand);
  const MaterialLibrary& m = scene.materials;
  AddShape(scene, &root, "Dirt", MeshShape::Box, m.Find("lotDirt"), {0, 0.2f, 0},
           {kPavementSide, 0.4f, kPavementSide});
  AddShape(scene, &root, "RubbleA", MeshShape::Box, m.Find("rubble"), {-10, 1, -8}, {6, 2, 4});
  AddShape(scene, &root, "RubbleB", MeshShape::Box, m.Find("rubble"), {8, 0.8f, 6}, {4, 1.6f, 5});
  AddShape(scene, &root, "FenceWest", MeshShape::Box, m.Find("fence"), {-25, 1.5f, 0},
           {0.5f, 3, 50});
  AddShape(scene, &root, "FenceEast", MeshShape::Box, m.Find("fence"), {25, 1.5f, 0},
           {0.5f, 3, 50});
  AddShape(scene, &root, "FenceNorth", MeshShape::Box, m.Find("fence"), {0, 1.5f, -25},
           {50, 3, 0.5f});
  auto& collider = root.Add<Collider>();
  // A low box from y = 0 to 2 over the whole pavement area, so the lot can be hit anywhere, not
  // just on its rubble.
  collider.center = {0, 1, 0};
  collider.size = {kPavementSide, 2, kPavementSide};
}

}  // namespace

void DefineWindowMaterials(Scene& scene, CityManager& city) {
  MaterialLibrary& m = scene.materials;
  for (const WindowTint& tint : kWindowTints) {
    std::string s = tint.suffix;
    Color glow{tint.lit.r, tint.lit.g, tint.lit.b, 1};
    m.Define("lightsOn" + s, tint.lit, glow, WindowPattern::Lit);
    m.Define("lightsOff" + s, kDarkWindow, {0, 0, 0, 0}, WindowPattern::Dark);
    m.Define("lightsZombie" + s, kZombieWindow, {0.3f, 0.85f, 0.15f, 1}, WindowPattern::Zombie);
  }
  for (int k = 0; k < kBuildingKindCount; ++k) {
    std::string s(kBuildingKinds[size_t(k)].windowSuffix);
    city.kinds[size_t(k)].lights = {m.Find("lightsOn" + s), m.Find("lightsOff" + s),
                                    m.Find("lightsZombie" + s)};
  }
}

void BuildCityTemplates(Scene& scene) {
  // Must come before the loop, since each builder looks these materials up as it creates its
  // shapes.
  DefineBodyMaterials(scene.materials);
  // A throwaway instance, read only for its default floor limits. Templates are therefore built at
  // full height, and changing the limits on the scene's own city object does not alter them.
  const CityManager defaults;
  for (const KindLook& look : KindLooks())
    BuildBuildingTemplate(scene, look, defaults.maxFloorsPerType[look.kind]);
  BuildEmptyLotTemplate(scene);
}

void BuildCityGround(Scene& scene) {
  // Asphalt under the whole city: the streets are the gaps between the lots' pavements.
  SceneObject& ground = scene.Create("Ground");
  // Centred away from the origin because the city extends towards positive x and z; the scene's
  // camera likewise looks from a negative corner towards (120, 0, 120).
  ground.localPosition = {270, 0, 270};
  ground.localScale = {1400, 1, 1400};
  auto& r = ground.Add<MeshRenderer>();
  r.mesh = MeshShape::Plane;
  // Defined here and not with the body materials, so the ground can be built before the templates,
  // as the city scene does.
  r.material = &scene.materials.Define("asphalt", {0.16f, 0.16f, 0.18f});
  r.castShadows = false;
}

}  // namespace mf
