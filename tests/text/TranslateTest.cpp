// The two text components on small scenes: the stored language applied at scene start, the
// language change, the labels it rewrites, and the languages each table has no column for.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/TestGame.h"
#include "platform/UiElements.h"
#include "text/GameplayTranslate.h"
#include "text/LanguageCodes.h"
#include "text/MenuTranslate.h"
#include "text/TextTable.h"

namespace mf {
namespace {

using testing::TestGame;

Text& AddLabel(Scene& scene, const std::string& name, SceneObject* parent = nullptr) {
  auto& label = scene.Create(name, parent).Add<Text>();
  // No expected text equals this, so a label that the component failed to fill shows up in the
  // comparison.
  label.text = "placeholder";
  return label;
}

// Walks the whole object list so that labels in hidden panels are found too, and takes the first
// object of that name, which must carry a Text. A missing label is recorded as a failure and gives
// an empty string, so the test goes on.
std::string LabelText(Scene& scene, const std::string& name) {
  for (SceneObject* o : scene.Objects())
    if (o->name() == name) return o->Get<Text>()->text;
  ADD_FAILURE() << "no label " << name;
  return {};
}

// Stands in for a building: copies a message of the text table when it starts, as buildings do.
struct CopiesGoldMessageAtStart : ComponentOf<CopiesGoldMessageAtStart> {
  std::string copied;
  // The message is copied once, so the copy is in the right language only if the text component
  // has applied the stored one before this runs. A later SetLanguage does not change the copy.
  void Start() override {
    copied = scene().FindWithTag("Internal")->Get<GameplayTranslate>()->notEnoughGoldText;
  }
};

struct CityTexts : ::testing::Test {
  TestGame t;
  Scene* scene = nullptr;

