#pragma once

#include "app/app_services.h"
#include "core/api/api_client.h"
#include "core/api/auth_storage.h"
#include "core/repositories/lumora_repository.h"
#include "fake_server.h"
#include "support/fakes/fake_platform.h"
#include "tv_shell_state.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tessaro::testing {

// The shell's waits, ended only when a test says so.
class ManualDelay {
public:
    [[nodiscard]] TvShellState::Delay function();
    // Ends every wait started so far whose context still exists.
    void elapse();
    // The lengths of the waits that have not ended.
    [[nodiscard]] std::vector<int> pending() const;

private:
    struct Wait {
        int ms;
        QPointer<QObject> context;
        std::function<void()> done;
    };
    std::vector<Wait> m_waits;
};

// The real root view in a window of the product's size, over in-memory platform services and the
// fake service in this process (which answers every API route with 404 unless a test adds a rule).
class ShellFixture : public ::testing::Test {
public:
    // The secure store of the platform services, shared by every test of the program.
    static fakes::InMemorySecureStore &store();

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Waits for the shell to replace the splash, hands it the manual delay and waits for its first frame.
    void openShell();
    // Answers GET requests of the API path with the JSON body, until the test ends.
    static void respond(const char *apiPath, const char *body);

    [[nodiscard]] TvShellState &shell() const { return *m_shell; }
    [[nodiscard]] QQuickItem *navigator() const { return m_shell->contentNavigator(); }
    [[nodiscard]] QQuickItem *currentContent() const;
    [[nodiscard]] int contentDepth() const;
    // The dialogs the root navigator shows, oldest first.
    [[nodiscard]] QList<QObject *> dialogs() const;
    // The item of that objectName anywhere in the window, dialogs included.
    [[nodiscard]] QQuickItem *find(const QString &name) const;
    [[nodiscard]] QQuickItem *focused() const { return window.activeFocusItem(); }

    void renderFrame();
    // Runs the event loop until the condition holds; false after limitMs.
    static bool waitUntil(const std::function<bool()> &condition, int limitMs = 5000);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton);

    static LumoraRepository &repository();

    // Made before the engine, so it outlives it.
    std::unique_ptr<AppServices> services;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *root = nullptr;
    ManualDelay delay;

private:
    QPointer<TvShellState> m_shell;
};

} // namespace tessaro::testing
