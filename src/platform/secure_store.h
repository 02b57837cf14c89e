#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tessaro::platform {

// The platform's credential store failed (locked, no service, denied).
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Secrets kept per account name and key. Every operation is asynchronous; a failure raises
// SecureStoreError. There is no insecure fallback: without a store the operations fail.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    // The value, or none when the key holds nothing.
    virtual QCoro::Task<std::optional<QString>> read(QString account, QString key) = 0;
    virtual QCoro::Task<void> write(QString account, QString key, QString value) = 0;
    // Removing a missing key succeeds.
    virtual QCoro::Task<void> remove(QString account, QString key) = 0;
};

} // namespace tessaro::platform
