// The core's headers and those of Qt Gui, Qml and Quick, which the views and their state classes read.
#include "core.h"

#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <qqmlregistration.h>
