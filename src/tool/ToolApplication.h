#pragma once

// The Qt application the tool runs in, made once the command is known: the
// catalogues of the user's language need one, and render paints text, which
// needs a QGuiApplication.

#include <QCoreApplication>

#include <memory>

namespace tavrix {

class ToolApplication {
public:
    // `paints`: a QGuiApplication, on the offscreen platform unless the user
    // chose one, so that render runs without a display. `translated`: the
    // messages in the user's language; without it the core's texts stay in
    // English, as JSON that carries them must.
    ToolApplication(bool paints, bool translated);
    ~ToolApplication();
    ToolApplication(const ToolApplication&) = delete;
    ToolApplication& operator=(const ToolApplication&) = delete;

private:
    int m_argc = 1;
    char m_name[13] = "tavrix-table";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

} // namespace tavrix
