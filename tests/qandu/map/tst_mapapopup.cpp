// Windows asked for by a web map page: http pages open in a maximised application-modal
// "Google Maps" dialog; other schemes open nothing.
#include <QApplication>
#include <QDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

#include "map/frmpublicgooglemaps.h"
#include "sobxvfb.h"

namespace {

QList<QDialog*> popups()
{
    QList<QDialog*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w))
            if (d->isVisible() && d->windowTitle() == QLatin1String("Google Maps"))
                r << d;
    return r;
}

} // namespace

class tst_mapapopup : public QObject
{
    Q_OBJECT

    QTcpServer servidor;
    QWebEngineView* vista = nullptr;

    QString endereco(const QString& caminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(servidor.serverPort()).arg(caminho);
    }

    void executar(const QString& script)
    {
        bool feito = false;
        vista->page()->runJavaScript(script, [&](const QVariant&) { feito = true; });
        QTRY_VERIFY_WITH_TIMEOUT(feito, 20000);
    }

    void fecharTodos()
    {
        for (QDialog* d : popups())
            d->close();
        QTRY_VERIFY(popups().isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        connect(&servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
                             "<html><body>mapa</body></html>");
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        vista = new QWebEngineView;
        auto* pagina = new frmPublicGoogleMaps(vista);
        pagina->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
        vista->setPage(pagina);
        bool carregada = false;
        connect(pagina, &QWebEnginePage::loadFinished, this, [&](bool) { carregada = true; });
        pagina->setHtml(QStringLiteral("<html><body><a id='l' target='_blank' href='%1'>novo</a></body></html>")
                            .arg(endereco(QStringLiteral("link"))),
                        QUrl(endereco(QString())));
        vista->resize(400, 300);
        vista->show();
        QTRY_VERIFY_WITH_TIMEOUT(carregada, 30000);
    }

    void cleanupTestCase()
    {
        fecharTodos();
        delete vista;
    }

    void abre_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("window.open") << QStringLiteral("window.open('%1')").arg(endereco(QStringLiteral("janela")));
        QTest::newRow("link _blank") << QStringLiteral("document.getElementById('l').click()");
    }

    void abre()
    {
        QFETCH(QString, script);
        executar(script);
        QTRY_COMPARE_WITH_TIMEOUT(popups().size(), 1, 20000);
        QDialog* d = popups().first();
        QVERIFY(d->isMaximized());
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
        auto* v = d->findChild<QWebEngineView*>();
        QVERIFY(v);
        QTRY_VERIFY_WITH_TIMEOUT(v->url().toString().startsWith(endereco(QString())), 20000);
        fecharTodos();
    }

    void recusa_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("javascript:") << QStringLiteral("window.open('javascript:void(0)')");
        QTest::newRow("file:") << QStringLiteral("window.open('file:///etc/hostname')");
    }

    void recusa()
    {
        QFETCH(QString, script);
        executar(script);
        // A window request that opens no dialog: wait for a later one that does, then count.
        executar(QStringLiteral("window.open('%1')").arg(endereco(QStringLiteral("depois"))));
        QTRY_COMPARE_WITH_TIMEOUT(popups().size(), 1, 20000);
        auto* v = popups().first()->findChild<QWebEngineView*>();
        QTRY_VERIFY_WITH_TIMEOUT(v->url().path() == QLatin1String("/depois"), 20000);
        fecharTodos();
    }
};

int main(int argc, char** argv)
{
    if (!sobxvfb::garantir(argc, argv))
        return 1;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_mapapopup t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_mapapopup.moc"
