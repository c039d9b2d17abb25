// The occurrence summary of a whole main window logged in to the test service: built once
// for the login, after the login's end has made the cache's indexes, from the occurrences
// the login loaded; then it follows live new occurrences and their updates.
#include <QtTest>
#include <QAbstractItemModel>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "../mainwindow/resumo_apoio.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("resumo-94");

bool indicesFeitos(cliConf& conf)
{
    if (!conf.getBd())
        return false;
    QSqlQuery q(conf.getBd()->getDb());
    return q.exec(QStringLiteral("select count(*) from sqlite_master where type = 'index' "
                                 "and name = 'idx_ocorrencia_ocoveioid'"))
           && q.next() && q.value(0).toInt() == 1;
}

} // namespace

class tst_resumologin : public QObject
{
    Q_OBJECT

    QTemporaryDir pasta;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        QVERIFY(pasta.isValid());
        QVERIFY(QDir::setCurrent(pasta.path()));
    }

    void umaVezDepoisDosIndices()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(200);
        servico.setSemente(94);
        servico.setOcorrenciasPorVeiculo(3);
        ModalBoxes caixas;
        cliConf conf;
        QList<bool> comIndices;
        auto w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        // Whenever a list gains entries: were the indexes there?
        for (const char* doca : {"dockAlertas", "dockMensagens", "dockMacros"})
            connect(resumoapoio::lista(*w, doca)->model(), &QAbstractItemModel::rowsInserted, this,
                    [&] { comIndices << indicesFeitos(conf); });
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 240000);
        QTRY_VERIFY_WITH_TIMEOUT(servico.conexao(testservice::TipoConexao::Eventos) >= 0, 20000);

        QCOMPARE(w->getReconstrucoesResumo(), 1);
        QVERIFY(!comIndices.isEmpty());
        QVERIFY(!comIndices.contains(false));
        QString d;
        QTRY_VERIFY2_WITH_TIMEOUT((d = resumoapoio::diferenca(*w, conf)).isEmpty(), qPrintable(d), 5000);

        // Live: a burst of new occurrences, then updates drawn from the fleet (viewed, treated,
        // closed), each way the window catches up with the table.
        QVERIFY(servico.enviarRajadaOcorrencias(30) > 0);
        QVERIFY(servico.esperarRespostasEventos(30000));
        QTRY_VERIFY2_WITH_TIMEOUT((d = resumoapoio::diferenca(*w, conf)).isEmpty(), qPrintable(d), 10000);
        for (int i = 0; i < 40; ++i)
            QVERIFY(servico.enviarEventoFrota(testservice::TipoEventoVivo::AtualizacaoOcorrencia) >= 0);
        QVERIFY(servico.esperarRespostasEventos(30000));
        QTRY_VERIFY2_WITH_TIMEOUT((d = resumoapoio::diferenca(*w, conf)).isEmpty(), qPrintable(d), 10000);
        QVERIFY(indicesFeitos(conf));
    }
};

QTEST_MAIN(tst_resumologin)
#include "tst_resumologin.moc"
