#include "frontend/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

// Read by the leak checker at exit: one "leak:" line per library whose allocations it skips.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11.so\n"
         "leak:libX11-xcb.so\n"
         "leak:libxcb\n"
         "leak:libXcursor.so\n"
         "leak:libXi.so\n"
         "leak:libXrandr.so\n"
         "leak:libXext.so\n"
         "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:libasound.so\n"
         "leak:libpulse\n"
         "leak:libpipewire\n"
         "leak:libGLX_mesa.so\n"
         "leak:libGLX.so\n"
         "leak:libGLdispatch.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libglapi.so\n"
         "leak:libdrm.so\n";
}
#endif

namespace mf {

void KeepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // Opening a loaded library again with RTLD_NODELETE keeps it loaded through every dlclose.
        if (info->dlpi_name && *info->dlpi_name)
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace mf
