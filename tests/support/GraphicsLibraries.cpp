#include "support/GraphicsLibraries.h"

#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace test {
namespace {

bool IsMesa(std::string_view file) {
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return name.starts_with("libglapi.") || name.starts_with("libEGL_mesa.") || name.starts_with("libGLX_mesa.") ||
           name.ends_with("_dri.so");
}

}  // namespace

void PinGraphicsLibraries() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* found) {
            if (info->dlpi_name != nullptr && IsMesa(info->dlpi_name)) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &loaded);
    for (const std::string& file : loaded) {
        // Loads nothing new; the handle is dropped on purpose, since the library is to stay.
        dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace test
