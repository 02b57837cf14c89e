// What the views, their state classes and the QML compiler's output read: qt.h and Qt Gui, Qml and Quick.
// Not nlohmann JSON: only a few of these files read it, and every other would still pay a share of it.
#include "qt.h"

#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <qqmlregistration.h>
