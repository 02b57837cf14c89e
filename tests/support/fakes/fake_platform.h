/*
 * Stands in for the platform services by keeping their state in public members, which a test fills
 * beforehand or inspects afterwards. The stores answer from hash maps and can be told to fail, the
 * openers and the wake lock record what was asked of them, and the rest return plain values.
 * Nothing here waits or calls the system, so an effect is visible as soon as the call returns.
 */
#pragma once

// In-memory platform services for unit tests: no desktop, no keyring, no files outside the test's
// own folder.

#include "platform/clipboard.h"
#include "platform/file_opener.h"
#include "platform/package_information.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "platform/standard_folders.h"
#include "platform/url_opener.h"
#include "platform/wake_lock.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

namespace tessaro::fakes {

// QCoro tasks start at once and these never suspend, so an entry is stored or removed before the
// caller awaits. A failure is thrown inside the coroutine and therefore surfaces at the co_await,
// not at the call.
class InMemorySecureStore final : public platform::SecureStore {
public:
    // Keys are "account/key"; tests look at them directly.
    QHash<QString, QString> entries;
    // When set, every operation fails with this message.
    QString failure;
    // The store's error number the failure carries.
    int failureCode = 0;
    // Each operation is noted before it can fail, so refused ones appear too. The account is left
    // out: reading key "token" of any account adds "read token".
    QStringList calls;

    QCoro::Task<std::optional<QString>> read(QString account, QString key) override
    {
        calls << QStringLiteral("read %1").arg(key);
        failIfAsked();
        const auto it = entries.constFind(account + u'/' + key);
        co_return it == entries.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    QCoro::Task<void> write(QString account, QString key, QString value) override
    {
        calls << QStringLiteral("write %1").arg(key);
        failIfAsked();
        entries.insert(account + u'/' + key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString account, QString key) override
    {
        calls << QStringLiteral("remove %1").arg(key);
        failIfAsked();
        entries.remove(account + u'/' + key);
        co_return;
    }

private:
    void failIfAsked() const
    {
        // The message is the switch: with an empty one, failureCode has no effect.
        if (!failure.isEmpty())
            throw platform::SecureStoreError(failure.toStdString(), failureCode);
    }
};

class InMemoryPreferences final : public platform::Preferences {
public:
    QHash<QString, QString> values;
    // Makes setString and remove return false and leave the map as it was; reads go on working.
    bool failWrites = false;

    [[nodiscard]] std::optional<QString> string(const QString &key) const override
    {
        const auto it = values.constFind(key);
        // Tells a missing key (nullopt) from a key stored with an empty string.
        return it == values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    bool setString(const QString &key, const QString &value) override
    {
        if (failWrites)
            return false;
        values.insert(key, value);
        return true;
    }
    bool remove(const QString &key) override
    {
        if (failWrites)
            return false;
        // Removing a key that is not there still counts as success.
        values.remove(key);
        return true;
    }
};

class RecordingUrlOpener final : public platform::UrlOpener {
public:
    // Kept in call order with repeats, so a test can also count the calls.
    QList<QUrl> opened;
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
};

class RecordingFileOpener final : public platform::FileOpener {
public:
    QStringList opened;
    bool openPath(const QString &localPath) override
    {
        opened << localPath;
        return true;
    }
};

class InMemoryClipboard final : public platform::Clipboard {
public:
    QString content;
    void setText(const QString &text) override { content = text; }
    [[nodiscard]] QString text() const override { return content; }
};

// All folders below one root the test owns.
class FolderTree final : public platform::StandardFolders {
public:
    // The root is joined as plain text and no folder is created: "/r" gives "/r/Documents", and a
    // test that needs the folder on disk makes it itself.
    explicit FolderTree(QString root)
        : m_root(std::move(root))
    {
    }
    [[nodiscard]] QString documents() const override { return m_root + QStringLiteral("/Documents"); }
    [[nodiscard]] QString applicationSupport() const override { return m_root + QStringLiteral("/support"); }
    [[nodiscard]] QString temporary() const override { return m_root + QStringLiteral("/tmp"); }
    [[nodiscard]] QString downloads() const override { return m_root + QStringLiteral("/Downloads"); }
    [[nodiscard]] QString cache() const override { return m_root + QStringLiteral("/cache"); }

private:
    QString m_root;
};

class FixedPackageInformation final : public platform::PackageInformation {
public:
    // Open to change: info() copies it at each call, so a new value shows from the next call on.
    platform::PackageInfo value{QStringLiteral("Tessaro"), QStringLiteral("1.0.0"), QStringLiteral("7")};
    [[nodiscard]] platform::PackageInfo info() const override { return value; }
};

class RecordingWakeLock final : public platform::WakeLock {
public:
    QList<bool> changes;
    void setEnabled(bool enabled) override
    {
        // Only real changes are recorded, starting from off: calls with false, true, true, false
        // leave [true, false].
        if (enabled != m_enabled)
            changes << enabled;
        m_enabled = enabled;
    }
    [[nodiscard]] bool isEnabled() const override { return m_enabled; }

private:
    bool m_enabled = false;
};

} // namespace tessaro::fakes
