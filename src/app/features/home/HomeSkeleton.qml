import QtQuick
import Tessaro

// The placeholder page while the home page loads: the hero's block and two rows of eight poster
// blocks, all under one band of the home shimmer sweeping across the page.
Item {
    id: skeleton
    objectName: "homeSkeleton"

    // The skeleton covers the tab, so its width gives the tab's metrics.
    readonly property tvHomeDimens dims: TvHomeDimens.fromWidth(width, Screen.devicePixelRatio)
    readonly property real inset: Math.max(dims.sideInset, 28)

    clip: true

    Column {
        width: skeleton.width

        ShimmerShape {
            objectName: "skeletonHero"
            width: parent.width
            height: Math.min(Math.max(0.46 * skeleton.Window.height, 390), 500)
            area: skeleton
            sweeping: true
        }

        Item { width: 1; height: 20 }

        Repeater {
            model: 2

            Column {
                objectName: "skeletonRow"
                width: skeleton.width

                Item {
                    width: parent.width
                    height: 19
                    ShimmerShape {
                        anchors.left: parent.left
                        anchors.leftMargin: skeleton.inset
                        width: 160
                        height: 19
                        area: skeleton
                        sweeping: true
                    }
                }

                Item { width: 1; height: 10 }

                Item {
                    width: parent.width
                    height: skeleton.dims.posterHeight + 42
                    clip: true

                    // The row's eight blocks as one shape.
                    ShimmerShape {
                        objectName: "skeletonBlocks"
                        anchors.left: parent.left
                        anchors.leftMargin: skeleton.inset
                        width: count * skeleton.dims.posterWidth + (count - 1) * spacing
                        height: skeleton.dims.posterHeight
                        count: 8
                        spacing: Theme.spaceM
                        radius: Theme.radiusMedium
                        area: skeleton
                        sweeping: true
                    }
                }
            }
        }
    }
}
