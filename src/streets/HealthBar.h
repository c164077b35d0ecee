#pragma once
// Keeps a bar in the world turned the way the main camera looks, so that it is always seen face on.

#include "platform/Component.h"

namespace mf {

class HealthBar final : public ComponentOf<HealthBar> {
 public:
  HealthBar() { RunOnInterfaceTime(); }
  void LateUpdate() override;
};

}  // namespace mf
