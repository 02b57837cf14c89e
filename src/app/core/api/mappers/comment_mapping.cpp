// Comments of a title.
#include "core/api/mappers/playback_mappers.h"

namespace tessaro {

using json::Json;

// Builds a page of comments from the "data" object when there is one, otherwise from the body
// itself. Each element of "items" passes through json::objectElement and then commentFromJson.
// With no list the page is empty, and absent counters fall back to a total of 0 and page 1 of 1.
CommentsPage PlaybackMappers::commentsPageFromJson(const Json &body)
{
    const Json *data = json::objectAt(body, "data");
    const Json &page = data ? *data : body;
    QList<CommentItem> items;
    if (const Json *elements = json::list(page, "items")) {
        for (const Json &element : *elements)
            items.append(commentFromJson(json::objectElement(element, "items")));
    }
    return CommentsPage(std::move(items), json::integer(page, "total").value_or(0), json::integer(page, "page").value_or(1),
                        json::integer(page, "total_pages").value_or(1));
}

// Absent numbers become 0 and absent texts become empty. The vote is kept as text, so an integer 1
// arrives as "1".
CommentItem PlaybackMappers::commentFromJson(const Json &comment)
{
    CommentItem::Fields fields;
    fields.id = json::integer(comment, "id").value_or(0);
    fields.author = json::textFormOrEmpty(comment, "author");
    fields.date = json::textFormOrEmpty(comment, "date");
    fields.time = json::textFormOrEmpty(comment, "time");
    fields.content = json::textFormOrEmpty(comment, "content");
    fields.likes = json::integer(comment, "likes").value_or(0);
    fields.dislikes = json::integer(comment, "dislikes").value_or(0);
    fields.userVote = json::textFormOrEmpty(comment, "user_vote");
    return CommentItem(std::move(fields));
}

} // namespace tessaro
