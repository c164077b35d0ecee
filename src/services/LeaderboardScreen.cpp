#include "services/LeaderboardScreen.h"

#include <iterator>

#include "platform/Scene.h"
#include "services/ServiceDatabase.h"
#include "services/ServiceIds.h"
#include "services/ServiceOverlay.h"

namespace mf {

namespace {

constexpr Vec2 kPanelSize{1500, 920};
constexpr float kRowStep = 76;
constexpr float kFirstRow = -230;
// On an upright phone (720 units across) the form is a column: the scores, then the achievements.
constexpr Vec2 kPhonePanelSize{700, 1440};
constexpr float kPhoneFirstRow = -510;
constexpr float kPhoneScoreStep = 64;
constexpr float kPhoneRowStep = 72;
constexpr float kPhoneAchievementsRow = -110;
// Held sideways (720 units high) the form keeps its columns, its rows closer together.
constexpr float kSidewaysHeight = 700;
constexpr float kSidewaysFirstRow = -160;
constexpr float kSidewaysRowStep = 62;
constexpr Color kEarned{1, 0.85f, 0.3f, 1};
constexpr Color kPending{0.75f, 0.78f, 0.82f, 1};

// "2026-05-01" of "2026-05-01 10:20:30".
std::string DateOf(const std::string& stamp) { return stamp.substr(0, 10); }

}  // namespace

bool LeaderboardScreen::Earned(const ServiceDatabase& database, int rule) {
  // An achievement without a record was never reported and counts as not earned, as does one
  // stored with less than 100 per cent.
  auto found = database.FindAchievement(kAchievementRules[rule].id);
  return found && found->progress >= 100;
}

std::string LeaderboardScreen::StatusLine(const Scene& scene, const ServiceDatabase& database,
                                          int rule, long long best) {
  const AchievementRule& achievement = kAchievementRules[rule];
  // Earned has just found the record, which is what allows the second lookup to be dereferenced
  // without a check.
  if (Earned(database, rule))
    return ServiceOverlay::TextOf(scene, "achievementEarnedText") + " " +
           DateOf(database.FindAchievement(achievement.id)->firstReportedAt);
  // Zero kills marks the achievement that is won through a level, so there is no fraction to show.
  if (achievement.kills == 0) return ServiceOverlay::TextOf(scene, "achievementSaviorGoalText");
  return std::to_string(best) + " / " + std::to_string(achievement.kills);
}

void LeaderboardScreen::Open(Scene& scene, const ServiceDatabase& database,
                             const std::string& leaderboardId) {
  auto text = [&scene](const char* key) { return ServiceOverlay::TextOf(scene, key); };
  auto close = [&scene] { ServiceOverlay::Close(scene, kFormName); };
  // Each element is placed three times: side by side (scores left, achievements right), on an
  // upright phone the achievements under the scores, and on a phone held sideways side by side
  // at `sidewaysY`, rows `sidewaysHeight` high where given.
  auto onPhone = [](Component& c, Vec2 offset, Vec2 size, float sidewaysY,
                    float sidewaysHeight = 0) {
    ServiceOverlay::OnUprightPhone(c.gameObject(), offset, size);
    ServiceOverlay::OnSidewaysPhone(c.gameObject(), sidewaysY, sidewaysHeight);
  };
  const float rowHeight = kSidewaysRowStep - 2;
  SceneObject& panel =
      ServiceOverlay::Open(scene, kFormName, kPanelSize, {0.09f, 0.12f, 0.17f, 1}, close);
  ServiceOverlay::OnUprightPhone(panel, {}, kPhonePanelSize);
  ServiceOverlay::OnSidewaysPhone(panel, 0, kSidewaysHeight);
  onPhone(ServiceOverlay::AddText(panel, "LeaderboardTitleText", text("leaderboardTitleText"),
                                  {0, -390}, {1200, 80}, 52),
          {0, -660}, {640, 80}, -300);
  onPhone(ServiceOverlay::AddText(panel, "LeaderboardScoresHeader", text("leaderboardScoresText"),
                                  {-400, -310}, {620, 70}, 36),
          {0, -580}, {620, 70}, -225);
  onPhone(ServiceOverlay::AddText(panel, "LeaderboardAchievementsHeader",
                                  text("leaderboardAchievementsText"), {330, -310}, {760, 70}, 36),
          {0, kPhoneAchievementsRow - kPhoneRowStep}, {620, 70}, -225);
  std::vector<ServiceDatabase::Score> scores = database.BestScores(leaderboardId, kScoresShown);
  if (scores.empty())
    onPhone(
        ServiceOverlay::AddText(panel, "LeaderboardNoScoresText", text("leaderboardNoScoresText"),
                                {-400, kFirstRow}, {620, 70}, 32),
        {0, kPhoneFirstRow}, {620, 70}, kSidewaysFirstRow, rowHeight);
  for (size_t i = 0; i < scores.size(); ++i) {
    const std::string row = std::to_string(i + 1);
    const float y = kFirstRow + kRowStep * float(i);
    const float phoneY = kPhoneFirstRow + kPhoneScoreStep * float(i);
    const float sidewaysY = kSidewaysFirstRow + kSidewaysRowStep * float(i);
    onPhone(ServiceOverlay::AddText(panel, "LeaderboardScore" + row,
                                    row + ".  " + std::to_string(scores[i].score), {-540, y},
                                    {340, 70}, 34, TextAlign::Left),
            {-150, phoneY}, {340, 60}, sidewaysY, rowHeight);
    onPhone(
        ServiceOverlay::AddText(panel, "LeaderboardScoreDate" + row, DateOf(scores[i].reportedAt),
                                {-270, y}, {280, 70}, 30, TextAlign::Right),
        {170, phoneY}, {280, 60}, sidewaysY, rowHeight);
  }
  const long long best = scores.empty() ? 0 : scores.front().score;
  for (int rule = 0; rule < int(std::size(kAchievementRules)); ++rule) {
    const std::string row = std::to_string(rule + 1);
    const float y = kFirstRow + kRowStep * float(rule);
    const float phoneY = kPhoneAchievementsRow + kPhoneRowStep * float(rule);
    const float sidewaysY = kSidewaysFirstRow + kSidewaysRowStep * float(rule);
    const std::string status = StatusLine(scene, database, rule, best);
    const bool earned = Earned(database, rule);
    onPhone(ServiceOverlay::AddImage(panel, "LeaderboardAchievementIcon" + row,
                                     earned ? "trophy" : "lock", earned ? kEarned : kPending,
                                     {-20, y}, {56, 56}),
            {-300, phoneY}, {56, 56}, sidewaysY);
    Text& name = ServiceOverlay::AddText(panel, "LeaderboardAchievement" + row,
                                         text(kAchievementRules[rule].nameKey), {170, y}, {300, 70},
                                         32, TextAlign::Left);
    name.color = earned ? kEarned : kPending;
    onPhone(name, {-110, phoneY}, {300, 66}, sidewaysY, rowHeight);
    Text& line = ServiceOverlay::AddText(panel, "LeaderboardAchievementStatus" + row, status,
                                         {500, y}, {380, 70}, 30, TextAlign::Right);
    line.color = earned ? kEarned : kPending;
    onPhone(line, {190, phoneY}, {280, 66}, sidewaysY, rowHeight);
  }
  SceneObject& closeButton =
      ServiceOverlay::AddButton(panel, "LeaderboardCloseButton", text("leaderboardCloseText"),
                                {0, 370}, {360, 100}, {0.3f, 0.3f, 0.33f, 1}, close);
  ServiceOverlay::OnUprightPhone(closeButton, {0, 640}, {360, 100});
  ServiceOverlay::OnSidewaysPhone(closeButton, kSidewaysHeight / 2 - 55);
}

}  // namespace mf
