#pragma once

#include "core/models/catalog/season.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlregistration.h>

namespace tessaro {

// The seasons and episodes picker: the season shown, kept here rather than in a form the window's
// width swaps, so resizing across the wide breakpoint keeps it.
class TvEpisodesScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // List of Season, in the order to show.
    Q_PROPERTY(QVariantList seasons READ seasonsValue WRITE setSeasonsValue NOTIFY seasonsChanged)
    Q_PROPERTY(int seasonCount READ seasonCount NOTIFY seasonsChanged)
    Q_PROPERTY(int selectedSeason READ selectedSeason WRITE selectSeason NOTIFY selectionChanged)
    // The shown season's position in `seasons`.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY selectionChanged)
    Q_PROPERTY(int currentNumber READ currentNumber NOTIFY selectionChanged)
    // The shown season's episodes: {number, title} each.
    Q_PROPERTY(QVariantList currentEpisodes READ currentEpisodes NOTIFY selectionChanged)
    // "N قسمت در M فصل. یک قسمت را برای پخش انتخاب کنید."
    Q_PROPERTY(QString summary READ summary NOTIFY seasonsChanged)

public:
    explicit TvEpisodesScreenState(QObject *parent = nullptr);

    void setSeasons(const QList<Season> &seasons);
    [[nodiscard]] int seasonCount() const { return int(m_seasons.size()); }
    [[nodiscard]] int selectedSeason() const { return m_selected; }
    void selectSeason(int number);
    [[nodiscard]] int currentIndex() const;
    [[nodiscard]] int currentNumber() const;
    [[nodiscard]] QVariantList currentEpisodes() const;
    [[nodiscard]] QString summary() const;

    // "فصل N", "قسمت N", "n قسمت".
    Q_INVOKABLE QString seasonLabel(int number) const;
    Q_INVOKABLE QString episodeLabel(int number) const;
    Q_INVOKABLE int episodeCount(int index) const;

signals:
    void seasonsChanged();
    void selectionChanged();

private:
    [[nodiscard]] QVariantList seasonsValue() const;
    void setSeasonsValue(const QVariantList &seasons);

    QList<Season> m_seasons;
    int m_selected = 0;
    bool m_selectionSet = false;
};

} // namespace tessaro
