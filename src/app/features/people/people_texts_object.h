/*
 * Offers the people texts to QML as a singleton whose read-only use rests on CONSTANT properties.
 * Each member is filled from its people:: constant when the object is built, and the property of
 * the matching name reads that member. The wording itself stays in people_texts.h, so it is
 * changed there and not here.
 */
#pragma once

#include "people_texts.h"

#include <QObject>
#include <qqmlregistration.h>

namespace tessaro {

// The texts of the artists directory and the artist page for the views.
class PeopleTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString searchHint MEMBER m_searchHint CONSTANT)
    Q_PROPERTY(QString profileLoading MEMBER m_profileLoading CONSTANT)
    Q_PROPERTY(QString noProfile MEMBER m_noProfile CONSTANT)
    Q_PROPERTY(QString tryAgain MEMBER m_tryAgain CONSTANT)
    Q_PROPERTY(QString showWorksArchive MEMBER m_showWorksArchive CONSTANT)
    Q_PROPERTY(QString back MEMBER m_back CONSTANT)
    Q_PROPERTY(QString biography MEMBER m_biography CONSTANT)
    Q_PROPERTY(QString works MEMBER m_works CONSTANT)
    Q_PROPERTY(QString showArchive MEMBER m_showArchive CONSTANT)
    Q_PROPERTY(QString noWorks MEMBER m_noWorks CONSTANT)

public:
    using QObject::QObject;

private:
    // These initialisers run once per object, before QML can read a property; with no change
    // signal, a later assignment would not reach existing bindings.
    QString m_searchHint = people::kSearchHint;
    QString m_profileLoading = people::kProfileLoading;
    QString m_noProfile = people::kNoProfile;
    QString m_tryAgain = people::kTryAgain;
    QString m_showWorksArchive = people::kShowWorksArchive;
    QString m_back = people::kBack;
    QString m_biography = people::kBiography;
    QString m_works = people::kWorks;
    QString m_showArchive = people::kShowArchive;
    QString m_noWorks = people::kNoWorks;
};

} // namespace tessaro
