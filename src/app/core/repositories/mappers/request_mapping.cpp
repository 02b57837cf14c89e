/*
 * Maps a content request and one of the user's own comments to their records. A request's label
 * depends on its status, so the status is settled first.
 */
#include "core/repositories/account_data_texts.h"
#include "core/repositories/mappers/account_data_mappers.h"
#include "core/utils/text_rules.h"

namespace tessaro {

using json::firstTextForm;
using json::textOrEmpty;

ContentRequestItem AccountDataMappers::requestFromJson(const Json &request)
{
    QString status = json::text(request, "status").value_or(ContentRequestItem::pendingStatus());
    // Must come before the return below, which moves the status into the record.
    QString label = requestStatusLabel(status, firstTextForm(request, {"status_label"}));
    return ContentRequestItem(textOrEmpty(request, "title"), textOrEmpty(request, "note"), std::move(status),
                              std::move(label));
}

QString AccountDataMappers::requestStatusLabel(const QString &status, const QString &label)
{
    QString trimmed = trimWs(label);
    if (!trimmed.isEmpty())
        return trimmed;
    // Compared exactly: "Published" is not a state the service uses.
    if (status == QLatin1String("published"))
        return texts::kRequestPublished.toString();
    if (status == QLatin1String("rejected"))
        return texts::kRequestRejected.toString();
    // A status the client does not know also gets this label, while the record keeps the unknown
    // status itself.
    return texts::kRequestPending.toString();
}

MyCommentEntry AccountDataMappers::myCommentFromJson(const Json &comment)
{
    return MyCommentEntry(firstTextForm(comment, {"content"}), firstTextForm(comment, {"post_title"}),
                          firstTextForm(comment, {"date"}));
}

} // namespace tessaro
