#pragma once

#include <gtest/gtest.h>

#include <QJSValue>
#include <QQmlEngine>

#include <vector>

namespace tessaro::testing {

// Records as the views read them: bind values as globals of a JavaScript engine, then check
// expressions that must each evaluate to true.
class RecordsInQml : public ::testing::Test {
protected:
    template <typename T>
    void bind(const char *name, const T &value)
    {
        engine.globalObject().setProperty(QLatin1String(name), engine.toScriptValue(value));
    }

    void expectTrue(const std::vector<const char *> &expressions)
    {
        for (const char *expression : expressions) {
            const QJSValue result = engine.evaluate(QString::fromUtf8(expression));
            EXPECT_TRUE(result.isBool() && result.toBool()) << expression << " gave " << result.toString().toStdString();
        }
    }

    QQmlEngine engine;
};

} // namespace tessaro::testing
