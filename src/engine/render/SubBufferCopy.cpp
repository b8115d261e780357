#include "engine/render/SubBufferCopy.h"

#include <cstring>
#include <string_view>

#include <SDL_syswm.h>

#include "engine/base/Log.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace engine {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

// The three calls of the window system's OpenGL binding that the copy needs, looked up by name where the renderer's
// own library is loaded. The extension's copy is a flush of the context too.
using QueryExtensions = const char* (*)(Display* display, int screen);
using CurrentDrawable = XID (*)();
using CopySubBuffer = void (*)(Display* display, XID drawable, int x, int y, int width, int height);

constexpr std::string_view Extension = "GLX_MESA_copy_sub_buffer";

bool Lists(std::string_view extensions, std::string_view name) {
    for (std::size_t start = 0; start < extensions.size();) {
        const std::size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == name) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

/// The channel of a pixel value that the mask selects, in eight bits.
std::uint8_t Channel(unsigned long value, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;
    return static_cast<std::uint8_t>(((value & mask) >> shift) * 255 / top);
}

bool refused = false;
XErrorHandler previous = nullptr;

/// Takes the refusal of a copy, which puts a picture into the window, and passes on any other fault.
int OnRefusal(Display* display, XErrorEvent* error) {
    if (error->error_code == BadValue || error->error_code == BadMatch) {
        refused = true;
        return 0;
    }
    return previous != nullptr ? previous(display, error) : 0;
}

class GlxCopy final : public SubBufferCopy {
public:
    GlxCopy(Display& display, XID window, CopySubBuffer copy) : _display(display), _window(window), _copy(copy) {}

    bool Present(std::span<const PixelRect> areas) override {
        // The window system finds out only in its own time that a window was resized, and so may the driver: a copy
        // from a buffer of the old size is refused, which would end the program.
        refused = false;
        previous = XSetErrorHandler(&OnRefusal);
        for (const PixelRect& area : areas) {
            if (!area.IsEmpty()) {
                _copy(&_display, _window, area.x, area.y, area.width, area.height);
            }
        }
        XSync(&_display, False);
        XSetErrorHandler(previous);
        return !refused;
    }

    Image Read(const PixelRect& area) const override {
        XWindowAttributes attributes;
        XGetWindowAttributes(&_display, _window, &attributes);
        Image image(area.width, area.height);
        // The display's rows count from the top.
        XImage* shown =
            XGetImage(&_display, _window, area.x, attributes.height - area.y - area.height,
                      static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
        if (shown == nullptr) {
            throw std::runtime_error("The window's pixels cannot be read from the display");
        }
        for (int row = 0; row < area.height; ++row) {
            for (int column = 0; column < area.width; ++column) {
                const unsigned long value = XGetPixel(shown, column, area.height - 1 - row);
                image.at(column, row) = {Channel(value, shown->red_mask), Channel(value, shown->green_mask),
                                         Channel(value, shown->blue_mask), 255};
            }
        }
        XDestroyImage(shown);
        return image;
    }

private:
    Display& _display;
    XID _window;
    CopySubBuffer _copy;
};

#endif

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::For([[maybe_unused]] SDL_Window& window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    Display* display = info.info.x11.display;
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto current = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // A renderer that draws through another binding, or into a buffer of its own, would copy nothing of it.
    if (query == nullptr || current == nullptr || copy == nullptr || current() != info.info.x11.window) {
        return nullptr;
    }
    const char* extensions = query(display, XDefaultScreen(display));
    if (extensions == nullptr || !Lists(extensions, Extension)) {
        return nullptr;
    }
    Log::Info("Frames are drawn into the window where they changed, and only those parts are presented ({})",
              Extension);
    return std::make_unique<GlxCopy>(*display, info.info.x11.window, copy);
#else
    return nullptr;
#endif
}

}  // namespace engine
