/*
 * Offers the account's playset as groups of options and saves the one chosen. The view sends back
 * only positions in the playset_options table, which choosePlayset turns into a changed copy of
 * the playset. updatePlayset shows that copy at once, then settles on what the repository stored
 * or returns to the earlier playset with a message.
 */
#include "desktop_account_data_screen_state.h"

#include "account_texts.h"
#include "core/api/message_error.h"
#include "core/debug/failure_trace.h"
#include "core/repositories/content_repository.h"
#include "playset_options.h"

#include <QPointer>

namespace tessaro {

QVariant DesktopAccountDataScreenState::playsetValue() const
{
    return m_playset ? QVariant::fromValue(*m_playset) : QVariant();
}

QVariantList DesktopAccountDataScreenState::playsetGroups() const
{
    QVariantList groups;
    for (const playset_options::Group &group : playset_options::groups()) {
        const QString current = m_playset ? playset_options::valueOf(*m_playset, group.field) : QString();
        QVariantList options;
        for (const playset_options::Option &option : group.options) {
            // Without a playset no option is marked, not even one that would match the empty
            // current value.
            const bool chosen = m_playset && playset_options::matches(current, option.value);
            options.append(QVariantMap{{QStringLiteral("label"), option.label},
                                       {QStringLiteral("value"), option.value},
                                       {QStringLiteral("chosen"), chosen}});
        }
        groups.append(QVariantMap{{QStringLiteral("label"), group.label}, {QStringLiteral("options"), options}});
    }
    return groups;
}

void DesktopAccountDataScreenState::choosePlayset(int group, int option)
{
    const QList<playset_options::Group> &table = playset_options::groups();
    // The order matters: the group is known to be in range before its options are read.
    if (group < 0 || group >= table.size() || option < 0 || option >= table.at(group).options.size())
        return;
    if (!m_playset || m_savingPlayset)
        return;
    updatePlayset(playset_options::with(*m_playset, table.at(group).field, table.at(group).options.at(option).value));
}

QCoro::Task<void> DesktopAccountDataScreenState::updatePlayset(UserPlayset next)
{
    QPointer<DesktopAccountDataScreenState> self(this);
    if (!m_playset || m_savingPlayset)
        co_return;
    // Kept for the way back when saving fails.
    const UserPlayset earlier = *m_playset;
    m_playset = next;
    // Holds off further choices until the answer is in. Otherwise a second save could take an
    // unconfirmed playset as its earlier one, and the two answers could arrive in the wrong order.
    m_savingPlayset = true;
    emit changed();
    std::optional<UserPlayset> stored;
    QString failure;
    try {
        QCoro::Task<UserPlayset> saving = repository()->savePlayset(next);
        stored = co_await std::move(saving);
    } catch (const MessageError &refused) {
        failure = refused.message();
    } catch (const std::exception &caught) {
        traceFailure(u"account", u"save playset", caught);
        failure = account_data::kPlaysetSaveFailed;
    }
    if (!self)
        co_return;
    if (stored) {
        // The stored playset replaces the one sent, so the page follows the repository if they
        // differ.
        m_playset = *stored;
    } else {
        m_playset = earlier;
        showMessage(failure);
    }
    m_savingPlayset = false;
    emit changed();
}

} // namespace tessaro
