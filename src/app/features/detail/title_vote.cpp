/*
 * Translates votes to and from the service's words, sharing one pair of constants between both
 * directions.
 */
#include "title_vote.h"

namespace tessaro::title_vote {

namespace {

constexpr QStringView kLike = u"like";
constexpr QStringView kDislike = u"dislike";

} // namespace

// The comparison is exact and case-sensitive: "Like" gives NoVote.
Vote fromServiceText(QStringView text)
{
    if (text == kLike)
        return Vote::Like;
    if (text == kDislike)
        return Vote::Dislike;
    return Vote::NoVote;
}

QString serviceText(Vote vote)
{
    switch (vote) {
    case Vote::Like:
        return kLike.toString();
    case Vote::Dislike:
        return kDislike.toString();
    case Vote::NoVote:
        // With no default branch, compilers can warn when a new vote is not handled.
        break;
    }
    return {};
}

} // namespace tessaro::title_vote
