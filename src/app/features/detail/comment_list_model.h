#pragma once

#include "core/models/playback/comment_records.h"

#include <QAbstractListModel>
#include <QList>
#include <qqmlregistration.h>

namespace tessaro {

// The comments a title page holds, in the service's order. A further page is appended, so the cards
// already shown keep their delegates and the view keeps its place.
class CommentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the title page owns its comments")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, AuthorRole, DateLineRole, ContentRole, LikesRole, DislikesRole, UserVoteRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] const QList<CommentItem> &items() const { return m_items; }
    void assign(const QList<CommentItem> &items);
    void append(const QList<CommentItem> &items);

signals:
    void countChanged();

private:
    QList<CommentItem> m_items;
};

} // namespace tessaro
