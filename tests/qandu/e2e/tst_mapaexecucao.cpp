// The map of `make run`: the test service, its map-image stand-in and the settings set up
// as scripts/run-qandu sets them (read from the script itself); after the login the dock
// map and a new map window show the stand-in's picture, fetched over HTTP.
#include <QtTest>
#include <QAction>
#include <QFile>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

#include <memory>

#include "state/cliconf.h"
#include "mainwindow/frmmain.h"
#include "map/graphicsitens.h"
#include "map/smapa.h"
#include "mapa.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

// The script's variables, its settings block and the test service's argument list.
struct ScriptExecucao
{
    QHash<QString, QString> variaveis;
    QList<QPair<QString, QString>> chaves;  // "grupo/chave", value with $VARIABLES
    QStringList argumentosServico;          // program name first, values with $VARIABLES

    bool ler(const QString& caminho)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        const QRegularExpression atribuicao(QStringLiteral("^([A-Z_]+)=\"([^\"$]*)\"$"));
        bool noBloco = false;
        QString grupo;
        for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (linha.contains(QLatin1String("<<CONF"))) {
                noBloco = true;
                continue;
            }
            if (noBloco) {
                if (linha == QLatin1String("CONF"))
                    noBloco = false;
                else if (linha.startsWith(QLatin1Char('[')))
                    grupo = linha.mid(1, linha.size() - 2);
                else if (linha.contains(QLatin1Char('=')))
                    chaves.append({grupo + QLatin1Char('/') + linha.section(QLatin1Char('='), 0, 0),
                                   linha.section(QLatin1Char('='), 1)});
                continue;
            }
            const QRegularExpressionMatch m = atribuicao.match(linha);
            if (m.hasMatch())
                variaveis.insert(m.captured(1), m.captured(2));
            if (linha.startsWith(QLatin1String("\"$SERVICE\" "))) {
                for (QString p : linha.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    p.remove(QLatin1Char('"'));
                    if (p != QLatin1String("&"))
                        argumentosServico << p;
                }
            }
        }
        return !chaves.isEmpty() && !argumentosServico.isEmpty();
    }

    static QString substituir(QString texto, const QHash<QString, QString>& valores)
    {
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            texto.replace(QLatin1Char('$') + it.key(), it.value());
        return texto;
    }
};

QByteArray obter(const QUrl& url)
{
    QNetworkAccessManager rede;
    std::unique_ptr<QNetworkReply> resposta(rede.get(QNetworkRequest(url)));
    QSignalSpy fim(resposta.get(), &QNetworkReply::finished);
    if (!resposta->isFinished() && !fim.wait(10000))
        return QByteArray();
    return resposta->readAll();
}

} // namespace

class tst_mapaexecucao : public QObject
{
    Q_OBJECT

private slots:
    void mapaComImagem()
    {
        ScriptExecucao script;
        QVERIFY(script.ler(QStringLiteral(TEST_DATA_DIR "/../../../scripts/run-qandu")));
        const QString login = script.variaveis.value(QStringLiteral("LOGIN"));
        const QString senha = script.variaveis.value(QStringLiteral("PASSWORD"));
        QVERIFY(!login.isEmpty() && !senha.isEmpty());

        // Ports chosen here; the fleet without its live stream.
        QHash<QString, QString> antes{{QStringLiteral("PORT"), QStringLiteral("0")},
                                      {QStringLiteral("ROUTES_PORT"), QStringLiteral("0")},
                                      {QStringLiteral("MAP_PORT"), QStringLiteral("0")},
                                      {QStringLiteral("LOGIN"), login},
                                      {QStringLiteral("PASSWORD"), senha}};
        QStringList argumentos;
        for (const QString& a : qAsConst(script.argumentosServico))
            argumentos << ScriptExecucao::substituir(a, antes);
        testservice::OpcoesServico opcoes;
        QString erro;
        QVERIFY2(testservice::lerOpcoes(argumentos, &opcoes, &erro), qPrintable(erro));
        QCOMPARE(opcoes.portaMapa, 0);
        opcoes.eventosPorSegundo = 0;
        opcoes.popupsPorMinuto = 0;
        testservice::ServicoTeste servico;
        servico.setOpcoes(opcoes);
        QVERIFY(servico.iniciar());
        testservice::ServidorMapaHttp substituto(nullptr);
        QVERIFY(substituto.iniciar(quint16(opcoes.portaMapa)));

        const QHash<QString, QString> depois{{QStringLiteral("PORT"), QString::number(servico.porta())},
                                             {QStringLiteral("ROUTES_PORT"), QStringLiteral("1")},
                                             {QStringLiteral("MAP_PORT"), QString::number(substituto.porta())},
                                             {QStringLiteral("LOGIN"), login}};
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.clear();
            for (const auto& c : qAsConst(script.chaves))
                s.setValue(c.first, ScriptExecucao::substituir(c.second, depois));
        }

        ModalBoxes caixas;
        operadorlogin::preencher(caixas, senha);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QCOMPARE(conf.getTipoServidorMapa(), 1);

        // The dock map, then a new map window: each its picture from the stand-in.
        QList<sMapa*> mapas{w.getMapa()};
        QTRY_COMPARE_WITH_TIMEOUT(mapas.first()->getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."),
                                  20000);
        QAction* novaJanela = w.findChild<QAction*>(QStringLiteral("acaoNovaJanelaMapa"));
        QVERIFY(novaJanela && novaJanela->isEnabled());
        novaJanela->trigger();
        QCOMPARE(w.getJanelasMapa().size(), 1);
        mapas << qobject_cast<sMapa*>(w.getJanelasMapa().first()->centralWidget());
        QVERIFY(mapas.last());
        QTRY_COMPARE_WITH_TIMEOUT(mapas.last()->getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."),
                                  20000);
        for (sMapa* m : qAsConst(mapas))
            QVERIFY(!m->getCena()->backgroundBrush().texture().isNull());
        // No box besides the login dialog ("Erro ao abrir conexão temporária" among them).
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            QVERIFY2(c.classe == QLatin1String("frmLogin"), qPrintable(c.titulo + QLatin1String(": ") + c.texto));
        QCOMPARE(servico.quadros('C', 386).size(), 0);

        // Both asked the stand-in as the private map server, and it answers a PNG.
        const QStringList pedidos = substituto.pedidos();
        QVERIFY(pedidos.size() >= 2);
        for (const QString& alvo : pedidos) {
            QVERIFY2(alvo.startsWith(QLatin1String("/MapServer/xservmapa1?&CX=")), qPrintable(alvo));
            const QByteArray png = obter(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(substituto.porta()).arg(alvo)));
            QCOMPARE(png.left(8), QByteArray::fromHex("89504e470d0a1a0a"));
        }
    }
};

QTEST_MAIN(tst_mapaexecucao)
#include "tst_mapaexecucao.moc"
