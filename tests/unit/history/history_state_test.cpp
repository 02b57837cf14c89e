/*
 * Drives the history tab's screen state end to end: scripted HTTP answers and stored local rows
 * feed the repository, the tab loads the merged list, and dialogs opened by the root navigator are
 * answered from code. Actions that ask something follow one pattern: start the tab's coroutine,
 * answer the dialog it is suspended on, then await the task. Checks then read the list, the
 * message bar, the recorded requests and the navigator's current page. Services, QML engine,
 * window and navigator stack are built per test, and the load has to come before any row is used.
 */
#include "unit/playback/playback_service_fixture.h"

#include "app/app_services.h"
#include "app/navigation/navigator.h"
#include "core/widgets/message_bar/message_bars.h"
#include "history_texts.h"
#include "platform/platform_registry.h"
#include "tv_history_screen_state.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Qt generates this function for the QML module Tessaro. It is declared at global scope because a
// declaration inside the namespaces below would name a different function and fail to link.
void qml_register_types_Tessaro();

namespace tessaro::testing {
namespace {

const char kContinue[] = "/lumora/v1/progress/continue";
const char kWatched[] = "/lumora/v1/progress/watched";
const char kItem[] = "/lumora/v1/progress/item";
const char kPlay[] = "/site/v1/route/play";

// The history tab's state on the real repository, with the root navigator on a stack of its own in a
// window, so its dialogs and the title page really open. The test answers each dialog as its buttons
// do, through the navigator. The player is the view test's: its requests outlive a test.
class HistoryTab : public PlaybackServiceTest {
protected:
    static void SetUpTestSuite() { qml_register_types_Tessaro(); }

    void SetUp() override
    {
        PlaybackServiceTest::SetUp();
        AppServices::Options options;
        options.imageCache = false;
        services = std::make_unique<AppServices>(*m_playback, registry, options);
        // The scene created below reads AppServices.rootNavigator as soon as it completes, so the
        // services are attached to the engine first.
        services->attach(engine);
        // Lets "import Tessaro" in the inline scene resolve to the module's files in the Qt
        // resources.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The StackView hands itself to the root navigator, which from then on has somewhere to
        // push pages and open dialogs. The URL only gives the inline source a base and a name in
        // error messages.
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import Tessaro
StackView {
    Component.onCompleted: AppServices.rootNavigator.stack = this
}
)",
                          QUrl(QStringLiteral("qrc:/tests/HistoryScene.qml")));
        // The caller owns what create() returns, hence the unique_ptr. The cast gives null if the
        // scene fails to compile, and the assertion then prints the reason and ends the set-up.
        stack.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(stack, nullptr) << component.errorString().toStdString();
        // This sets only the visual parent; ownership stays with the unique_ptr, which is why
        // TearDown has to delete the stack itself.
        stack->setParentItem(window.contentItem());
        window.resize(1000, 700);
        stack->setSize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A page below whatever the tab opens, so that can be popped.
        ASSERT_NE(root().push(QString::fromLatin1(routes::kPlaceholderTab), {{QStringLiteral("title"), QStringLiteral("base")}}),
                  nullptr);
        tab = std::make_unique<TvHistoryScreenState>();
        tab->setServices(services.get());
        tab->setRepository(m_playback.get());
    }

    void TearDown() override
    {
        // The tab goes before the stack its pages and dialogs live on. The reset does nothing when
        // a test has already destroyed the tab or set-up stopped early.
        tab.reset();
        stack.reset();
    }

    [[nodiscard]] Navigator &root() const { return *services->rootNavigator(); }

    // Waits for a dialog of the root navigator and answers it with `choice` as its buttons do (an
    // empty one as a dismissal); the dialog's own properties are what it shows.
    QObject *answerDialog(const QVariant &choice)
    {
        // Waiting runs the event loop, so a dialog that opens only after a network answer or a
        // previous dialog's closing is caught too. EXPECT does not stop the function, so the list
        // is checked again before its last entry is taken.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !root().openDialogs().isEmpty(); })) << "a dialog opens";
        if (root().openDialogs().isEmpty())
            return nullptr;
        QObject *dialog = root().openDialogs().constLast();
        // Each answered dialog leaves a trace for the tests: its name here, then either its
        // question map or its title, depending on which dialog it is.
        dialogs.append(dialog->objectName());
        if (dialog->objectName() == QLatin1String("historyDeleteDialog"))
            questions.append(dialog->property("question").toMap());
        else
            actionTitles.append(dialog->property("title").toString());
        // Passing false looks up an existing attached object without creating one, so null means
        // that the navigator never attached itself to this dialog.
        auto *attached = qobject_cast<NavigatorAttached *>(qmlAttachedPropertiesObject<Navigator>(dialog, false));
        EXPECT_NE(attached, nullptr) << "the dialog is the navigator's";
        if (attached)
            attached->done(choice);
        return dialog;
    }

