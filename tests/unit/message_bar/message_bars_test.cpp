#include "core/widgets/message_bar/message_bars.h"

#include "core/tv/engine_services.h"

#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tessaro::MessageBarDurations;
using tessaro::MessageBars;

// What the bar shows, each time it changes: the text, with "~" in front while the spinner turns, or
// "-" for nothing.
class Watched {
public:
    explicit Watched(MessageBarDurations durations)
        : bars(durations)
    {
        QObject::connect(&bars, &MessageBars::currentChanged, &bars, [this] {
            shown << (!bars.showing() ? QStringLiteral("-") : (bars.progress() ? u'~' + bars.text() : bars.text()));
        });
    }
    MessageBars bars;
    QStringList shown;
};

constexpr int kNever = 600000;

struct QueueCase {
    const char *name;
    // One step per letter: a lower-case letter shows that message, an upper-case one shows it with the
    // spinner, "." hides the current one.
    const char *steps;
    QStringList shown;
    int waiting;
};

TEST(MessageBars, ShowOneAtATimeInOrder)
{
    const std::vector<QueueCase> cases = {
        {"the first shows at once", "a", {"a"}, 0},
        {"later ones wait", "abc", {"a"}, 2},
        {"hiding shows the next", "ab.", {"a", "b"}, 0},
        {"hiding the last leaves nothing", "ab..", {"a", "b", "-"}, 0},
        {"hiding nothing does nothing", "..a", {"a"}, 0},
        {"the spinner ends when hidden", "P.e", {"~P", "-", "e"}, 0},
        {"a spinner waits its turn too", "aPb.", {"a", "~P"}, 1},
    };
    for (const QueueCase &c : cases) {
        Watched watched({kNever, kNever});
        for (const char *step = c.steps; *step; ++step) {
            const QString letter = QString(QChar::fromLatin1(*step));
            if (*step == '.')
                watched.bars.hideCurrent();
            else if (QChar::fromLatin1(*step).isUpper())
                watched.bars.showProgress(letter);
            else
                watched.bars.show(letter);
        }
        EXPECT_EQ(watched.shown, c.shown) << c.name;
        EXPECT_EQ(watched.bars.waiting(), c.waiting) << c.name;
    }
}

TEST(MessageBars, EachMessageEndsWhenItsTimeIsUp)
{
    // Product times are 4 s for a message and at most 40 s for the spinner bar.
    EXPECT_EQ(MessageBarDurations{}.messageMs, 4000);
    EXPECT_EQ(MessageBarDurations{}.progressMs, 40000);

    Watched watched({20, 40});
    watched.bars.show(QStringLiteral("a"));
    watched.bars.showProgress(QStringLiteral("P"));
    watched.bars.show(QStringLiteral("b"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.bars.showing(); }));
    EXPECT_EQ(watched.shown, QStringList({"a", "~P", "b", "-"}));
}

TEST(MessageBars, AHiddenMessagesTimeDoesNotCutTheNextOneShort)
{
    Watched watched({kNever, 30});
    watched.bars.showProgress(QStringLiteral("P"));
    watched.bars.hideCurrent();
    watched.bars.show(QStringLiteral("b"));
    // A timer of the same length started later runs out after the spinner's would have.
    Watched clock({30, kNever});
    clock.bars.show(QStringLiteral("tick"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.bars.showing(); }));
    EXPECT_EQ(watched.shown, QStringList({"~P", "-", "b"}));
}

TEST(MessageBars, QmlSeesTheBarsOfItsOwnEngine)
{
    MessageBars bars(MessageBarDurations{});
    QQmlEngine withRoot;
    QQmlEngine without;
    tessaro::setEngineService(withRoot, &bars);
    EXPECT_EQ(MessageBars::create(&withRoot, nullptr), &bars);
    EXPECT_EQ(MessageBars::create(&without, nullptr), nullptr);
}

} // namespace
