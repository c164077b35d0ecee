#include "services/RewardClip.h"

#include <cmath>

#include "platform/Game.h"
#include "services/ServiceOverlay.h"
#include "text/TextTable.h"

namespace mf {

namespace {

constexpr Vec2 kPanelSize{1500, 860};
constexpr Vec2 kMapOrigin{-560, -190};  // centre of the news map's first district
// On an upright phone (720 units across) the clip is a column: the headline, the map with the
// zombie beside it, the ticker and the countdown.
constexpr Vec2 kPhonePanelSize{720, 1100};
constexpr Vec2 kPhoneMapOrigin{-270, -330};
// Where the zombie bobs about, beside the map.
constexpr Vec2 kZombieAt{300, -60};
// Held sideways (720 units high) the clip keeps its layout, its rows closer together.
constexpr float kSidewaysHeight = 700;
constexpr float kSidewaysTop = -290;  // the banner's
constexpr float kSidewaysMapTop = -200;
constexpr float kSidewaysZombieY = -40;
constexpr Vec2 kPhoneZombieAt{220, -170};
constexpr float kCellStep = 64;
constexpr Color kHealthy{0.25f, 0.55f, 0.35f, 1};
constexpr Color kInfected{0.85f, 0.2f, 0.15f, 1};

std::string CellName(int i) { return "RewardClipCell" + std::to_string(i + 1); }

// When district i falls, in seconds of the clip: the outbreak spreads from one corner.
float FallTime(int i) {
  // District 8 is row 1, column 2, so it falls at 0.8 * 3 + 0.3 * (13 % 4) = 2.7 seconds. District
  // 0 falls at 0 and the last one, 35, at 8.6, so the whole map is red before the default 10
  // seconds are over.
  const int row = i / RewardClip::kMapCells, col = i % RewardClip::kMapCells;
  return 0.8f * float(row + col) + 0.3f * float((row * 7 + col * 3) % 4);
}

}  // namespace

RewardClip& RewardClip::Open(Scene& scene, std::function<void()> rewarded) {
  // The close button and the back key end the clip early.
  auto closeEarly = [&scene] {
    if (SceneObject* player = scene.Find("RewardClipPlayer")) player->Get<RewardClip>()->Close();
  };
  SceneObject& panel =
      ServiceOverlay::Open(scene, kFormName, kPanelSize, {0.07f, 0.08f, 0.11f, 1}, closeEarly);
  auto text = [&scene](const char* key) { return ServiceOverlay::TextOf(scene, key); };
  auto onPhone = [](Component& c, Vec2 offset, Vec2 size, float sidewaysY) {
    ServiceOverlay::OnUprightPhone(c.gameObject(), offset, size);
    ServiceOverlay::OnSidewaysPhone(c.gameObject(), sidewaysY);
  };
  ServiceOverlay::OnUprightPhone(panel, {}, kPhonePanelSize);
  ServiceOverlay::OnSidewaysPhone(panel, 0, kSidewaysHeight);
  onPhone(ServiceOverlay::AddImage(panel, "RewardClipBanner", "", {0.7f, 0.1f, 0.1f, 1}, {0, -370},
                                   {1500, 120}),
          {0, -470}, {720, 160}, kSidewaysTop);
  onPhone(ServiceOverlay::AddText(panel, "RewardClipHeadline", text("clipHeadlineText"), {0, -370},
                                  {1300, 100}, 56),
          {-40, -470}, {560, 150}, kSidewaysTop);
  for (int i = 0; i < kMapCells * kMapCells; ++i) {
    // NOLINTNEXTLINE(bugprone-integer-division): the row
    const Vec2 cell{kCellStep * float(i % kMapCells), kCellStep * float(i / kMapCells)};
    onPhone(ServiceOverlay::AddImage(panel, CellName(i), "", kHealthy, kMapOrigin + cell, {56, 56}),
            kPhoneMapOrigin + cell, {56, 56}, kSidewaysMapTop + cell.y);
  }
  onPhone(ServiceOverlay::AddImage(panel, "RewardClipZombie", "zombie", {0.6f, 0.85f, 0.45f, 1},
                                   kZombieAt, {220, 220}),
          kPhoneZombieAt, {140, 140}, kSidewaysZombieY);
  onPhone(ServiceOverlay::AddImage(panel, "RewardClipTickerStrip", "", {0.16f, 0.17f, 0.2f, 1},
                                   {0, 250}, {1500, 90}),
          {0, 260}, {720, 150}, 205);
  onPhone(ServiceOverlay::AddText(panel, "RewardClipTicker", text("clipTickerText"), {0, 250},
                                  {1400, 80}, 36),
          {0, 260}, {660, 140}, 205);
  onPhone(ServiceOverlay::AddText(panel, "RewardClipCountdown", "", {0, 350}, {900, 70}, 40),
          {0, 400}, {660, 70}, 290);
  SceneObject& internals = scene.Create("RewardClipPlayer", scene.Find(kFormName));
  RewardClip& clip = internals.Add<RewardClip>();
  clip.rewarded_ = std::move(rewarded);
  SceneObject& closeButton =
      ServiceOverlay::AddButton(panel, "RewardClipCloseButton", "X", {680, -370}, {100, 100},
                                {0.3f, 0.3f, 0.33f, 1}, closeEarly);
  ServiceOverlay::OnUprightPhone(closeButton, {295, -470}, {100, 100});
  ServiceOverlay::OnSidewaysPhone(closeButton, kSidewaysTop);
  clip.Animate();
  return clip;
}

// Rounds up, so 0.8 seconds left still reads 1, and 0 appears once the time is up. The lower bound
// covers a last frame that overshoots the duration.
int RewardClip::SecondsLeft() const { return std::max(0, int(std::ceil(duration - elapsed))); }

void RewardClip::Update() {
  elapsed += game().clock.deltaTime;
  if (elapsed < duration) {
    Animate();
    return;
  }
  // Taken out first because Close clears rewarded_. The form is closed before the reward runs, so
  // a dialog opened by the reward does not meet the clip's form. The local copy also lets the
  // callback run without touching this component again.
  auto rewarded = std::move(rewarded_);
  rewarded_ = nullptr;
  Close();
  if (rewarded) rewarded();
}

void RewardClip::Close() {
  // Dropping the callback is what makes an early close grant nothing.
  rewarded_ = nullptr;
  ServiceOverlay::Close(scene(), kFormName);
}

void RewardClip::Animate() {
  const Scene& s = scene();
  for (int i = 0; i < kMapCells * kMapCells; ++i)
    if (SceneObject* cell = s.Find(CellName(i)))
      cell->Get<Image>()->color = elapsed >= FallTime(i) ? kInfected : kHealthy;
  if (SceneObject* zombie = s.Find("RewardClipZombie")) {
    const float bob = 14 * std::sin(elapsed * 6);
    auto* rect = zombie->Get<RectTransform>();
    rect->offset.y = kZombieAt.y + bob;
    if (rect->uprightPhone) rect->uprightPhone->offset.y = kPhoneZombieAt.y + bob;
    if (rect->sidewaysPhone) rect->sidewaysPhone->offset.y = kSidewaysZombieY + bob;
  }
  if (SceneObject* banner = s.Find("RewardClipBanner"))
    banner->Get<Image>()->color.a = 0.75f + 0.25f * std::sin(elapsed * 4);
  if (SceneObject* countdown = s.Find("RewardClipCountdown"))
    countdown->Get<Text>()->text =
        WithNumber(ServiceOverlay::TextOf(s, "clipRewardInText"), SecondsLeft());
}

}  // namespace mf
