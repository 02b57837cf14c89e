#pragma once

#include <QMetaType>
#include <QString>

namespace tessaro {

// One of the comments the user wrote on a title.
class MyCommentEntry {
    Q_GADGET
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QString postTitle READ postTitle CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)

public:
    MyCommentEntry() = default;
    MyCommentEntry(QString content, QString postTitle, QString date)
        : m_content(std::move(content))
        , m_postTitle(std::move(postTitle))
        , m_date(std::move(date))
    {
    }

    [[nodiscard]] const QString &content() const { return m_content; }
    // The title commented on.
    [[nodiscard]] const QString &postTitle() const { return m_postTitle; }
    // As the service writes it.
    [[nodiscard]] const QString &date() const { return m_date; }

    friend bool operator==(const MyCommentEntry &, const MyCommentEntry &) = default;

private:
    QString m_content;
    QString m_postTitle;
    QString m_date;
};

} // namespace tessaro

Q_DECLARE_METATYPE(tessaro::MyCommentEntry)
