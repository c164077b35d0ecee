// Every text the player reads in the game's two scenes, in every language, on landscape and upright
// screens at the smallest, usual and largest interface size, laid out with the real interface fonts
// in its element's rectangle: it must fit at a readable size and break only between words. The same
// scenes also show that every text with words in it comes from a text table.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/FontAtlas.h"
#include "frontend/TextLayout.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"
#include "scenes/SceneRegistry.h"
#include "text/GameplayTranslate.h"
#include "text/LanguageCodes.h"
#include "text/MenuTranslate.h"
#include "text/SettingsTexts.h"

namespace mf {
namespace {

// Chinese and Japanese characters, between which a line may break without a space.
bool IsIdeographic(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

bool CannotStartALine(char32_t c) {
  return std::u32string_view(U"、。，．！？）」』ー・：；ゃゅょっャュョッ").find(c) !=
         std::u32string_view::npos;
}

bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F) ||
         (c >= 0x400 && c <= 0x4FF) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3);
}

// The first place where the layout broke a line inside a word, or -1: a break must follow a
// space or a line break, or touch a Chinese or Japanese character without a closing mark starting
// the new line.
long BreakInsideAWord(std::u32string_view text, const std::vector<TextLine>& lines) {
  for (size_t n = 1; n < lines.size(); ++n) {
    size_t at = lines[n].begin;
    if (at == 0 || at >= text.size()) continue;
    char32_t before = text[at - 1], after = text[at];
    if (before == U' ' || before == U'\n' || before == 0x3000) continue;
    if ((IsIdeographic(before) || IsIdeographic(after)) && !CannotStartALine(after)) continue;
    return long(at);
  }
  return -1;
}

struct Problem {
  std::string where;
  std::string text;
  std::string what;
};

class TextFit : public ::testing::Test {
 protected:
  static constexpr float kSmallestPhoneText = 12;
  static constexpr int kTutorialSteps = 26;

  void SetUp() override {
    ASSERT_GE(fonts.LoadSystemFonts(), 2) << "Noto Sans and Noto Sans CJK are needed";
  }

  Scene& Open(int index, std::string_view language, Vec2 screen, float interfaceScale = 1,
              bool phone = false) {
    prefs.SetString("vir_language", std::string(language));
    prefs.SetInt("vir_notFirstTime", 1);  // not the first run: the stored language stands
    device.screenSize = screen;
    device.interfaceScale = interfaceScale;
    device.phone = phone;
    RegisterScenes(game, Assets{MURKFIELD_DATA_DIR});
    game.LoadSceneNow(index);
    game.Frame(1.0f / 30);
    return *game.scene();
  }

  // Lays `text` out in `label`'s rectangle as the renderer does and records what is wrong.
  void Check(const Scene& scene, const SceneObject& label, const std::string& text, Vec2 screen,
             const std::string& where) {
    const Text& t = *label.Get<Text>();
    Rect rect = scene.ui().ScreenRect(label, screen);
    float pixelSize = t.fontSize * scene.ui().ScaleOf(screen);
    std::u32string decoded = DecodeUtf8(text);
    LaidOutText laid =
        TextLayout(fonts).Layout(decoded, {rect.width, rect.height}, pixelSize, t.align, t.wrap);
    std::string place = where + " " + label.name();
    if (!laid.fits) problems.push_back({place, text, "does not fit"});
    if (laid.belowFloor) {
      std::ostringstream size;
      size << "shrinks below the readable floor, to " << laid.pixelSize << " px of " << pixelSize;
      problems.push_back({place, text, size.str()});
    }
    // On a phone (the screen in points) at the usual interface size or larger, no text shrinks
    // below the 12 points the phones' own guidance asks.
    if (device.phone && device.interfaceScale >= 1 && laid.pixelSize < kSmallestPhoneText) {
      std::ostringstream size;
      size << "shrinks to " << laid.pixelSize << " points on a phone";
      problems.push_back({place, text, size.str()});
    }
    if (long at = BreakInsideAWord(decoded, laid.lines); at >= 0)
      problems.push_back({place, text, "breaks a word at character " + std::to_string(at)});
    const float units = laid.pixelSize / scene.ui().ScaleOf(screen);
    if (units < smallestUnits) {
      std::ostringstream size;
      size << "shrinks to " << units << " units, under " << smallestUnits;
      problems.push_back({place, text, size.str()});
    }
  }

  // Every label of the scene with a text, the hidden ones (closed panels and dialogs) included.
  std::vector<const SceneObject*> Labels(const Scene& scene) const {
    std::vector<const SceneObject*> out;
    for (const SceneObject* o : scene.Objects())
      if (!o->destroyed() && o->Get<Text>() && !o->Get<Text>()->text.empty()) out.push_back(o);
    return out;
  }

  void CheckEveryLabel(const Scene& scene, Vec2 screen, const std::string& where) {
    for (const SceneObject* label : Labels(scene))
      Check(scene, *label, label->Get<Text>()->text, screen, where);
  }

