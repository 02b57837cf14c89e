#pragma once

#include "app/screen_state.h"
#include "pending_result.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlregistration.h>

namespace tessaro {

class ContentRepository;

// The categories dialog: five tabs over one options request per opening, and a footer of the FAQ and
// the three charts. Every action asks the dialog to close, then hands its page to the shell, which puts
// it above the current tab.
class DesktopCategoriesMenuState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(OptionsState optionsState READ optionsState NOTIFY optionsChanged)
    // The selected tab's option titles.
    Q_PROPERTY(QStringList optionTitles READ optionTitles NOTIFY optionsChanged)
    // Left to right, each {label, action}.
    Q_PROPERTY(QVariantList footer READ footer CONSTANT)

public:
    // Empty: the selected tab has no options.
    enum class OptionsState { Pending, Failed, Empty, Ready };
    Q_ENUM(OptionsState)

    explicit DesktopCategoriesMenuState(QObject *parent = nullptr);

    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    void selectTab(int tab);
    [[nodiscard]] static QStringList tabs();
    [[nodiscard]] OptionsState optionsState() const;
    [[nodiscard]] QStringList optionTitles() const;
    [[nodiscard]] static QVariantList footer();

    // Starts the options request; once per dialog.
    Q_INVOKABLE void start();
    // The archive of option `index` of the selected tab.
    Q_INVOKABLE void open(int index);
    // A footer button's action: "faq" or a chart's kind.
    Q_INVOKABLE void act(const QString &action);
    Q_INVOKABLE static double dialogWidth(double windowWidth);
    Q_INVOKABLE static double dialogHeight(double windowHeight);

signals:
    void selectedTabChanged();
    void optionsChanged();
    // The dialog closes itself on this, before the page is handed over.
    void closeRequested();
    // {route, arguments}: the page to show above the current tab.
    void pushPage(const QVariant &page);

private:
    void handOver(const QString &route, const QVariantMap &arguments);
    void handOverLater(const QString &route, const QVariantMap &arguments);
    void forward(const QVariant &page) const;

    int m_selectedTab = 0;
    QPointer<PendingResult> m_options;
};

} // namespace tessaro
