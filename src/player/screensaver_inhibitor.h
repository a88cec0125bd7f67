#pragma once

#include <memory>

class QString;

// Keeps the screen from blanking while it lives, through the desktop's
// screensaver service on the session bus. Without a session bus, or when no
// service answers, it does nothing. The calls never wait: a show must not
// hang on a slow desktop.
class ScreenSaverInhibitor
{
public:
    explicit ScreenSaverInhibitor(const QString& reason);
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

private:
    // Shared with the pending call, which may answer after we are gone.
    struct State;
    std::shared_ptr<State> m_state;
};