    // Runs the removal of the entry, answering its question with `choice`.
    void removeAnswering(const QString &identity, const QVariant &choice)
    {
        // The task starts running at the call and suspends at its question, so the dialog can be
        // answered before the task is awaited. Awaiting first would block on an answer nobody
        // gives. The identity must be in the list, because rowOf gives -1 otherwise.
        QCoro::Task<void> removing = tab->deleteItem(*tab->items()->at(rowOf(identity)));
        answerDialog(choice);
        await(std::move(removing));
    }

    [[nodiscard]] QString currentPage() const
    {
        return root().currentPage() ? root().currentPage()->objectName() : QString();
    }

    // A session, two feeds and the local rows, merged by the repository into five entries.
    void serveHistory()
    {
        storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
        // The film has no season or episode, and both then count as 0, which makes its identity
        // "600:0:0".
        answerJson("GET", kContinue, 200, R"({"data": [
            {"post_id": 512, "title": "Dark", "progress_percent": 40, "season": 1, "episode": 3},
            {"post_id": 600, "title": "Film", "progress_percent": 90}]})");
        // The first row repeats 512:1:3 from the other feed with a different title and percentage,
        // so the six rows served in total merge into five. The list keeps the 40 percent of the
        // continue feed, not the 100 given here.
        answerJson("GET", kWatched, 200, R"({"data": [
            {"post_id": 512, "title": "watched copy", "season": 1, "episode": 3, "progress_percent": 100},
            {"post_id": 700, "title": "Done", "progress_percent": 100}]})");
        // Local rows hold progress as a fraction where the feeds send a percentage: 0.005 is half
        // a percent and is shown as 1.
        storeRows(kHistoryKey, {R"({"post_id":"512","season":1,"episode":4,"title":"Dark","progress":0.1})",
                                R"({"post_id":"800","title":"Local","progress":0.005})"});
        await(tab->reload());
    }

    // Identities in display order, each written as post id, season and episode joined by colons.
    [[nodiscard]] QStringList shown() const
    {
        QStringList found;
        for (const WatchHistoryItem &row : tab->items()->records())
            found.append(row.identity());
        return found;
    }
    // Gives -1 for an identity that is not listed.
    [[nodiscard]] int rowOf(const QString &identity) const { return int(shown().indexOf(identity)); }
    [[nodiscard]] QString message() const
    {
        return bars().showing() ? bars().text() : QString();
    }
    [[nodiscard]] MessageBars &bars() const { return *services->messageBars(); }

    // Members are destroyed in reverse order, so the engine goes before the services attached to
    // it, and the registry outlives them both.
    platform::PlatformRegistry registry;
    std::unique_ptr<AppServices> services;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> stack;
    std::unique_ptr<TvHistoryScreenState> tab;
    QStringList dialogs;
    QList<QVariantMap> questions;
    QStringList actionTitles;
};

TEST_F(HistoryTab, ShowsTheMergedHistoryInTheRepositorysOrder)
{
    EXPECT_FALSE(tab->loaded()) << "the loading view first";
    serveHistory();
    ASSERT_TRUE(tab->loaded());
    EXPECT_FALSE(tab->empty());
    EXPECT_EQ(shown(), (QStringList{"512:1:3", "600:0:0", "700:0:0", "512:1:4", "800:0:0"}));
    WatchHistoryModel &items = *tab->items();
    EXPECT_EQ(items.data(items.index(0), WatchHistoryModel::SubtitleRole).toString(), QStringLiteral("فصل 1 · قسمت 3"));
    EXPECT_EQ(items.data(items.index(0), WatchHistoryModel::PercentRole).toString(), QStringLiteral("40٪"));
    EXPECT_EQ(items.data(items.index(2), WatchHistoryModel::PercentRole).toString(), QStringLiteral("100٪"));
    EXPECT_EQ(items.data(items.index(4), WatchHistoryModel::PercentRole).toString(), QStringLiteral("1٪"));
}

TEST_F(HistoryTab, WithoutASessionOrWhenTheFeedsFailTheTabIsEmpty)
{
    await(tab->reload());
    EXPECT_TRUE(tab->empty());
    EXPECT_TRUE(requests("GET", kContinue).empty()) << "nothing asked without a session";

    // With a session the feeds are asked, but both fail. No local rows are stored in this test, so
    // nothing is left to show.
    storeSession(QStringLiteral("ali"), QStringLiteral("ap"));
    answerJson("GET", kContinue, 500, "{}");
    answerJson("GET", kWatched, 500, "{}");
    await(tab->reload());
    EXPECT_TRUE(tab->empty());
}

