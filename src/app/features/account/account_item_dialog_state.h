#pragma once

#include "core/models/account/imdb_title_suggestion.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

class DesktopAccountDataScreenState;

// One opening of the new ticket or content request dialog: its mode, the IMDb hits and the one picked,
// and the send, which checks and sends while the dialog stays open so nothing typed is lost. The
// texts live in the page's newItemTitleField and newItemBodyField.
class AccountItemDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account data page")
    Q_PROPERTY(bool ticketMode READ ticketMode CONSTANT)
    Q_PROPERTY(QObject *page READ pageObject CONSTANT)
    // [{title, line}] in the order received.
    Q_PROPERTY(QVariantList suggestions READ suggestionsValue NOTIFY changed)
    // The picked hit's IMDb id; empty for none.
    Q_PROPERTY(QString chosenImdb READ chosenImdb NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)

public:
    AccountItemDialogState(DesktopAccountDataScreenState *page, bool ticketMode);

    [[nodiscard]] bool ticketMode() const { return m_ticketMode; }
    [[nodiscard]] QObject *pageObject() const;
    [[nodiscard]] const QList<ImdbTitleSuggestion> &suggestions() const { return m_suggestions; }
    [[nodiscard]] QVariantList suggestionsValue() const;
    [[nodiscard]] const std::optional<ImdbTitleSuggestion> &chosen() const { return m_chosen; }
    [[nodiscard]] QString chosenImdb() const { return m_chosen ? m_chosen->imdb() : QString(); }
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] bool canSearch() const;
    [[nodiscard]] bool sending() const { return m_sending; }

    // The user edited the title (not a text set by a pick): the pick and the hits go.
    Q_INVOKABLE void titleEdited();
    Q_INVOKABLE void search();
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void send();

    // Each ends without effect once the dialog state is gone.
    QCoro::Task<void> searchTask();
    QCoro::Task<void> sendTask();

signals:
    void changed();
    // The item was filed: the dialog closes.
    void doneRequested();

private:
    QPointer<DesktopAccountDataScreenState> m_page;
    bool m_ticketMode = false;
    QList<ImdbTitleSuggestion> m_suggestions;
    std::optional<ImdbTitleSuggestion> m_chosen;
    bool m_searching = false;
    bool m_sending = false;
};

} // namespace tessaro
