#pragma once

// What the picture tests share: the fake service in this process serving a media folder of the test's
// own, and a way to await a task.

#include "fake_server.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QSemaphore>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tessaro::testing {

// Runs the event loop until the task ends; none (and a test failure) when it did not end in time.
template <class T>
std::optional<T> finish(QCoro::Task<T> task, int limitMs = 20000)
{
    auto out = std::make_shared<std::optional<T>>();
    QObject context;
    QCoro::connect(std::move(task), &context, [out](T value) { *out = std::move(value); });
    if (!QTest::qWaitFor([&] { return out->has_value(); }, limitMs))
        ADD_FAILURE() << "the task did not end within " << limitMs << " ms";
    return *out;
}

// Lets the pictures' workers end what they were given and their answers reach this thread: a fresh
// picture is written and recorded after its waiters have it.
void finishPictureWork();

// Holds every picture worker until let go, and lets go on every way out of the test: a worker still
// waiting would hold the semaphore past its end and every later test.
class HeldWorkers {
public:
    HeldWorkers();
    ~HeldWorkers();
    HeldWorkers(const HeldWorkers &) = delete;
    HeldWorkers &operator=(const HeldWorkers &) = delete;

    // Lets the workers go and waits until they have ended what they were given.
    void letGo();

private:
    QSemaphore m_gate;
    const int m_workers;
    bool m_held = true;
};

// A PNG of one colour.
QByteArray pngOf(QSize size, QColor colour = Qt::darkCyan);

class ImageService {
public:
    ImageService();
    ~ImageService();

    // Puts a file under /media/images/.
    void put(const QString &name, const QByteArray &bytes);
    [[nodiscard]] QString urlOf(const QString &name) const;
    [[nodiscard]] QString baseUrl() const;
    // One script rule, a list of them or {"rules": [...]}.
    void addRules(const char *json);
    // Requests the service received for the picture, or for anything when no name is given.
    [[nodiscard]] int requestsFor(const QString &name = QString()) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<fake::FakeServer> m_server;
};

} // namespace tessaro::testing
