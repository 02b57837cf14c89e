// Many starts of the film player in a row, drawn by the video item. The item's render context takes
// the engine's output over from the start-up output at a moment the load does not wait for: here it
// does so at each stage of the load in turn, on a quiet and on a busy machine, and every start must
// come to a moving picture.

#include "video/video_test_support.h"

#include "platform/linux/mpv_engine_player.h"

#include <QCoroTimer>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

using tessaro::platform::EnginePlayer;
using tessaro::platform::MpvEnginePlayer;
using namespace tessaro::videotest;

// When the item is shown, and so when its render context takes the output over.
enum class SwitchAt {
    // As soon as the engine has taken the file's address, as the player's view is shown.
    Opened,
    // Once the file's length is known.
    Loaded,
    // Once the engine has read the whole clip, before its first picture.
    WholeFileRead,
    // Once the first picture has been decoded for the start-up output.
    FirstPicture,
};

const char *nameOf(SwitchAt moment)
{
    switch (moment) {
    case SwitchAt::Opened:
        return "opened";
    case SwitchAt::Loaded:
        return "loaded";
    case SwitchAt::WholeFileRead:
        return "whole file read";
    case SwitchAt::FirstPicture:
        return "first picture";
    }
    return "?";
}

constexpr SwitchAt kMoments[] = {SwitchAt::Opened, SwitchAt::Loaded, SwitchAt::WholeFileRead, SwitchAt::FirstPicture};

// Keeps every core busy while it lives.
class BusyMachine {
public:
    BusyMachine()
    {
        // The cores this process may run on.
        const int count = std::max(2, QThread::idealThreadCount());
        for (int index = 0; index < count; ++index) {
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyMachine()
    {
        m_stop = true;
        for (std::thread &thread : m_threads)
            thread.join();
    }
    BusyMachine(const BusyMachine &) = delete;
    BusyMachine &operator=(const BusyMachine &) = delete;

private:
    std::atomic<bool> m_stop = false;
    std::vector<std::thread> m_threads;
};

// The player's own start-up: open, wait for the length, then play a little faster than usual so
// the picture moves on soon.
QCoro::Task<void> openAndPlay(EnginePlayer *player, QString url)
{
    co_await player->open(std::move(url));
    while (player->duration() <= 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    co_await player->setSpeed(2.0);
    co_await player->play();
}

class PlayerStartsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL); }

    void SetUp() override
    {
        ASSERT_NE(installed.load(), nullptr);
        window.setColor(Qt::black);
        window.resize(160, 90);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        item = videoItemIn(qml, window);
        ASSERT_NE(item, nullptr);
    }

    // One start, its output switched at the moment given; empty when the picture moved on, else what
    // the engine was doing.
    QString start(SwitchAt moment, bool prepared)
    {
        auto &players = installed.registry.videoOutput->enginePlayers();
        if (prepared)
            players.prepare();
        item->setVisible(false);
        std::unique_ptr<EnginePlayer> player = players.createPlayer();
        auto *engine = qobject_cast<MpvEnginePlayer *>(player->videoSource());
        item->setProperty("source", QVariant::fromValue(player->videoSource()));
        QStringList errors;
        player->errorStream.listen([&errors](const QString &report) { errors << report; });

        const QCoro::Task<void> starting = openAndPlay(player.get(), testClip());
        const bool reached = QTest::qWaitFor([&] {
            switch (moment) {
            case SwitchAt::Opened:
                return engine->propertyText("path") == testClip();
            case SwitchAt::Loaded:
                return player->duration() > 0;
            case SwitchAt::WholeFileRead:
                return engine->propertyText("demuxer-cache-idle") == QLatin1String("yes");
            case SwitchAt::FirstPicture:
                return player->videoWidth() > 0;
            }
            return false;
        }, 5000);
        item->setVisible(true);

        QImage first;
        const bool drawn = reached && QTest::qWaitFor([&] {
            if (player->position() < 0.5)
                return false;
            first = window.grabWindow();
            return !isOneColour(first);
        }, 8000);
        const bool movedOn = drawn && QTest::qWaitFor([&] { return window.grabWindow() != first; }, 3000);
        QString outcome;
        if (!movedOn || !errors.isEmpty()) {
            outcome = QStringLiteral("%1 at %2 s (playing %3, seeking %4, core idle %5) %6")
                          .arg(reached ? (drawn ? "no new frame" : "no picture") : "the moment never came")
                          .arg(player->position())
                          .arg(player->isPlaying())
                          .arg(engine->propertyText("seeking"), engine->propertyText("core-idle"), errors.join(u' '));
        }
        finish(player->release());
        item->setProperty("source", QVariant());
        QCoreApplication::sendPostedEvents();
        return outcome;
    }

    // Starts the player `rounds` times at each moment; the failed starts, by moment.
    std::map<SwitchAt, QStringList> startMany(int rounds)
    {
        std::map<SwitchAt, QStringList> failed;
        for (int round = 0; round < rounds; ++round) {
            for (const SwitchAt moment : kMoments) {
                if (QString outcome = start(moment, round % 2 == 1); !outcome.isEmpty())
                    failed[moment] << QStringLiteral("round %1: %2").arg(round).arg(outcome);
            }
        }
        return failed;
    }

    static void expectNoneFailed(const std::map<SwitchAt, QStringList> &failed, int rounds)
    {
        for (const auto &[moment, starts] : failed) {
            ADD_FAILURE() << starts.size() << " of " << rounds << " starts switched when " << nameOf(moment) << " failed:\n"
                          << starts.join(u'\n').toStdString();
        }
    }

    InstalledPlayer installed;
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;
};

TEST_F(PlayerStartsTest, EveryStartComesToAMovingPicture)
{
    constexpr int kRounds = 15;
    expectNoneFailed(startMany(kRounds), kRounds);
}

TEST_F(PlayerStartsTest, EveryStartOnABusyMachineComesToAMovingPicture)
{
    constexpr int kRounds = 12;
    const BusyMachine busy;
    expectNoneFailed(startMany(kRounds), kRounds);
}

} // namespace
