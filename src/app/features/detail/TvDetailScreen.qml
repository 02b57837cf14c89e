import QtQuick
import QtQuick.Controls
import Tessaro

// The page of one title: the loading view, the error view with its retry button, or the content:
// the wide page from 900 px of window, below that the TV layout. Crossing 900 px swaps the layout
// without a new request; the wide page's state lives as long as this page.
Page {
    id: page
    objectName: "tvDetailScreen"
    // The title id as text ("id" is taken by QML itself).
    property string titleId
    // The list item the user came from, or null.
    property var item: null

    readonly property alias screenState: screenState
    readonly property alias wideState: wideState
    readonly property bool wide: (Window.width > 0 ? Window.width : width) >= 900

    background: Rectangle { color: Theme.black }
    focus: true

    TvDetailScreenState {
        id: screenState
        services: AppServices
        titleId: page.titleId
        item: page.item
    }

    DesktopDetailViewState {
        id: wideState
        services: AppServices
        navigator: page.Navigator.navigator
        detail: screenState.detail
        seasons: screenState.seasons
    }

    Component.onCompleted: screenState.load()

    Loader {
        id: body
        anchors.fill: parent
        focus: true
        sourceComponent: screenState.loading ? loadingView
                         : screenState.errorText !== "" ? errorView
                         : page.wide ? wideView : tvView
    }

    Component {
        id: loadingView
        BrandedLoading {
            objectName: "detailLoading"
            label: DetailTexts.loading
        }
    }

    Component {
        id: errorView
        DetailErrorView {
            message: screenState.errorText
            onRetry: screenState.load()
        }
    }

    Component {
        id: wideView
        DesktopDetailView {
            viewState: wideState
            limited: screenState.limited
        }
    }

    Component {
        id: tvView
        TvDetailLayout {
            viewState: wideState
        }
    }
}
