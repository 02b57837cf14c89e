#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro {

// The text of one input that a state owns and a view borrows: the view shows it and writes back what
// the user typed; the state fills or empties it.
class AccountTextField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the state that owns it")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using QObject::QObject;

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text)
    {
        if (m_text == text)
            return;
        m_text = text;
        emit textChanged();
    }
    void clear() { setText(QString()); }

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace tessaro