  const SceneObject& Label(const Scene& scene, const char* name) {
    const SceneObject* found = scene.Find(name);
    EXPECT_TRUE(found && found->Get<Text>()) << "no label " << name;
    return *found;
  }

  // The texts that the city writes into its building panel while it runs: its title of every
  // kind, every refusal in its message line and the training captions.
  void CheckBuildingPanelRuntimeTexts(const Scene& scene, Vec2 screen, const std::string& where) {
    const auto& texts = *scene.FindWithTag("Internal")->Get<GameplayTranslate>();
    const SceneObject& header = Label(scene, "BuildingHeaderText");
    for (const char* kind :
         {"flat", "flat_8", "police", "lab", "hospital", "survival", "military", "bank"})
      Check(scene, header, texts.BuildingTitle(kind, "X 12"), screen, where);
    const SceneObject& info = Label(scene, "BuildingInfoText");
    for (const char* key :
         {"notEnoughGoldText", "notEnoughCureText", "notEnoughElixir", "notEnoughCitizensText",
          "notEnoughMilitaryText", "notEnoughPoliceText", "fullSurvivalText", "fullMilitaryText",
          "fullPoliceText", "fullFlatText", "fullFlat8Text", "fullLabText", "fullHospitalText",
          "noSpaceText", "buildingNotEmptyText", "limiteTrainText", "infectedsRemoveText"})
      Check(scene, info, texts.Text(key), screen, where);
    for (const char* kind : {"Policeman", "Military"})
      for (auto [word, count] : {std::pair{"One", "1"}, {"5", "5"}, {"10", "10"}})
        Check(scene, Label(scene, (std::string(kind) + "Train" + word + "Text").c_str()),
              texts.trainText + " " + count, screen, where);
  }

  // The texts that the city writes into its panels while it runs: the building panel's, the
  // tutorial's steps on a phone and the alerts'.
  void CheckCityRuntimeTexts(const Scene& scene, Vec2 screen, const std::string& where) {
    CheckBuildingPanelRuntimeTexts(scene, screen, where);
    const auto& texts = *scene.FindWithTag("Internal")->Get<GameplayTranslate>();
    // On a phone every step of the tutorial in its dialog: the layout starts the dialog there
    // where and as large as the game places it (elsewhere the game sizes it to the screen).
    if (device.phone) {
      const SceneObject& step = Label(scene, "TutorialText");
      for (int n = 1; n <= kTutorialSteps; ++n)
        Check(scene, step, texts.Text("tutorialStep" + std::to_string(n) + "Text"), screen, where);
    }
    // The alerts: a title of each kind, and the building's title or the streets under it.
    const SceneObject& alertTitle = Label(scene, "Alert1Title");
    for (const char* key : {"alertOverrunText", "alertRetakenText", "alertTrainedText",
                            "alertDestroyedText", "alertBarricadeText", "alertLastZombiesText"})
      Check(scene, alertTitle, texts.Text(key), screen, where);
    // The build and power-up panels' refusal line.
    for (const char* line : {"BuildInfoText", "PowerupsInfoText"})
      Check(scene, Label(scene, line), texts.Text("notEnoughGoldText"), screen, where);
    const SceneObject& alertDetail = Label(scene, "Alert1Detail");
    Check(scene, alertDetail, texts.alertStreetsText, screen, where);
    for (const char* kind : {"survival", "hospital", "military"})
      Check(scene, alertDetail, texts.BuildingTitle(kind, "X 12"), screen, where);
  }

  MemoryPreferences prefs;
  Device device;
  Game game{prefs, device};
  FontAtlas fonts;
  std::vector<Problem> problems;
  float smallestUnits = 0;  // the smallest a text may shrink to, in reference units
};

// The common landscape windows and windows held upright, and a phone's screen (in points) held
// upright and sideways, each at the smallest, the usual and the largest interface size the
// settings offer.
struct Shape {
  Vec2 screen;
  float interfaceScale;
  bool phone = false;
};
struct Screen {
  Vec2 size;
  bool phone;
};
constexpr Screen kScreens[] = {{{1280, 720}, false},  {{1920, 1080}, false}, {{720, 1280}, false},
                               {{1080, 1920}, false}, {{390, 844}, true},    {{844, 390}, true}};
constexpr float kInterfaceScales[] = {0.8f, 1.0f, 1.5f};
std::vector<Shape> Shapes() {
  std::vector<Shape> shapes;
  for (Screen screen : kScreens)
    for (float scale : kInterfaceScales) shapes.push_back({screen.size, scale, screen.phone});
  return shapes;
}

std::string Describe(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += p.where + ": \"" + p.text + "\" " + p.what + "\n";
  return out;
}

std::string ShapeName(Shape shape) {
  return std::to_string(int(shape.screen.x)) + "x" + std::to_string(int(shape.screen.y)) + " at " +
         std::to_string(int(shape.interfaceScale * 100 + 0.5f)) + " %" +
         (shape.phone ? " on a phone" : "");
}

