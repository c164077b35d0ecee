#include "platform/InputScript.h"

#include "platform/Game.h"

namespace mf {

std::variant<InputScript, std::string> InputScript::Parse(const std::string&) { return InputScript{}; }

std::optional<std::string> InputScript::Feed(GameContext&) { return std::nullopt; }

bool InputScript::Done() const { return true; }

}  // namespace mf
