#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>

namespace tessaro::testing {

// Records the warnings a QML engine reports while it lives (a binding loop, an error inside a binding),
// each as "url:line:column: text". The engine still prints them.
class HeardQmlWarnings {
public:
    explicit HeardQmlWarnings(QQmlEngine &engine)
        : m_connection(QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &heard) {
            for (const QQmlError &warning : heard)
                warnings.append(warning.toString());
        }))
    {
    }
    ~HeardQmlWarnings() { QObject::disconnect(m_connection); }
    HeardQmlWarnings(const HeardQmlWarnings &) = delete;
    HeardQmlWarnings &operator=(const HeardQmlWarnings &) = delete;

    // The warnings that hold `text`.
    [[nodiscard]] QStringList containing(const QString &text) const { return warnings.filter(text); }

    QStringList warnings;

private:
    QMetaObject::Connection m_connection;
};

} // namespace tessaro::testing
