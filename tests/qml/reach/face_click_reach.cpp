/*
 * Works the faces of a view with real mouse events. The faces come from the control list of
 * ControlReach; for each one not excused by name, the face's own onClicked is swapped for an empty
 * one, the pointer moves to it and clicks, and the handler is put back. A spy on the face's signal
 * counts the clicks, and a failing face becomes one line of the result.
 */
#include "face_click_reach.h"

#include "control_reach.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tessaro::testing {

namespace {

// Replaces the face's onClicked with an empty one while its state is "quiet", and puts it back after,
// so a click neither opens, plays nor votes.
constexpr char kQuiet[] = R"(import QtQuick
StateGroup {
    required property QtObject face
    states: State {
        name: "quiet"
        PropertyChanges { target: face; onClicked: {} }
    }
})";

} // namespace

QList<QQuickItem *> FaceClickReach::faces(QQuickItem *view)
{
    QList<QQuickItem *> found;
    for (QQuickItem *control : ControlReach::controls(view)) {
        // A face clipped or scrolled wholly away has no point to aim at, so it is left out rather
        // than failed.
        if (ControlReach::isClickableFace(control) && !ControlReach::visiblePart(control).isEmpty())
            found << control;
    }
    return found;
}

QStringList FaceClickReach::problems(QQuickItem *view) const
{
    QQuickWindow *window = view->window();
    QQmlEngine *engine = qmlEngine(view);
    if (!window || !engine)
        return {QStringLiteral("the view is in no window or has no engine")};
    QQmlComponent quiet(engine);
    quiet.setData(kQuiet, QUrl(QStringLiteral("qrc:/tests/QuietFace.qml")));
    QStringList found;
    for (QQuickItem *face : faces(view)) {
        if (coveredOnPurpose.contains(face->objectName()))
            continue;
        // A face spanning x 0 to 100 but clipped to 0 to 40 is clicked at x 20, as its full
        // centre, 50, is hidden.
        const QPoint centre = ControlReach::visiblePart(face).center().toPoint();
        const std::unique_ptr<QObject> hold(quiet.createWithInitialProperties({{QStringLiteral("face"), QVariant::fromValue(face)}}));
        if (!hold)
            return {quiet.errorString()};
        // Only the handler changes; the signal is still emitted, so the spy can count it.
        hold->setProperty("state", QStringLiteral("quiet"));
        QSignalSpy clicked(face, SIGNAL(clicked()));
        QTest::mouseMove(window, centre);
        // Read before the click, so it reflects the move alone.
        const bool hovered = face->property("hovered").toBool();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        hold->setProperty("state", QString());
        QStringList wrong;
        if (!hovered)
            wrong << QStringLiteral("the pointer over it does not hover it");
        // Both 0 and 2 fail: a missed click and a doubled one.
        if (clicked.count() != 1)
            wrong << QStringLiteral("a click runs its clicked() %1 times").arg(clicked.count());
        if (!wrong.isEmpty()) {
            QQuickItem *target = ControlReach::pressTarget(window->contentItem(), centre);
            found << QStringLiteral("%1: at (%2, %3), which a press takes to %4, %5")
                         .arg(ControlReach::describe(face))
                         .arg(centre.x())
                         .arg(centre.y())
                         .arg(target ? ControlReach::describe(target) : QStringLiteral("nothing"), wrong.join(QStringLiteral("; ")));
        }
    }
    return found;
}

} // namespace tessaro::testing
