#pragma once

#include "download_card.h"
#include "core/models/record_list_model.h"

#include <qqmlregistration.h>

namespace tessaro {

// The cards of the visible tasks; a notice changes rows in place, so focus and scroll stay.
class DownloadCardModel : public RecordListModel<DownloadCard> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the downloads page's state")

public:
    enum Roles {
        TaskIdRole = Qt::UserRole + 1,
        TitleRole,
        QualityRole,
        StatusWordRole,
        IndeterminateRole,
        ProgressRole,
        FailedRole,
        FiguresRole,
        ErrorRole,
        MainLabelRole,
        CanRestartRole,
    };
    Q_ENUM(Roles)

    using RecordListModel::RecordListModel;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] QString keyOf(const DownloadCard &record) const override { return record.id; }
};

} // namespace tessaro
