#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <qqmlregistration.h>

#include <optional>

class QKeyEvent;

namespace tessaro {

// The behaviour of the focus wrapper (TvFocusable.qml): the wrapper's item is the focus node; focus and
// hover merge into `active`; the activation keys and a completed click run `selectHandler`; a focused
// node can be remembered as content focus and scrolled into view.
class TvFocusableState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The wrapper's item: it takes the focus and its key events pass through this state first. Not a
    // required property: Qt 6.4 would then hide the model roles from every delegate built on the wrapper.
    Q_PROPERTY(QQuickItem *node READ node WRITE setNode NOTIFY nodeChanged)
    // True from the pointer's entry to its exit.
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    // Focused or hovered.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // A function run on activation; without one the node takes no clicks, activation keys or key hook.
    Q_PROPERTY(QJSValue selectHandler READ selectHandler WRITE setSelectHandler NOTIFY selectHandlerChanged)
    Q_PROPERTY(bool selectable READ selectable NOTIFY selectHandlerChanged)
    // keyHandler(event, node), run before the activation keys; answers a KeyResult (undefined = Ignored).
    // event: {key, modifiers, text, phase (KeyPhase)}.
    Q_PROPERTY(QJSValue keyHandler READ keyHandler WRITE setKeyHandler NOTIFY keyHandlerChanged)
    // Read once, when the view is complete: focus the node after the first frame.
    Q_PROPERTY(bool autofocus READ autofocus WRITE setAutofocus NOTIFY optionsChanged)
    Q_PROPERTY(bool ensureVisible READ ensureVisible WRITE setEnsureVisible NOTIFY optionsChanged)
    // Where the scroll on focus puts the node: 0 at the viewport's start, 0.5 centred, 1 at its end.
    Q_PROPERTY(double alignment READ alignment WRITE setAlignment NOTIFY optionsChanged)
    Q_PROPERTY(bool trackContent READ trackContent WRITE setTrackContent NOTIFY optionsChanged)

public:
    enum KeyResult { Ignored = 0, Handled = 1, SkipRemainingHandlers = 2 };
    Q_ENUM(KeyResult)
    enum KeyPhase { KeyDown, KeyRepeat, KeyUp };
    Q_ENUM(KeyPhase)

    static constexpr int kScrollDurationMs = 180;

    explicit TvFocusableState(QObject *parent = nullptr);

    // The state of the wrapper whose node is `item`, or null when `item` is not a wrapper's node.
    [[nodiscard]] static TvFocusableState *of(const QQuickItem *item);
    // Enter, keypad Enter, Select and Space. Gamepad buttons reach Qt as no key, so none stands in for
    // the gamepad's A button.
    [[nodiscard]] static bool isActivationKey(int key);

    [[nodiscard]] QQuickItem *node() const { return m_node.data(); }
    void setNode(QQuickItem *node);
    [[nodiscard]] bool hovered() const { return m_hovered; }
    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] QJSValue selectHandler() const { return m_selectHandler; }
    void setSelectHandler(const QJSValue &handler);
    [[nodiscard]] bool selectable() const { return m_selectHandler.isCallable(); }
    [[nodiscard]] QJSValue keyHandler() const { return m_keyHandler; }
    void setKeyHandler(const QJSValue &handler);
    [[nodiscard]] bool autofocus() const { return m_autofocus; }
    void setAutofocus(bool autofocus);
    [[nodiscard]] bool ensureVisible() const { return m_ensureVisible; }
    void setEnsureVisible(bool ensureVisible);
    [[nodiscard]] double alignment() const { return m_alignment; }
    void setAlignment(double alignment);
    [[nodiscard]] bool trackContent() const { return m_trackContent; }
    void setTrackContent(bool trackContent);

    // The answer of the wrapper's key handling to one key event.
    [[nodiscard]] KeyResult handleKey(const QKeyEvent &event);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void nodeChanged();
    void hoveredChanged();
    void activeChanged();
    void selectHandlerChanged();
    void keyHandlerChanged();
    void optionsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHovered(bool hovered);
    void acceptPointer();
    [[nodiscard]] bool handlePointer(QEvent *event);
    void onFocusChanged();
    void updateActive();
    void select();
    [[nodiscard]] KeyResult callKeyHandler(const QKeyEvent &event, KeyPhase phase);

    QPointer<QQuickItem> m_node;
    QJSValue m_selectHandler;
    QJSValue m_keyHandler;
    double m_alignment = 0.5;
    // The time of the press on the node, until its release or the loss of the grab.
    std::optional<quint64> m_pressedAt;
    bool m_hovered = false;
    bool m_active = false;
    bool m_autofocus = false;
    bool m_ensureVisible = false;
    bool m_trackContent = false;
};

} // namespace tessaro
