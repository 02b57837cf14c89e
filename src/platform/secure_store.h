#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tessaro::platform {

// The platform's credential store failed (locked, no service, denied).
class SecureStoreError : public std::runtime_error {
public:
    // `code`: the store's own number for the failure (QtKeychain's error value); 0 when it gave none.
    explicit SecureStoreError(const std::string &what, int code = 0)
        : std::runtime_error(what)
        , m_code(code)
    {
    }

    [[nodiscard]] int code() const { return m_code; }

private:
    int m_code = 0;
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
