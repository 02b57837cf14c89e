// The route table: every route's view loads, and the argument rules.
#include "app/navigation/route_table.h"

#include "qml/tv_qml_fixture.h"

#include <QQmlComponent>

namespace tessaro::testing {
namespace {

// Runs on the plain fixture, without a scene, so it makes and attaches the services itself before
// any view is compiled.
TEST_F(TvQmlFixture, EveryRoutesComponentLoads)
{
    services.reset(new TestServices(QStringLiteral("http://127.0.0.1:9")));
    services->attach(engine);
    // Makes the modules embedded in the resources under /qt/qml importable for the views.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const Route &route : RouteTable::standard().routes()) {
        SCOPED_TRACE(route.name.toStdString());
        // Only compiles the view and creates no object, so required properties need no values. A
        // component from a local or resource URL loads within the constructor, which is why its
        // state can be read at once.
        QQmlComponent component(&engine, route.component);
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

TEST(RouteTable, ArgumentsMustFitTheRoute)
{
    // One required text and four optional arguments, one for each kind used here. The field after
    // the name stays empty because nothing is loaded.
    const Route route{QStringLiteral("sample"), {}, {{QStringLiteral("name"), RouteArgumentKind::Text, true},
                                                     {QStringLiteral("count"), RouteArgumentKind::Integer, false},
                                                     {QStringLiteral("shown"), RouteArgumentKind::Flag, false},
                                                     {QStringLiteral("state"), RouteArgumentKind::Object, false},
                                                     {QStringLiteral("record"), RouteArgumentKind::Value, false}}};
    // Serves only as a QObject pointer for the Object argument.
    QObject object;
    const QString name = QStringLiteral("name");
    struct Case {
        const char *title;
        QVariantMap arguments;
        bool fits;
    };
    // Numbers from QML may arrive as doubles, so 3.0 passes for the integer while 1.5 does not.
    // Null stands for an absent argument: allowed for an optional one, refused for the required
    // one. An empty text does satisfy the required one. Nothing is converted: "true" is no flag
    // and 1 is no text.
    const Case cases[] = {
        {"the required text alone", {{name, QStringLiteral("a")}}, true},
        {"every kind", {{name, QString()}, {QStringLiteral("count"), 3}, {QStringLiteral("shown"), true},
                        {QStringLiteral("state"), QVariant::fromValue(&object)}, {QStringLiteral("record"), QVariantMap{}}}, true},
        {"a whole number from QML", {{name, QStringLiteral("a")}, {QStringLiteral("count"), 3.0}}, true},
        {"an optional one as null", {{name, QStringLiteral("a")}, {QStringLiteral("state"), QVariant::fromValue(nullptr)}}, true},
        {"the required one missing", {{QStringLiteral("count"), 3}}, false},
        {"the required one as null", {{name, QVariant::fromValue(nullptr)}}, false},
        {"a number for the text", {{name, 1}}, false},
        {"a fraction for the integer", {{name, QStringLiteral("a")}, {QStringLiteral("count"), 1.5}}, false},
        {"a text for the flag", {{name, QStringLiteral("a")}, {QStringLiteral("shown"), QStringLiteral("true")}}, false},
        {"a text for the object", {{name, QStringLiteral("a")}, {QStringLiteral("state"), QStringLiteral("x")}}, false},
        {"a name the route does not take", {{name, QStringLiteral("a")}, {QStringLiteral("Name"), QStringLiteral("b")}}, false},
    };
    // refusal() returns a reason or nothing, so an empty optional means the arguments fit.
    for (const Case &c : cases)
        EXPECT_EQ(!RouteTable::refusal(route, c.arguments).has_value(), c.fits) << c.title;
}

// The lookup neither folds case nor trims: "title" is found, while "Title", " title" and "title/"
// give null.
TEST(RouteTable, NamesAreExact)
{
    const RouteTable &table = RouteTable::standard();
    EXPECT_NE(table.find(QStringLiteral("title")), nullptr);
    for (const char *name : {"Title", " title", "title/", ""})
        EXPECT_EQ(table.find(QString::fromLatin1(name)), nullptr) << name;
}

} // namespace
} // namespace tessaro::testing
