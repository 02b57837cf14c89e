#pragma once

#include <QQuickItem>
#include <QStringList>

namespace tessaro::testing {

// Whether a user's pointer works each clickable face of a view: the pointer over its centre hovers it,
// and a real click there (press and release) runs its clicked() once, whatever takes the pointer for
// it. The face's own reaction to the click is held off meanwhile, so the view stays as it is.
struct FaceClickReach {
    // Faces named here are meant to lie under something else (by objectName).
    QStringList coveredOnPurpose;

    // One line per face that fails; empty when every face on screen hovers and takes the click.
    [[nodiscard]] QStringList problems(QQuickItem *view) const;

    // The clickable faces of the view on screen, in tree order.
    [[nodiscard]] static QList<QQuickItem *> faces(QQuickItem *view);
};

} // namespace tessaro::testing
