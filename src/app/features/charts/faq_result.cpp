/*
 * Turns an FAQ request into a PendingResult that views can bind to: faqRows() maps the entries to
 * question and answer pairs, and an empty list settles as Empty instead of Ready.
 */
#include "faq_result.h"

#include <QVariantList>
#include <QVariantMap>

namespace tessaro::charts {

namespace {

QVariant faqRows(QList<FaqEntry> entries)
{
    QVariantList rows;
    for (const FaqEntry &entry : entries)
        rows.append(QVariantMap{{QStringLiteral("question"), entry.question()}, {QStringLiteral("answer"), entry.answer()}});
    return rows;
}

} // namespace

PendingResult *followFaqs(QCoro::Task<QList<FaqEntry>> task, QObject *parent)
{
    return PendingResult::follow<QList<FaqEntry>>(std::move(task), faqRows, parent,
                                                  [](const QList<FaqEntry> &entries) { return entries.isEmpty(); });
}

} // namespace tessaro::charts