struct RemovalCase {
    const char *name;
    const char *entry;
    // What the dialog hands back; an invalid QVariant stands for a dismissal.
    QVariant choice;
    int status;
    const char *reply;
    const char *query; // of the removal request; nullptr for none
    // Identities expected on screen right after the removal, in order. An empty message below
    // means that no bar may be showing.
    QStringList left;
    QString message;
};

TEST_F(HistoryTab, RemovalAsksThenRemovesTheMatchingEntriesAndReloads)
{
    const QStringList all{"512:1:3", "600:0:0", "700:0:0", "512:1:4", "800:0:0"};
    const QVariant one = int(TvHistoryScreenState::RemovalChoice::RemoveOne);
    const QVariant series = int(TvHistoryScreenState::RemovalChoice::RemoveSeries);
    // Only a number equal to a known choice counts as an answer, whether it arrives as an int or
    // as a double. The text "0", the number 7 and a dismissal send no request and leave the list
    // alone. Removing the series from 512:1:3 also takes 512:1:4, as the request names the post id
    // alone.
    const std::vector<RemovalCase> cases = {
        {"a film", "600:0:0", one, 200, R"({"success": true})", "post_id=600&season=0&episode=0",
         {"512:1:3", "700:0:0", "512:1:4", "800:0:0"}, history::kDeleted},
        {"one episode", "512:1:3", one, 200, R"({"success": true})", "post_id=512&season=1&episode=3",
         {"600:0:0", "700:0:0", "512:1:4", "800:0:0"}, history::kDeleted},
        {"every episode of the series", "512:1:3", series, 200, R"({"success": true})", "post_id=512&all=1",
         {"600:0:0", "700:0:0", "800:0:0"}, history::kDeleted},
        {"an answer as a script's number", "600:0:0", QVariant(double(one.toInt())), 200, R"({"success": true})",
         "post_id=600&season=0&episode=0", {"512:1:3", "700:0:0", "512:1:4", "800:0:0"}, history::kDeleted},
        {"refused", "600:0:0", one, 200, R"({"success": false})", "post_id=600&season=0&episode=0", all,
         history::kDeleteFailed},
        {"the request failed", "600:0:0", one, 500, R"({})", "post_id=600&season=0&episode=0", all,
         history::kDeleteFailed},
        {"cancelled", "600:0:0", QVariant(), 200, R"({"success": true})", nullptr, all, QString()},
        {"a film cannot remove a whole series", "600:0:0", series, 200, R"({"success": true})", nullptr, all, QString()},
        {"an answer that is a text", "600:0:0", QStringLiteral("0"), 200, R"({"success": true})", nullptr, all, QString()},
        {"a number that is no answer", "600:0:0", 7, 200, R"({"success": true})", nullptr, all, QString()},
    };
    for (const RemovalCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's scripted answers, so that its DELETE reply cannot serve this
        // one; serveHistory then restores all five entries.
        clearScripts();
        serveHistory();
        ASSERT_EQ(shown(), all);
        // Bars left from the previous case would otherwise be read as this case's message.
        while (bars().showing())
            bars().hideCurrent();
        answerJson("DELETE", kItem, c.status, c.reply);
        // Requests are compared with these counts, so those made by earlier cases and by
        // serveHistory do not matter.
        const size_t removals = requests("DELETE", kItem).size();
        const size_t loads = requests("GET", kContinue).size();
        // Created after the list is loaded, so it counts only the changes that the removal causes.
        QSignalSpy changes(tab.get(), &TvHistoryScreenState::itemsChanged);

        removeAnswering(QString::fromLatin1(c.entry), c.choice);

        // This has to come before the wait below: the feeds are still scripted with the removed
        // entry, so the reload can bring it back.
        EXPECT_EQ(shown(), c.left) << "on screen at once, before the reload answers";
        EXPECT_EQ(message(), c.message);
        if (c.query) {
            // Asserted rather than expected, because back() on the next line needs at least one
            // request.
            ASSERT_EQ(requests("DELETE", kItem).size(), removals + 1);
            EXPECT_EQ(requests("DELETE", kItem).back()["raw_query"], c.query);
        } else {
            EXPECT_EQ(requests("DELETE", kItem).size(), removals);
        }
        // Waiting for the second change also lets the reload finish before the next case clears
        // the scripts.
        if (c.message == history::kDeleted) {
            // The removal, then the reload's answer.
            EXPECT_TRUE(QTest::qWaitFor([&] { return changes.count() == 2; })) << "the list is fetched again";
            EXPECT_EQ(requests("GET", kContinue).size(), loads + 1);
        }
    }
}

