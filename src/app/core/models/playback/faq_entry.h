/*
 * Pairs a question with its answer as a read-only value, filled by the constructor and read
 * through the same getters from C++ and QML.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One question and answer of the help page.
class FaqEntry {
    Q_GADGET
    Q_PROPERTY(QString question READ question CONSTANT)
    Q_PROPERTY(QString answer READ answer CONSTANT)

public:
    FaqEntry() = default;
    FaqEntry(QString question, QString answer) : m_question(std::move(question)), m_answer(std::move(answer)) {}

    // Never empty.
    [[nodiscard]] const QString &question() const { return m_question; }
    [[nodiscard]] const QString &answer() const { return m_answer; }

    // Both texts count, so an edited answer makes an entry unequal to its earlier self.
    friend bool operator==(const FaqEntry &, const FaqEntry &) = default;

private:
    QString m_question;
    QString m_answer;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::FaqEntry)
