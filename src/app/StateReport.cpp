#include "app/StateReport.h"

namespace mf {

void StateReport::AfterFrame(Game&) {}

}  // namespace mf
