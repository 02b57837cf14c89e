#pragma once

#include <QString>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

// A one-line input's filter: a pasted text keeps its words but loses its line breaks. The input draws
// a break as a blank, so without it the service would get a text the user never saw.
class OneLineValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};

} // namespace tessaro
