#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class World;

struct HostOptions {
    std::string title;
    std::optional<Vec2> size;  ///< In the desktop's points. Without one, a portrait window that fits the desktop.

    // Width over height. A window beyond these shows the screen in its middle, between plain bars.
    float narrowest = 9.0F / 25;
    float widest = 4.0F / 5;
};

/// The desktop around a world: its window, its input, its sound and the loop that steps and draws it. It must outlive
/// the world.
class Host {
public:
    /// Throws, with a message for the player, when there is no display.
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// What a world in this window has to draw on, in pixels.
    [[nodiscard]] Vec2 screenSize() const;

    void SetIcon(Image icon);

    /// Gives the world its screen's size and the way to the drawing device, and its sound once the first frame is
    /// shown: the sound device can take as long to open as the window. Pictures that were loaded before, while the
    /// window opened, must have gone to an upload queue as the world's backlog; the device takes them from there.
    void Attach(World& world);

    /// Shows the window and plays until the world, the player or a signal asks to leave, or until the window is
    /// destroyed from outside; then hides the window and quits the world, stepping it until its exit is let go.
    void Run(World& world);

private:
    struct Window;

    void Draw(World& world);
    static void OpenSound(World& world);

    HostOptions _options;
    std::unique_ptr<Window> _window;
    bool _shownFirstFrame = false;
    bool _soundOpened = false;
};

}  // namespace engine
