#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// A discount code the service accepted for a plan.
class DiscountValidation {
    Q_GADGET
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    DiscountValidation() = default;
    DiscountValidation(QString code, QString message)
        : m_code(std::move(code))
        , m_message(std::move(message))
    {
    }

    [[nodiscard]] const QString &code() const { return m_code; }
    // The service's words about it; may be empty.
    [[nodiscard]] const QString &message() const { return m_message; }

    friend bool operator==(const DiscountValidation &, const DiscountValidation &) = default;

private:
    QString m_code;
    QString m_message;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::DiscountValidation)