TEST_F(TextFit, EveryMenuTextFitsInEveryLanguage) {
  for (std::string_view language : LanguageCodes::kCodes)
    for (Shape shape : Shapes()) {
      Scene& scene = Open(kMenuScene, language, shape.screen, shape.interfaceScale, shape.phone);
      CheckEveryLabel(scene, shape.screen,
                      "menu " + std::string(language) + " " + ShapeName(shape));
    }
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(TextFit, EveryCityTextFitsInEveryLanguage) {
  for (std::string_view language : LanguageCodes::kCodes)
    for (Shape shape : Shapes()) {
      Scene& scene = Open(kCityScene, language, shape.screen, shape.interfaceScale, shape.phone);
      std::string where = "city " + std::string(language) + " " + ShapeName(shape);
      CheckEveryLabel(scene, shape.screen, where);
      CheckCityRuntimeTexts(scene, shape.screen, where);
    }
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// On a phone the building panel and everything it opens keeps its texts at 12 points or more in
// every language: at the phones' 0.54 points a unit, a text may shrink to fit its box down to 22.3
// units, not to the readable floor of the desktop. The screens are a 390 x 844 point phone's
// pixels, both ways round.
TEST_F(TextFit, OnEitherPhoneTheBuildingPanelReadsAtTwelvePointsInEveryLanguage) {
  smallestUnits = 12 / 0.54f;
  for (std::string_view language : LanguageCodes::kCodes)
    for (Vec2 screen : {Vec2{2532, 1170}, Vec2{1170, 2532}}) {
      Scene& scene = Open(kCityScene, language, screen, 1, true);
      std::string where = "city " + std::string(language) + " phone " +
                          std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
      const SceneObject* panel = scene.Find("CanvasBuilding");
      ASSERT_NE(panel, nullptr);
      for (const SceneObject* label : Labels(scene))
        for (const SceneObject* p = label; p; p = p->parent())
          if (p == panel) Check(scene, *label, label->Get<Text>()->text, screen, where);
      CheckBuildingPanelRuntimeTexts(scene, screen, where);
    }
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Texts shown without a key, on purpose: the language buttons name each language in itself, the
// icon captions and the game-speed buttons are symbols, the map's grid size reads "5X5", and the
// product's name is the same everywhere.
bool IsFixedOnPurpose(const std::string& text, const Device& device) {
  static const std::set<std::string> kFixed = {"Aa", "f", "t", "2D", "3D", "II", "1x", "2x", "3x"};
  static const std::regex kGridSize("[0-9]+X[0-9]+");
  if (kFixed.count(text) || std::regex_match(text, kGridSize)) return true;
  if (text == device.productName + " " + device.version) return true;
  for (std::string_view code : LanguageCodes::kCodes)
    if (text == LanguageCodes::NativeName(code)) return true;
  return false;
}

bool HasLetters(const std::string& text) {
  for (char32_t c : DecodeUtf8(text))
    if (IsLetter(c)) return true;
  return false;
}

// A text from the table: an active text, or one followed by a number (the training captions, the
// building panel's title).
template <class Rows, class Owner>
bool FromTable(const std::string& text, const Rows& rows, const Owner& owner) {
  static const std::regex kWithNumber("(.*) [0-9]+");
  std::smatch match;
  std::string base = std::regex_match(text, match, kWithNumber) ? match[1].str() : text;
  for (const auto& row : rows)
    if (owner.*row.active == text || owner.*row.active == base) return true;
  return false;
}

// A text of the settings dialog's own table, which both scenes show.
bool FromSettingsTable(const std::string& text) {
  for (int t = int(SettingsText::Title); t <= int(SettingsText::Off); ++t)
    for (std::string_view code : LanguageCodes::kCodes)
      if (text == SettingsTextFor(SettingsText(t), code)) return true;
  return false;
}

// Every label of `scene` with letters in it shows a text of the scene's table `Table` (or of the
// settings dialog's).
template <class Table>
void ExpectEveryTextFromTheTable(const Scene& scene, const std::vector<const SceneObject*>& labels,
                                 const Device& device, const std::string& where) {
  const Table& texts = *scene.FindWithTag("Internal")->Get<Table>();
  for (const SceneObject* label : labels) {
    const std::string& text = label->Get<Text>()->text;
    EXPECT_TRUE(!HasLetters(text) || IsFixedOnPurpose(text, device) ||
                FromTable(text, Table::Rows(), texts) || FromSettingsTable(text))
        << where << " " << label->name() << ": " << text;
  }
}

TEST_F(TextFit, EveryShownTextWithWordsComesFromATable) {
  for (std::string_view language : LanguageCodes::kCodes) {
    if (language == "en") continue;  // English texts would pass as the layouts' own placeholders
    std::string code(language);
    Scene& menu = Open(kMenuScene, language, kScreens[0].size);
    ExpectEveryTextFromTheTable<MenuTranslate>(menu, Labels(menu), device, code + " menu");
    Scene& city = Open(kCityScene, language, kScreens[0].size);
    ExpectEveryTextFromTheTable<GameplayTranslate>(city, Labels(city), device, code + " city");
  }
}

}  // namespace
}  // namespace mf