TEST_F(HistoryTab, TheRemovalQuestionNamesTheEntry)
{
    serveHistory();
    // Both questions are dismissed, so the list stays whole and the second entry can still be
    // found. The loop order fixes questions[0] as the film and questions[1] as the episode.
    for (const char *entry : {"600:0:0", "512:1:3"})
        removeAnswering(QString::fromLatin1(entry), QVariant());
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0]["text"].toString(), QStringLiteral("«Film» از ادامه تماشا حذف شود؟"));
    EXPECT_FALSE(questions[0]["episode"].toBool()) << "a film's dialog has no remove-all button";
    EXPECT_EQ(questions[0]["confirmLabel"].toString(), QStringLiteral("حذف"));
    EXPECT_EQ(questions[1]["text"].toString(), QStringLiteral("«Dark» — فصل 1 قسمت 3 از ادامه تماشا حذف شود؟"));
    EXPECT_TRUE(questions[1]["episode"].toBool());
    EXPECT_EQ(questions[1]["confirmLabel"].toString(), QStringLiteral("حذف این قسمت"));
}

TEST_F(HistoryTab, APlayLinkFailureShowsItsOwnTextAnyOtherErrorTheFixedOne)
{
    struct Case {
        const char *name;
        const char *reply;
        QString message;
    };
    // Both replies arrive with HTTP status 200. The first is a refusal carrying its own message,
    // which is shown as is; the second claims success but its data cannot be read, so the fixed
    // text appears.
    const std::vector<Case> cases = {
        {"refused with the service's text", R"({"success": false, "message": "فقط برای اعضای ویژه"})",
         QStringLiteral("فقط برای اعضای ویژه")},
        {"a reply that does not map", R"({"success": true, "data": {"stream_url": "https://c.test/s", "season": "1"}})",
         history::kPlayFailed},
    };
    serveHistory();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        while (bars().showing())
            bars().hideCurrent();
        // Also drops the feeds' answers, which is fine here because the list is already loaded and
        // resuming does not need it fetched again.
        clearScripts();
        answerJson("GET", kPlay, 200, c.reply);
        await(tab->resumeItem(*tab->items()->at(0)));
        EXPECT_EQ(message(), c.message);
        EXPECT_FALSE(tab->busy()) << "the row can be selected again";
        // The depth of 1 is the base page pushed in SetUp.
        EXPECT_EQ(root().depth(), 1) << "no player";
    }
}

TEST_F(HistoryTab, AWideCardOpensTheTitlePageOrAsksToRemove)
{
    serveHistory();
    struct Case {
        const char *name;
        QVariant choice;
        QString page;
        QStringList dialogs;
    };
    const QString base = QStringLiteral("placeholderTab");
    using Choice = TvHistoryScreenState::CardChoice;
    // Each case lists the dialogs expected in the order they open. Only the removal choice leads
    // to a second one, and a text is not taken as a choice even if it reads like one.
    const std::vector<Case> cases = {
        {"continue", int(Choice::ContinueWatching), QStringLiteral("tvDetailScreen"), {QStringLiteral("historyActionDialog")}},
        {"remove", int(Choice::RemoveEntry), base, {QStringLiteral("historyActionDialog"), QStringLiteral("historyDeleteDialog")}},
        {"dismissed", QVariant(), base, {QStringLiteral("historyActionDialog")}},
        {"a text", QStringLiteral("continue"), base, {QStringLiteral("historyActionDialog")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture gathers dialog names across the whole test, so they are cleared per case.
        // The titles are not, which is why only the last one is compared below.
        dialogs.clear();
        QCoro::Task<void> opening = tab->openItem(*tab->items()->at(rowOf(QStringLiteral("600:0:0"))));
        answerDialog(c.choice);
        // The removal's question suspends the same task again, so it needs its own answer before
        // the await can finish.
        if (c.dialogs.size() > 1)
            answerDialog(QVariant()); // the removal's question, dismissed
        await(std::move(opening));
        EXPECT_EQ(actionTitles.back(), QStringLiteral("Film"));
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(currentPage(), c.page);
        if (c.page != base) {
            EXPECT_EQ(root().currentPage()->property("titleId").toString(), QStringLiteral("600"));
            // Returns to the base page so that the next case starts from the same place; the wait
            // covers a pop that does not take effect at once.
            root().pop();
            ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage() == base; }));
        }
    }
}

TEST_F(HistoryTab, AnAnswerAfterTheTabIsGoneDoesNothing)
{
    serveHistory();
    QCoro::Task<void> opening = tab->openItem(*tab->items()->at(0));
    // No event loop runs between the call and this check, so the dialog must open within openItem
    // itself.
    ASSERT_EQ(root().openDialogs().size(), 1);
    // The task is now suspended with its tab destroyed. Answering still works because answerDialog
    // goes through the services' navigator and never uses the tab; the resumed task must then end
    // without opening anything.
    tab.reset();
    answerDialog(int(TvHistoryScreenState::CardChoice::ContinueWatching));
    await(std::move(opening));
    EXPECT_EQ(currentPage(), QStringLiteral("placeholderTab")) << "no title page";
}

} // namespace
} // namespace tessaro::testing
