#include "app/UiDump.h"

namespace mf {

void DumpUi(const Scene&, std::ostream&) {}

}  // namespace mf
