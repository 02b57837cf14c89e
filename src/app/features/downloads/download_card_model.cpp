/*
 * Exposes the cards to QML: roleNames gives each role the name a delegate uses, and data returns
 * the card field behind it. The two lists must stay in step, since a role missing from either one
 * cannot be read by name.
 */
#include "download_card_model.h"

namespace tessaro {

QVariant DownloadCardModel::data(const QModelIndex &index, int role) const
{
    // No record for the index gives an empty QVariant.
    const DownloadCard *card = recordAt(index);
    if (!card)
        return {};
    switch (role) {
    case TaskIdRole: return card->id;
    case TitleRole: return card->title;
    case QualityRole: return card->quality;
    case StatusWordRole: return card->statusWord;
    case IndeterminateRole: return card->indeterminate;
    case ProgressRole: return card->progress;
    case FailedRole: return card->failed;
    case FiguresRole: return card->figures;
    case ErrorRole: return card->error;
    case MainLabelRole: return card->mainLabel;
    case CanRestartRole: return card->canRestart;
    // The card's mainAction and localPath have no role and end up nowhere in this switch.
    default: return {};
    }
}

QHash<int, QByteArray> DownloadCardModel::roleNames() const
{
    return {
        {TaskIdRole, "taskId"},         {TitleRole, "title"},       {QualityRole, "quality"},
        {StatusWordRole, "statusWord"}, {IndeterminateRole, "indeterminate"}, {ProgressRole, "progress"},
        {FailedRole, "failed"},         {FiguresRole, "figures"},   {ErrorRole, "error"},
        {MainLabelRole, "mainLabel"},   {CanRestartRole, "canRestart"},
    };
}

} // namespace tessaro
