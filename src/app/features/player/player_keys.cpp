/*
 * Translates a Qt key code and its modifiers into what the key means to the player, without
 * looking at the playback state.
 */
#include "features/player/player_keys.h"

#include <Qt>

namespace tessaro::player {

KeyMeaning keyMeaning(int key, int modifiers)
{
    // Alt+Left is the window's back action, never a seek; the keypad's arrows count as arrows.
    const bool plain = (modifiers & ~Qt::KeypadModifier) == 0;
    switch (key) {
    // Modifiers matter only to the two arrows; the other keys keep their meaning when one is held.
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Back:
        return KeyMeaning::Exit;
    // Any modifier besides the keypad flag turns the seek off, so Shift+Left is Other as well.
    case Qt::Key_Left:
        return plain ? KeyMeaning::SeekBack : KeyMeaning::Other;
    case Qt::Key_Right:
        return plain ? KeyMeaning::SeekForward : KeyMeaning::Other;
    case Qt::Key_MediaTogglePlayPause:
        return KeyMeaning::TogglePlay;
    case Qt::Key_MediaPlay:
        return KeyMeaning::Play;
    case Qt::Key_MediaPause:
    case Qt::Key_MediaStop:
        return KeyMeaning::Pause;
    // The next and previous keys seek within the current video, just like the forward and rewind
    // keys.
    case Qt::Key_AudioForward:
    case Qt::Key_MediaNext:
        return KeyMeaning::SeekForward;
    case Qt::Key_AudioRewind:
    case Qt::Key_MediaPrevious:
        return KeyMeaning::SeekBack;
    case Qt::Key_Return:
    case Qt::Key_Select:
        return KeyMeaning::Activate;
    default:
        return KeyMeaning::Other;
    }
}

} // namespace tessaro::player
