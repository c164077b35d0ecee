// The player is told on screen when progress cannot be saved, in the stored language, and once
// more when it is saved again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "menu/MenuControls.h"
#include "platform/Game.h"
#include "platform/SqlitePreferences.h"
#include "platform/UiElements.h"
#include "scenes/SceneRegistry.h"
#include "store/TempFolder.h"
#include "ui/SaveNotice.h"
#include "ui/UiAccess.h"

namespace mf {
namespace {

// Runs the menu scene on a real SQLite preferences file while a second connection to the same file
// holds the write lock, so the game's own writes fail until that connection commits. The notice
// label is read after each stage: hidden, held up, saved again, hidden. Frames have to run between
// a change and its check, because the label is updated as the game runs.
constexpr float kDt = 1.0f / 30.0f;

TEST(SaveNotice, SaysWhileProgressIsNotSavedAndOnceMoreWhenItIsAgain) {
  TempFolder folder;
  const std::string file = (folder / "preferences.sqlite3").string();
  auto store = SqlitePreferences::Open(file).store;
  ASSERT_TRUE(store);
  std::ostringstream errors;
  store->SetErrorStream(errors);
  store->SetString("vir_language", "de");
  store->SetInt("vir_notFirstTime", 1);
  store->SetInt("vir_SoundEnabled", 1);
  Device device;
  device.screenSize = {1920, 1080};
  Game game(*store, device);
  game.RegisterScene(kMenuScene, [](Scene& s) { BuildMenuScene(s, Assets{MURKFIELD_DATA_DIR}); });
  game.LoadSceneNow(kMenuScene);
  auto frames = [&](float seconds) {
    for (float t = 0; t < seconds; t += kDt) game.Frame(kDt);
  };
  // A missing or disabled label reads as empty, so text left behind in a hidden label does not
  // count as a notice.
  auto notice = [&]() -> std::string {
    Text* label = UiAccess::LabelOf(*game.scene(), SaveNotice::kLabelName);
    return label && label->enabled ? label->text : "";
  };
  frames(1);
  EXPECT_EQ(notice(), "");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would lock nothing until its first
  // statement and the game's write would go through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  game.scene()->FindWithTag("Internal")->Get<MenuControls>()->OnClickSound();  // the player mutes
  frames(0.1f);
  EXPECT_EQ(notice(), "Der Fortschritt wird gerade nicht gespeichert");
  frames(20);
  EXPECT_EQ(notice(), "Der Fortschritt wird gerade nicht gespeichert")
      << "up as long as saving is held up";

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  frames(1.1f);  // the held-up writes are tried again about once a second
  EXPECT_EQ(notice(), "Der Fortschritt wird wieder gespeichert");
  frames(SaveNotice::kResumedSeconds);
  EXPECT_EQ(notice(), "");
  // Opening the file again reads what reached the disk, not what the running store remembers; the
  // value began as 1.
  EXPECT_EQ(SqlitePreferences::Open(file).store->GetInt("vir_SoundEnabled"), 0)
      << "the change made while locked";
}

}  // namespace
}  // namespace mf
