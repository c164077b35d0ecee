#include "services/RewardClip.h"

#include <cmath>

#include "platform/Game.h"
#include "services/ServiceOverlay.h"
#include "text/TextTable.h"

namespace mf {

namespace {

constexpr Vec2 kPanelSize{1500, 860};
constexpr Vec2 kMapOrigin{-560, -190};  // centre of the news map's first district
constexpr float kCellStep = 64;
constexpr Color kHealthy{0.25f, 0.55f, 0.35f, 1};
constexpr Color kInfected{0.85f, 0.2f, 0.15f, 1};

std::string CellName(int i) { return "RewardClipCell" + std::to_string(i + 1); }

// When district i falls, in seconds of the clip: the outbreak spreads from one corner.
float FallTime(int i) {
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
  ServiceOverlay::AddImage(panel, "RewardClipBanner", "", {0.7f, 0.1f, 0.1f, 1}, {0, -370},
                           {1500, 120});
  ServiceOverlay::AddText(panel, "RewardClipHeadline", text("clipHeadlineText"), {0, -370},
                          {1300, 100}, 56);
  for (int i = 0; i < kMapCells * kMapCells; ++i) {
    Vec2 at{kMapOrigin.x + kCellStep * float(i % kMapCells),
            kMapOrigin.y +
                kCellStep * float(i / kMapCells)};  // NOLINT(bugprone-integer-division): the row
    ServiceOverlay::AddImage(panel, CellName(i), "", kHealthy, at, {56, 56});
  }
  ServiceOverlay::AddImage(panel, "RewardClipZombie", "zombie", {0.6f, 0.85f, 0.45f, 1}, {300, -60},
                           {220, 220});
  ServiceOverlay::AddImage(panel, "RewardClipTickerStrip", "", {0.16f, 0.17f, 0.2f, 1}, {0, 250},
                           {1500, 90});
  ServiceOverlay::AddText(panel, "RewardClipTicker", text("clipTickerText"), {0, 250}, {1400, 80},
                          36);
  ServiceOverlay::AddText(panel, "RewardClipCountdown", "", {0, 350}, {900, 70}, 40);
  SceneObject& internals = scene.Create("RewardClipPlayer", scene.Find(kFormName));
  RewardClip& clip = internals.Add<RewardClip>();
  clip.rewarded_ = std::move(rewarded);
  ServiceOverlay::AddButton(panel, "RewardClipCloseButton", "X", {680, -370}, {100, 100},
                            {0.3f, 0.3f, 0.33f, 1}, closeEarly);
  clip.Animate();
  return clip;
}

int RewardClip::SecondsLeft() const { return std::max(0, int(std::ceil(duration - elapsed))); }

void RewardClip::Update() {
  elapsed += game().clock.deltaTime;
  if (elapsed < duration) {
    Animate();
    return;
  }
  auto rewarded = std::move(rewarded_);
  rewarded_ = nullptr;
  Close();
  if (rewarded) rewarded();
}

void RewardClip::Close() {
  rewarded_ = nullptr;
  ServiceOverlay::Close(scene(), kFormName);
}

void RewardClip::Animate() {
  const Scene& s = scene();
  for (int i = 0; i < kMapCells * kMapCells; ++i)
    if (SceneObject* cell = s.Find(CellName(i)))
      cell->Get<Image>()->color = elapsed >= FallTime(i) ? kInfected : kHealthy;
  if (SceneObject* zombie = s.Find("RewardClipZombie"))
    zombie->Get<RectTransform>()->offset.y = -60 + 14 * std::sin(elapsed * 6);
  if (SceneObject* banner = s.Find("RewardClipBanner"))
    banner->Get<Image>()->color.a = 0.75f + 0.25f * std::sin(elapsed * 4);
  if (SceneObject* countdown = s.Find("RewardClipCountdown"))
    countdown->Get<Text>()->text =
        WithNumber(ServiceOverlay::TextOf(s, "clipRewardInText"), SecondsLeft());
}

}  // namespace mf
