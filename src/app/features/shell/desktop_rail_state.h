#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlregistration.h>

#include <optional>

namespace tessaro {

// The side rail's state: widened while the pointer is over it, the account tiles' texts for the
// logged-in and logged-out forms, and the version line.
class DesktopRailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // True while the pointer is over the rail; set by the view.
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    // The shell's logged-in flag.
    Q_PROPERTY(bool loggedIn READ loggedIn WRITE setLoggedIn NOTIFY loggedInChanged)
    // The application's version name; empty when the package information gave none.
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY expandedChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    // The top account tile, shown only while expanded.
    Q_PROPERTY(QString topLabel READ topLabel NOTIFY loggedInChanged)
    Q_PROPERTY(QString topSubtitle READ topSubtitle NOTIFY loggedInChanged)
    Q_PROPERTY(QString bottomLabel READ bottomLabel NOTIFY loggedInChanged)
    // The tile below the bottom account tile: easy login when logged out, playback settings when in.
    Q_PROPERTY(QString extraLabel READ extraLabel NOTIFY loggedInChanged)
    Q_PROPERTY(QString extraIcon READ extraIcon NOTIFY loggedInChanged)
    Q_PROPERTY(QVariant extraItem READ extraItem NOTIFY loggedInChanged)
    Q_PROPERTY(QString accountIcon READ accountIcon CONSTANT)
    Q_PROPERTY(QVariant accountItem READ accountItem CONSTANT)

public:
    // Reads the version from the package information of the engine's platform, once it is needed.
    explicit DesktopRailState(QObject *parent = nullptr);
    DesktopRailState(QString version, QObject *parent);

    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    [[nodiscard]] bool loggedIn() const { return m_loggedIn; }
    void setLoggedIn(bool loggedIn);
    [[nodiscard]] QString version() const;
    [[nodiscard]] QString versionLine() const;
    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] QString topLabel() const;
    [[nodiscard]] QString topSubtitle() const;
    [[nodiscard]] QString bottomLabel() const;
    [[nodiscard]] QString extraLabel() const;
    [[nodiscard]] QString extraIcon() const;
    [[nodiscard]] QVariant extraItem() const;
    [[nodiscard]] QString accountIcon() const;
    [[nodiscard]] QVariant accountItem() const;

signals:
    void expandedChanged();
    void loggedInChanged();

private:
    mutable std::optional<QString> m_version;
    bool m_expanded = false;
    bool m_loggedIn = false;
};

} // namespace tessaro
