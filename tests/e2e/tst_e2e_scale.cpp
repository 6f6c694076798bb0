// The built program at fractional screen scales under a window manager: the
// sizes and places the program sets are whole pixels of its own but halves
// of screen pixels, and trips into small mode and back must not move the
// window, neither on the screen nor in the settings file.

#include "xsession.h"

#include <QScopeGuard>

using namespace e2e;

namespace {

// The window's content area in screen pixels, from the server itself; an
// empty rectangle when it cannot be read.
QRect geometry(Tovy &tovy, const QString &id)
{
    const QString info = tovy.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto number = [&](const char *field) {
        const auto match = QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(field))).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    const int width = number("Width");
    const int height = number("Height");
    if (width < 0 || height < 0)
        return {};
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), width, height};
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void smallModeTripsMoveNothing_data();
    void smallModeTripsMoveNothing();

private:
    std::unique_ptr<XServer> server_;
    std::unique_ptr<WindowManager> windowManager_;
};

void TestScale::initTestCase()
{
    if (const QString missing = missingTool({"openbox"}); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    // Nothing of the caller's that would change the scale reaches the
    // programs started here; each row sets its own.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"})
        qunsetenv(name);
    server_ = std::make_unique<XServer>();
    if (!server_->start())
        QSKIP("no X server could be started here");
    windowManager_ = std::make_unique<WindowManager>();
    QVERIFY2(windowManager_->start(server_->display()), "openbox did not take the screen");
}

// Each window saved right of and below the centre of the screen the program
// sees, so that it keeps its lower right corner; every place and size in
// screen pixels. The clicks land at 95, 110 (the shrink area) and about
// 6, 5 (on the tile) in the program's units.
void TestScale::smallModeTripsMoveNothing_data()
{
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<QByteArray>("saved"); // top and left
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<QRect>("tile");
    QTest::addColumn<QPoint>("shrinkClick");
    QTest::addColumn<QPoint>("tileClick");
    // 701 and the tile's 19 are halves of screen pixels, which the window
    // manager must take as Qt rounds them, without an increment of its own.
    QTest::newRow("1.5: the window manager keeps the sizes Qt rounds")
        << QByteArray("1.5") << QByteArray("401\n701\n") << QRect(1052, 602, 153, 171) << QRect(1176, 752, 29, 21)
        << QPoint(143, 165) << QPoint(10, 8);
    // The tile's 14 is 10.5 screen pixels, rounded to 11, which reads back as
    // 15: what code set must still read back.
    QTest::newRow("0.75: a rounding that reads back otherwise still reads back as set")
        << QByteArray("0.75") << QByteArray("801\n1201\n") << QRect(901, 601, 77, 86) << QRect(963, 676, 14, 11)
        << QPoint(71, 82) << QPoint(5, 4);
}

void TestScale::smallModeTripsMoveNothing()
{
    QFETCH(QByteArray, scale);
    QFETCH(QByteArray, saved);
    QFETCH(QRect, normal);
    QFETCH(QRect, tile);
    QFETCH(QPoint, shrinkClick);
    QFETCH(QPoint, tileClick);

    qputenv("QT_SCALE_FACTOR", scale);
    const auto noScale = qScopeGuard([] { qunsetenv("QT_SCALE_FACTOR"); });
    QTemporaryDir config;
    writeSettings(config, saved + "0\n0\n0\nFalse\n100\nFalse\n0\n");
    Tovy tovy(server_->display(), config.path());
    const QString id = tovy.window();
    QVERIFY(!id.isEmpty());
    TRY_COMPARE(geometry(tovy, id), normal);

    for (int trip = 1; trip <= 10; ++trip) {
        tovy.click(id, shrinkClick.x(), shrinkClick.y());
        TRY_COMPARE(geometry(tovy, id), tile);
        tovy.click(id, tileClick.x(), tileClick.y());
        TRY_COMPARE(geometry(tovy, id), normal);
    }

    tovy.process().terminate();
    QVERIFY(tovy.process().waitForFinished(kWaitMs));
    QCOMPARE(tovy.process().exitCode(), 0);
    QCOMPARE(savedLines(config).mid(0, 2), saved.split('\n').mid(0, 2));
}

QTEST_GUILESS_MAIN(TestScale)
#include "tst_e2e_scale.moc"
