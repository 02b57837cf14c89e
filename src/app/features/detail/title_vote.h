#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <qqmlregistration.h>

namespace tessaro::title_vote {
Q_NAMESPACE
QML_NAMED_ELEMENT(TitleVote)

// A user's vote on a title or a comment.
enum class Vote { NoVote, Like, Dislike };
Q_ENUM_NS(Vote)

// The service spells a vote "like" or "dislike"; anything else is no vote.
[[nodiscard]] Vote fromServiceText(QStringView text);
// Empty for no vote.
[[nodiscard]] QString serviceText(Vote vote);

} // namespace tessaro::title_vote
