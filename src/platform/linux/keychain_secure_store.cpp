/*
 * Turns QtKeychain's signal-based jobs into coroutines: each method prepares a job, starts it,
 * suspends until it has finished and maps its error to a result or a SecureStoreError. A missing
 * entry is an ordinary outcome for read() and remove().
 */
#include "platform/linux/keychain_secure_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace tessaro::platform {

namespace {

template <class Job>
Job *prepared(Job *job, const QString &key)
{
    // An auto-deleting job goes away some time after it has finished, so callers read its error
    // and data straight after the co_await, with no other suspension between.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

QString describe(const QKeychain::Job &job)
{
    return QStringLiteral("secure store: %1 (code %2)").arg(job.errorString()).arg(int(job.error()));
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString account, QString key)
{
    auto *job = prepared(new QKeychain::ReadPasswordJob(account), key);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    // Keeps "nothing stored" apart from a stored empty text, which comes back as a QString.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(describe(*job).toStdString(), int(job->error()));
    co_return job->textData();
}

QCoro::Task<void> KeychainSecureStore::write(QString account, QString key, QString value)
{
    auto *job = prepared(new QKeychain::WritePasswordJob(account), key);
    job->setTextData(value);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    if (job->error() != QKeychain::NoError)
        throw SecureStoreError(describe(*job).toStdString(), int(job->error()));
}

QCoro::Task<void> KeychainSecureStore::remove(QString account, QString key)
{
    auto *job = prepared(new QKeychain::DeletePasswordJob(account), key);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    // Removing what is not there counts as done, so a repeated remove succeeds.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw SecureStoreError(describe(*job).toStdString(), int(job->error()));
}

} // namespace tessaro::platform
