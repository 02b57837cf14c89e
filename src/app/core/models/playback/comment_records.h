/*
 * Holds a title's comments as values that C++ and QML can both read. Each comment is built from a
 * Fields struct, and a page joins a list of such comments with its paging numbers. Neither type
 * has setters, so a new vote or another page is shown by building new values.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace tessaro {

// One comment on a title. Replies the service nests inside a comment are not kept.
class CommentItem {
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(QString time READ time CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(qint64 likes READ likes CONSTANT)
    Q_PROPERTY(qint64 dislikes READ dislikes CONSTANT)
    Q_PROPERTY(QString userVote READ userVote CONSTANT)

public:
    // The defaults describe a blank comment: id 0, no likes or dislikes, and an empty userVote.
    struct Fields {
        qint64 id = 0;
        QString author;
        QString date; // shown as sent
        QString time; // shown as sent
        QString content;
        qint64 likes = 0;
        qint64 dislikes = 0;
        QString userVote; // the user's vote as the service spells it; empty for none

        // Covers the vote and both counters as well, so the same comment compares unequal once
        // somebody has liked it.
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    CommentItem() = default;
    explicit CommentItem(Fields fields) : m_fields(std::move(fields)) {}

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    [[nodiscard]] qint64 id() const { return m_fields.id; }
    [[nodiscard]] const QString &author() const { return m_fields.author; }
    [[nodiscard]] const QString &date() const { return m_fields.date; }
    [[nodiscard]] const QString &time() const { return m_fields.time; }
    [[nodiscard]] const QString &content() const { return m_fields.content; }
    [[nodiscard]] qint64 likes() const { return m_fields.likes; }
    [[nodiscard]] qint64 dislikes() const { return m_fields.dislikes; }
    [[nodiscard]] const QString &userVote() const { return m_fields.userVote; }

    friend bool operator==(const CommentItem &, const CommentItem &) = default;

private:
    Fields m_fields;
};

// One page of a title's comments.
class CommentsPage {
    // The items property exposes a list of gadgets, whose own properties QML reads in turn.
    Q_GADGET
    Q_PROPERTY(QList<tessaro::CommentItem> items READ items CONSTANT)
    Q_PROPERTY(qint64 total READ total CONSTANT)
    Q_PROPERTY(qint64 page READ page CONSTANT)
    Q_PROPERTY(qint64 totalPages READ totalPages CONSTANT)

public:
    // The empty page: no comments, page 1 of 1.
    CommentsPage() = default;
    // The three numbers share one type, so a wrong order still compiles: 45 comments, of which
    // this is page 2 of 3, are passed as (items, 45, 2, 3).
    CommentsPage(QList<CommentItem> items, qint64 total, qint64 page, qint64 totalPages)
        : m_items(std::move(items)), m_total(total), m_page(page), m_totalPages(totalPages)
    {
    }

    // The braces call the default constructor, so the member initialisers below decide what an
    // empty page is.
    [[nodiscard]] static CommentsPage empty() { return {}; }

    [[nodiscard]] const QList<CommentItem> &items() const { return m_items; }
    // Stored as given and not derived from items(), which holds one page only: with a total of 45
    // the list may have 20 entries.
    [[nodiscard]] qint64 total() const { return m_total; }
    [[nodiscard]] qint64 page() const { return m_page; }
    [[nodiscard]] qint64 totalPages() const { return m_totalPages; }

    // Compares the lists comment by comment and in order, then the three numbers.
    friend bool operator==(const CommentsPage &, const CommentsPage &) = default;

private:
    QList<CommentItem> m_items;
    qint64 m_total = 0;
    // Pages count from 1, so even the empty page has a valid number and a totalPages of 1.
    qint64 m_page = 1;
    qint64 m_totalPages = 1;
};

} // namespace tessaro

// Lets both types travel in a QVariant; the macro has to be used at global scope.
Q_DECLARE_METATYPE(tessaro::CommentItem)
Q_DECLARE_METATYPE(tessaro::CommentsPage)
