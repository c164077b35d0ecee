/*
 * Plays a fixed list of phases through the game's own controls, one frame at a time. When a phase
 * starts, its relative script is rewritten to absolute frame numbers and parsed. BeforeFrame feeds
 * that script to the game, and AfterFrame counts the frame and starts the next phase once the
 * count is full. The caller runs exactly one game frame between the two calls, or the phase's
 * count and the script's frame numbers drift apart.
 */
#include "render/RenderSession.h"

#include <sstream>
#include <variant>

#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/Physics.h"
#include "platform/UiElements.h"
#include "ui/ControlInput.h"

namespace mf {

namespace {

constexpr const char* kChangingLabel = "GoldText";

}  // namespace

const std::vector<RenderSession::Phase>& RenderSession::Phases() {
  static const std::vector<Phase> phases = {
      {"still", 90, ""},
      {"orbit", 90, "+0 hold ButtonRotateLeft 85\n"},
      {"zoom", 100, "+0 hold ButtonZoomIn 45\n+50 hold ButtonZoomOut 45\n"},
      {"fly", 100, "+0 tap BUILDING\n+50 key back\n"},
      {"panel", 90, "+0 click PowerupsButton\n+45 key back\n"},
      {"2d", 100,
       "+0 click Button2D\n"
       "+5 hold ButtonMoveLeft 40\n"
       "+50 hold ButtonMoveForward 40\n"
       "+95 click Button2D\n"},
      {"label", 90, "", true},
  };
  return phases;
}

RenderSession::RenderSession(Game& game) : game_(game) { StartPhase(); }

// A point of the screen where a tap selects a building, searched outward from the middle.
std::optional<Vec2> RenderSession::BuildingOnScreen() const {
  const Scene& scene = *game_.scene();
  SceneObject* holder = scene.FindWithTag("MainCamera");
  const Camera* camera = holder ? holder->Get<Camera>() : nullptr;
  if (!camera) return std::nullopt;
  Vec2 screen = game_.device.screenSize;
  // Rings 0 to 7 in steps of 40 pixels reach 280 pixels from the middle each way. Each ring scans
  // its whole square again, but the inner points have already failed, so a hit comes from the
  // ring's edge.
  for (int ring = 0; ring < 8; ++ring) {
    for (int dx = -ring; dx <= ring; ++dx) {
      for (int dy = -ring; dy <= ring; ++dy) {
        Vec2 at{screen.x / 2 + float(dx) * 40, screen.y / 2 + float(dy) * 40};
        auto hit = Raycast(scene, camera->ScreenPointToRay(at, screen), camera->farClip,
                           LayerMask(ControlInput::kSelectableLayer));
        // A point under a button is passed over, since a tap there would go to the button.
        if (hit && hit->object->tag() != "empty" && !scene.ui().ButtonAt(at, screen)) return at;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> RenderSession::ScriptOf(const Phase& phase, long start) const {
  std::istringstream lines(phase.script);
  std::string out, line;
  while (std::getline(lines, line)) {
    size_t space = line.find(' ');
    // The plus sign is dropped: with start 91, "+50 key back" becomes "at=141 key back".
    long offset = std::stol(line.substr(1, space - 1));
    std::string event = line.substr(space + 1);
    if (size_t at = event.find("BUILDING"); at != std::string::npos) {
      std::optional<Vec2> building = BuildingOnScreen();
      if (!building) return std::nullopt;
      event.replace(at, 8,
                    std::to_string(int(building->x)) + " " + std::to_string(int(building->y)));
    }
    out += "at=" + std::to_string(start + offset) + " " + event + "\n";
  }
  return out;
}

void RenderSession::StartPhase() {
  frameInPhase_ = 0;
  script_.reset();
  if (Done()) return;
  std::optional<std::string> text = ScriptOf(phase(), game_.clock.frameCount + 1);
  if (!text) {
    error_ = std::string(phase().name) + ": no building on the screen to tap";
    return;
  }
  auto parsed = InputScript::Parse(*text);
  if (auto* script = std::get_if<InputScript>(&parsed))
    script_ = std::move(*script);
  else
    error_ = std::string(phase().name) + ": " + std::get<std::string>(parsed);
}

std::optional<std::string> RenderSession::BeforeFrame() {
  // An error stays for the rest of the session: starting a later phase does not clear it.
  if (error_) return error_;
  if (!script_) return std::nullopt;
  return script_->Feed(game_);
}

void RenderSession::AfterFrame() {
  if (Done()) return;
  // The numbers run from 100000 to 100089, so the text differs in each frame while its length
  // stays at six digits.
  if (phase().changesLabel)
    if (SceneObject* label = game_.scene()->Find(kChangingLabel))
      if (auto* text = label->Get<Text>()) text->text = std::to_string(100000 + frameInPhase_);
  if (++frameInPhase_ < phase().frames) return;
  ++phase_;
  StartPhase();
}

}  // namespace mf
