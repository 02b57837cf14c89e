/*
 * Hands a set of charts strings to QML through a singleton: each member is filled from a constant
 * in the charts namespace when the object is made, and a CONSTANT property reads it.
 */
#pragma once

#include "charts_texts.h"

#include <QObject>
#include <qqmlregistration.h>

namespace tessaro {

// The texts of the charts, the categories dialog and the FAQ page for the views.
class ChartsTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString chartEmpty MEMBER m_chartEmpty CONSTANT)
    Q_PROPERTY(QString showMore MEMBER m_showMore CONSTANT)
    Q_PROPERTY(QString optionsFailed MEMBER m_optionsFailed CONSTANT)
    Q_PROPERTY(QString faqTitle MEMBER m_faqTitle CONSTANT)
    Q_PROPERTY(QString noQuestions MEMBER m_noQuestions CONSTANT)
    Q_PROPERTY(QString faqFailed MEMBER m_faqFailed CONSTANT)

public:
    using QObject::QObject;

private:
    // A CONSTANT property has no change signal, so these members must keep the value given here.
    QString m_chartEmpty = charts::kChartEmpty;
    QString m_showMore = charts::kShowMore;
    QString m_optionsFailed = charts::kOptionsFailed;
    QString m_faqTitle = charts::kFaqTitle;
    QString m_noQuestions = charts::kNoQuestions;
    QString m_faqFailed = charts::kFaqFailed;
};

} // namespace tessaro