  // A city with a few of the labels (one in a hidden panel) and a building made before the
  // controller object.
  GameplayTranslate& Start(std::function<void(GameplayTranslate&)> sceneValues = {}) {
    scene = &t.Load([&](Scene& s) {
      s.Create("FLAT 01").Add<CopiesGoldMessageAtStart>();
      SceneObject& internal = s.Create("Internal");
      internal.SetTag("Internal");
      auto& texts = internal.Add<GameplayTranslate>();
      // Sets fields while the scene is still being built, ahead of the first frame, as values kept
      // in the scene would be. The check is needed because calling an empty std::function throws.
      if (sceneValues) sceneValues(texts);
      SceneObject& panel = s.Create("CanvasBuilding");
      for (const char* name :
           {"ZombiesHeaderText", "CitizenHealText", "MilitaryHealText", "PolicemanHealText"})
        AddLabel(s, name, &panel);
      // Hidden before the first frame, so its four labels must be filled without ever having been
      // shown.
      panel.SetActive(false);
      AddLabel(s, "WinText");
    });
    // The copying building needs this frame: its Start has to run before a test reads what it
    // copied.
    t.Frames(1);
    return *texts();
  }
  GameplayTranslate* texts() const { return scene->Find("Internal")->Get<GameplayTranslate>(); }
  std::string copiedByBuilding() const {
    return scene->Find("FLAT 01")->Get<CopiesGoldMessageAtStart>()->copied;
  }
};

TEST_F(CityTexts, StoredLanguageFillsTheLabelsAndTheBuildingsAtSceneStart) {
  struct Case {
    const char* code;
    const char* zombies;
    const char* heal;
    const char* victory;
    const char* gold;
  };
  // One healing text is expected on three labels, which shows that a single row can fill several
  // of them.
  const Case cases[] = {
      {"ru", "ЗОМБИ", "ЛЕЧИТЬ", "ПОБЕДА!", "Недостаточно золота."},
      {"es", "ZOMBIS", "SANAR", "¡VICTORIA!", "No tienes suficiente oro."},
      {"pr", "ZUMBIS", "CURAR", "VITÓRIA!", "Ouro insuficiente."},
      {"de", "ZOMBIES", "HEILEN", "SIEG!", "Nicht genug Gold."},
      {"fr", "ZOMBIES", "SOIGNER", "VICTOIRE\u00A0!", "Pas assez d’or."},
      {"it", "ZOMBI", "CURA", "VITTORIA!", "Oro insufficiente."},
      {"jp", "ゾンビ", "回復", "勝利！", "ゴールドが足りません。"},
      {"kr", "좀비", "회복", "승리!", "골드가 부족합니다."},
      {"en", "ZOMBIES", "HEAL", "VICTORY!", "Not enough gold."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Stored before Start, since the language is to be picked up at scene start without any call
    // to SetLanguage.
    t.prefs.SetString("vir_language", c.code);
    Start();
    EXPECT_EQ(LabelText(*scene, "ZombiesHeaderText"), c.zombies);  // in a hidden panel
    for (const char* heal : {"CitizenHealText", "MilitaryHealText", "PolicemanHealText"})
      EXPECT_EQ(LabelText(*scene, heal), c.heal);
    EXPECT_EQ(LabelText(*scene, "WinText"), c.victory);
    EXPECT_EQ(copiedByBuilding(), c.gold);
    // Applying the stored language must leave the stored code as it was.
    EXPECT_EQ(t.prefs.GetString("vir_language"), c.code);
  }
}

TEST_F(CityTexts, NoStoredLanguageMeansEnglishAndStoresTheEmptyCode) {
  Start();
  EXPECT_EQ(LabelText(*scene, "WinText"), "VICTORY!");
  EXPECT_EQ(copiedByBuilding(), "Not enough gold.");
  // An empty stored code and a missing key would look alike with the usual default, so the key is
  // checked first and then read with a default of "unset".
  ASSERT_TRUE(t.prefs.HasKey("vir_language"));
  EXPECT_EQ(t.prefs.GetString("vir_language", "unset"), "");
}

TEST_F(CityTexts, CodesWithoutAColumnKeepTheInitialTexts) {
  for (const char* code : {"xx", "pt"}) {
    SCOPED_TRACE(code);
    t.prefs.SetString("vir_language", code);
    // These two values differ from the English column, so finding them on the label and in the
    // building proves that no column was applied. The fields left alone keep their English
    // defaults, and the labels are still filled from them.
    auto& texts = Start([](GameplayTranslate& tr) {
      tr.victoryText = "WIN";
      tr.notEnoughGoldText = "No gold.";
    });
    EXPECT_EQ(LabelText(*scene, "WinText"), "WIN");
    EXPECT_EQ(LabelText(*scene, "ZombiesHeaderText"), "ZOMBIES");
    EXPECT_EQ(copiedByBuilding(), "No gold.");
    EXPECT_EQ(texts.fullFlatText, "The skyscraper is full.");
    EXPECT_EQ(t.prefs.GetString("vir_language"), code);
  }
}

TEST_F(CityTexts, ChangingToALanguageWithoutAColumnKeepsThePreviousOne) {
  auto& texts = Start();
  texts.SetLanguage("ru");
  EXPECT_EQ(LabelText(*scene, "WinText"), "ПОБЕДА!");
  // Spoils the label on purpose. If an unknown code skipped the rewriting, this word would still
  // be there after the next call.
  scene->Find("WinText")->Get<Text>()->text = "scribbled";
  texts.SetLanguage("xx");
  EXPECT_EQ(t.prefs.GetString("vir_language"), "xx");
  EXPECT_EQ(texts.defeatText, "ПОРАЖЕНИЕ");
  EXPECT_EQ(LabelText(*scene, "WinText"), "ПОБЕДА!");  // rewritten with the text it had
  // The empty code has a column, the English one, so unlike "xx" it does change the texts.
  texts.SetLanguage("");
  EXPECT_EQ(LabelText(*scene, "WinText"), "VICTORY!");
}

TEST_F(CityTexts, FullMessageByBuildingKind) {
  t.prefs.SetString("vir_language", "fr");
  auto& texts = Start();
  EXPECT_EQ(texts.GetFullMessageByBuildingType("flat_8"), "L’immeuble est plein.");
  struct Case {
    const char* kind;
    const std::string& message;
  };
  const std::string none;
  const Case cases[] = {
      {"flat", texts.fullFlatText},
      {"flat_8", texts.fullFlat8Text},
      {"survival", texts.fullSurvivalText},
      {"military", texts.fullMilitaryText},
      {"police", texts.fullPoliceText},
      {"lab", texts.fullLabText},
      {"hospital", texts.fullHospitalText},
      {"bank", none},
      {"empty", none},
      {"", none},
      {"FLAT", none},
  };
  for (const auto& c : cases)
    EXPECT_EQ(texts.GetFullMessageByBuildingType(c.kind), c.message) << c.kind;
}

TEST_F(CityTexts, BuildingTitleIsTheTranslatedKindAndTheNumberOfTheName) {
  t.prefs.SetString("vir_language", "de");
  auto& texts = Start();
  struct Case {
    const char* kind;
    const char* name;
    const char* title;
  };
  const Case cases[] = {
      {"flat", "FLAT 03", "WOLKENKRATZER 03"},
      {"flat_8", "FLAT 8 01", "WOHNBLOCK 01"},  // the kind's own 8 is not the number
      {"survival", "SURVIVAL 01", "NOTUNTERKUNFT 01"},
      {"police", "POLICE 012", "POLIZEIWACHE 12"},  // the twelfth copy of a kind
      {"bank", "BANK 7", "BANK 07"},
      {"hospital", "HOSPITAL 0", "KRANKENHAUS 00"},
      {"lab", "lab", "LABOR"},            // a template without a number
      {"empty", "EMPTY 04", "EMPTY 04"},  // no building kind: the name itself
      {"", "some name", "SOME NAME"},
  };
  for (const auto& c : cases) EXPECT_EQ(texts.BuildingTitle(c.kind, c.name), c.title) << c.name;
  TestGame bare;
  Scene& scene = bare.Load([](Scene& s) { s.Create("Internal").SetTag("Internal"); });
  EXPECT_EQ(GameplayTranslate::ActiveBuildingTitle(scene, "flat", "Flat 01"), "FLAT 01");
}

// Two buildings never share a title: every kind has a name of its own in every language.
TEST_F(CityTexts, EveryBuildingKindHasItsOwnNameInEveryLanguage) {
  auto& texts = Start();
  for (std::string_view code : LanguageCodes::kCodes) {
    texts.SetLanguage(std::string(code));
    std::set<std::string> titles;
    for (const char* kind :
         {"flat", "flat_8", "survival", "military", "police", "lab", "hospital", "bank"}) {
      std::string title = texts.BuildingTitle(kind, "X 01");
      EXPECT_TRUE(titles.insert(title).second) << code << ": " << kind << " is also " << title;
    }
  }
}

// The countdown's number goes where each language puts it, with its unit.
TEST_F(CityTexts, TheRewardCountdownPlacesItsNumberInEachLanguage) {
  auto& texts = Start();
  for (std::string_view code : LanguageCodes::kCodes) {
    texts.SetLanguage(std::string(code));
    EXPECT_NE(texts.clipRewardInText.find("{n}"), std::string::npos) << code;
  }
  texts.SetLanguage("jp");
  EXPECT_EQ(WithNumber(texts.clipRewardInText, 7), "報酬まであと7秒");
  texts.SetLanguage("kr");
  EXPECT_EQ(WithNumber(texts.clipRewardInText, 7), "7초 후 보상");
  EXPECT_EQ(WithNumber("Left", 3), "Left 3") << "a text without the slot";
}

TEST_F(CityTexts, LookupByKey) {
  t.prefs.SetString("vir_language", "es");
  auto& texts = Start();
  EXPECT_EQ(texts.Text("fullFlatText"), "El rascacielos está lleno.");
  EXPECT_EQ(GameplayTranslate::ActiveText(*scene, "addText"), "Añadir");
  EXPECT_EQ(texts.Text("tutorialStep20Text"), "¡Bien hecho! El rascacielos ya está despejado.");
  // Both sides count bytes, not letters. The first sentence has 25 characters, two of them two
  // bytes long, so the blank line must begin at offset 27.
  EXPECT_EQ(texts.Text("tutorialStep1Text").find("\n\n"),
            std::string("¡Empecemos por lo básico!").size());
  EXPECT_EQ(texts.Text("noSuchText"), "");
  // The same key is asked again after the change, so the lookup has to follow the current
  // language.
  texts.SetLanguage("ru");
  EXPECT_EQ(texts.Text("tutorialStep20Text"), "Отлично! Небоскреб очищен.");
}

TEST(CityTextsAbsent, ActiveTextOfASceneWithoutTheTableIsEmpty) {
  TestGame t;
  // The tagged object exists but carries neither text component, so both static lookups must cope
  // with a missing component and not just a missing object.
  Scene& scene = t.Load([](Scene& s) { s.Create("Internal").SetTag("Internal"); });
  EXPECT_EQ(GameplayTranslate::ActiveText(scene, "addText"), "");
  EXPECT_EQ(MenuTranslate::ActiveText(scene, "levelText"), "");
}

struct MenuTexts : ::testing::Test {
  TestGame t;
  Scene* scene = nullptr;

  MenuTranslate& Start(std::function<void(MenuTranslate&)> sceneValues = {}) {
    scene = &t.Load([&](Scene& s) {
      SceneObject& internal = s.Create("Internal");
      internal.SetTag("Internal");
      auto& texts = internal.Add<MenuTranslate>();
      if (sceneValues) sceneValues(texts);
      // Labels are made from the table itself, so a new row is covered without touching this
      // fixture. Rows that fill no label add nothing here.
      for (const auto& row : MenuTranslate::Rows())
        for (auto label : row.labels) AddLabel(s, std::string(label));
    });
    t.Frames(1);
    return *scene->Find("Internal")->Get<MenuTranslate>();
  }
};

TEST_F(MenuTexts, KoreanAfterGermanRewritesEveryLabel) {
  auto& texts = Start();
  texts.SetLanguage("de");
  EXPECT_EQ(LabelText(*scene, "QuitText"), "Das Spiel beenden?");
  EXPECT_EQ(LabelText(*scene, "TutorialText"), "Tutorial starten?");
  texts.SetLanguage("kr");
  EXPECT_EQ(LabelText(*scene, "QuitText"), "게임을 종료하시겠습니까?");
  EXPECT_EQ(LabelText(*scene, "TutorialText"), "튜토리얼을 시작하시겠습니까?");
  for (const auto& row : MenuTranslate::Rows())
    for (auto label : row.labels)
      EXPECT_EQ(LabelText(*scene, std::string(label)), row.Text(8)) << row.key;
  EXPECT_EQ(t.prefs.GetString("vir_language"), "kr");
}

TEST_F(MenuTexts, StoredItalianShowsItalian) {
  t.prefs.SetString("vir_language", "it");
  Start();
  EXPECT_EQ(LabelText(*scene, "QuitText"), "Vuoi uscire dal gioco?");
  EXPECT_EQ(LabelText(*scene, "FastestText"), "VELOCISSIMA");
  EXPECT_EQ(LabelText(*scene, "TutorialText"), "Vuoi iniziare il tutorial?");
  EXPECT_EQ(t.prefs.GetString("vir_language"), "it");
}

TEST_F(MenuTexts, UnknownCodeIsStoredAndRewritesTheLabelsUnchanged) {
  auto& texts = Start();
  texts.SetLanguage("fr");
  // Shows that an unknown code still writes the labels: the French heading must come back over
  // this word.
  scene->Find("LevelNoHeader")->Get<Text>()->text = "scribbled";
  texts.SetLanguage("xx");
  EXPECT_EQ(t.prefs.GetString("vir_language"), "xx");
  EXPECT_EQ(LabelText(*scene, "LevelNoHeader"), "NIVEAU");
  // French puts a space that does not break before the mark, and an ordinary space here would not
  // compare equal.
  EXPECT_EQ(texts.Text("swipeText"), "Tourner\u00A0!");
  EXPECT_EQ(MenuTranslate::ActiveText(*scene, "difficultyText"), "DIFFICULTÉ");
}

TEST_F(MenuTexts, FirstRunLanguageComesFromTheSystemLanguage) {
  struct Case {
    const char* system;
    const char* code;
    const char* quality;
  };
  const Case cases[] = {
      {"Italian", "it", "QUALITÀ"},      {"Korean", "kr", "그래픽 품질"},
      {"Portuguese", "pr", "QUALIDADE"}, {"Russian", "ru", "КАЧЕСТВО"},
      {"Unknown", "en", "QUALITY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    // Clears the code stored by the previous case, so each one begins as a first run.
    t.prefs.DeleteAll();
    t.device.systemLanguage = c.system;
    auto& texts = Start();
    // Must both store the code and rewrite the labels at once, as no frame runs before the checks.
    // An unknown system language stores "en", not the empty code.
    texts.SetLanguageFromSystem();
    EXPECT_EQ(t.prefs.GetString("vir_language"), c.code);
    EXPECT_EQ(LabelText(*scene, "QualityText"), c.quality);
  }
}

}  // namespace
}  // namespace mf
