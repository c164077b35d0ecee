// What the window's device hands to the desktop: only web links, never a path or a command line.

#include <gtest/gtest.h>

#include "frontend/WindowDevice.h"

namespace mf {
namespace {

TEST(WindowDevice, OnlyWebLinksAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=murkfield", true},
      {"http://example.com/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"https://example.com/\n--new-window", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowDevice::IsWebLink(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace mf
