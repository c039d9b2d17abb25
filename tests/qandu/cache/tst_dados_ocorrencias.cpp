// Occurrences of the cache: insert, view marks, removals by mode, video state,
// the viewed test and the occurrence readers.

#include <QtTest>

#include <QRandomGenerator>
#include <QSqlDriver>
#include <QTimeZone>

#include <sqlite3.h>

#include <functional>

#include "cache/dados.h"
#include "cache_apoio.h"
#include "state/cliconf.h"

namespace {

dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, const QString& tipo, uint32_t alerta,
                           const QString& data = "2024-05-06 10:00:00", const QString& visualizado = QString(),
                           const QString& login = QString(), const QString& video = QString(), uint32_t status = 0)
{
    return dadosOcorrencia(id, veioid, tipo, "evento " + tipo, "acao " + tipo, data, login, visualizado, alerta,
                           "macro", video, status);
}

QList<qulonglong> idsGuardados(const QSqlDatabase& db)
{
    QList<qulonglong> r;
    QSqlQuery q(db);
    q.exec("select ocooid from ocorrencia order by ocooid");
    while (q.next())
        r << q.value(0).toULongLong();
    return r;
}

QList<qulonglong> idsVisualizados(const QSqlDatabase& db, const QString& login)
{
    QList<qulonglong> r;
    QSqlQuery q(db);
    q.prepare("select ocooid from ocorrencia where ocologinvisualizador = ? order by ocooid");
    q.addBindValue(login);
    q.exec();
    while (q.next())
        r << q.value(0).toULongLong();
    return r;
}

void compararOcorrencias(const dadosOcorrencia& a, const dadosOcorrencia& b)
{
    QCOMPARE(a.ocooid, b.ocooid);
    QCOMPARE(a.ocoveioid, b.ocoveioid);
    QCOMPARE(a.ocoeventoconf, b.ocoeventoconf);
    QCOMPARE(a.ocoevento, b.ocoevento);
    QCOMPARE(a.ocoacao, b.ocoacao);
    QCOMPARE(a.ocodt_ocorrencia, b.ocodt_ocorrencia);
    QCOMPARE(a.ocologinvisualizador, b.ocologinvisualizador);
    QCOMPARE(a.ocodt_visualizado, b.ocodt_visualizado);
    QCOMPARE(a.ocoeveoid, b.ocoeveoid);
    QCOMPARE(a.ocotextomacro, b.ocotextomacro);
    QCOMPARE(a.ocovideoid, b.ocovideoid);
    QCOMPARE(a.ocovideostatus, b.ocovideostatus);
}

using Ids = QList<qulonglong>;

} // namespace

class tst_dados_ocorrencias : public QObject
{
    Q_OBJECT

private slots:
    void insercaoSubstituiTudo();
    void textosHostis();
    void ocorrenciaAusente();
    void removerPorAlerta_data();
    void removerPorAlerta();
    void removerPorTipo_data();
    void removerPorTipo();
    void marcarVisualizada_data();
    void marcarVisualizada();
    void marcarDuasVezesMantemOPrimeiro();
    void comandoExpiradoEVeiculo();
    void video();
    void visualizada_data();
    void visualizada();
    void ocorrenciasDoVeiculo();
    void ocorrenciasFusoDoOperador();
    void resumo();
    void naoVisualizadas();
    void resumoFiltro();
    void ultimoVideo_data();
    void ultimoVideo();
    void ultimoVideoAposEscritas();
    void leiturasDeUmVeiculo();
    void falhas_data();
    void falhas();
};

void tst_dados_ocorrencias::insercaoSubstituiTudo()
{
    apoio::cache bd;
    const uint64_t grande = 9000000000000000001ull;
    bd->insOcorrencia(ocorrencia(grande, 4000000000u, "A", 12, "2024-01-01 00:00:00", "2024-01-01 01:00:00", "op",
                                 "vid", 3));
    const dadosOcorrencia segunda = ocorrencia(grande, 2, "B", 13, "2024-01-02 00:00:00");
    bd->insOcorrencia(segunda);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::contar(bd.db(), "ocorrencia"), 1);
    compararOcorrencias(bd->getOcorrencia(grande), segunda);

    bd->limparOcorrencias();
    bd->limparOcorrencias();
    QCOMPARE(apoio::contar(bd.db(), "ocorrencia"), 0);
    QCOMPARE(bd->getErro(), QString());
}

// Texts with quotes, semicolons and SQL words are stored, compared and read back unchanged.
void tst_dados_ocorrencias::textosHostis()
{
    apoio::cache bd;
    const QString h = apoio::textoHostil();
    bd->insOcorrencia(ocorrencia(1, 1, "outro", 12));
    const dadosOcorrencia o(5, 1, h, h + "1", h + "2", h + "3", h + "4", QString(), 12, h + "5", h + "6", 1);
    bd->insOcorrencia(o);
    compararOcorrencias(bd->getOcorrencia(5), o);
    QCOMPARE(bd->isOcorrenciaVisualizada(h), false);
    QCOMPARE(bd->getOcorrenciasResumoFiltro(h), QList<uint32_t>{1});

    bd->atuOcorrencia(5, h, h + "login", h + "data", 'V');
    const dadosOcorrencia lida = bd->getOcorrencia(5);
    QCOMPARE(lida.ocologinvisualizador, h + "login");
    QCOMPARE(lida.ocodt_visualizado, h + "data");
    QCOMPARE(bd->getOcorrencia(1).ocologinvisualizador, QString());

    bd->atuOcorrenciaVideo(5, h, 7);
    QCOMPARE(bd->getOcorrencia(5).ocovideoid, h);
    bd->remOcorrencia(5, h, 'O');
    QCOMPARE(idsGuardados(bd.db()), Ids{1});
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 0);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::ocorrenciaAusente()
{
    apoio::cache bd;
    const dadosOcorrencia o = bd->getOcorrencia(3);
    compararOcorrencias(o, dadosOcorrencia());
    QCOMPARE(o.ocoveioid, 0u);
    QVERIFY(bd->getOcorrencias(1).isEmpty());
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::removerPorAlerta_data()
{
    QTest::addColumn<qulonglong>("id");
    QTest::addColumn<qulonglong>("alerta");
    QTest::addColumn<char>("modo");
    QTest::addColumn<Ids>("restam");

    // Stored: 5, 7, 9 (vehicle 1, alert 12); 6 (vehicle 2, alert 12); 8 (vehicle 1, alert 13).
    QTest::newRow("C remove as mais antigas") << 7ull << 12ull << 'C' << Ids{6, 8, 9};
    QTest::newRow("O remove so a dada") << 7ull << 12ull << 'O' << Ids{5, 6, 8, 9};
    QTest::newRow("outro alerta") << 7ull << 13ull << 'C' << Ids{5, 6, 7, 8, 9};
    QTest::newRow("id nao guardado") << 99ull << 12ull << 'C' << Ids{5, 6, 7, 8, 9};
    QTest::newRow("outro veiculo") << 6ull << 12ull << 'C' << Ids{5, 7, 8, 9};
    QTest::newRow("V remove so a dada") << 9ull << 12ull << 'V' << Ids{5, 6, 7, 8};
    QTest::newRow("C pela mais nova") << 9ull << 12ull << 'C' << Ids{6, 8};
}

void tst_dados_ocorrencias::removerPorAlerta()
{
    QFETCH(qulonglong, id);
    QFETCH(qulonglong, alerta);
    QFETCH(char, modo);
    QFETCH(Ids, restam);
    apoio::cache bd;
    for (uint64_t i : {5, 7, 9})
        bd->insOcorrencia(ocorrencia(i, 1, "A", 12));
    bd->insOcorrencia(ocorrencia(6, 2, "A", 12));
    bd->insOcorrencia(ocorrencia(8, 1, "A", 13));
    bd->remOcorrencia(uint64_t(id), uint64_t(alerta), modo);
    QCOMPARE(idsGuardados(bd.db()), restam);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::removerPorTipo_data()
{
    QTest::addColumn<qulonglong>("id");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<char>("modo");
    QTest::addColumn<Ids>("restam");

    // Stored: 5, 7, 9 (vehicle 1, type A); 6 (vehicle 2, A); 8 (vehicle 1, type a).
    QTest::newRow("C") << 7ull << "A" << 'C' << Ids{6, 8, 9};
    QTest::newRow("O") << 7ull << "A" << 'O' << Ids{5, 6, 8, 9};
    QTest::newRow("tipo difere em caixa") << 9ull << "a" << 'C' << Ids{5, 6, 7, 9};
    QTest::newRow("id nao guardado") << 99ull << "A" << 'C' << Ids{5, 6, 7, 8, 9};
    QTest::newRow("outro veiculo") << 6ull << "A" << 'C' << Ids{5, 7, 8, 9};
    QTest::newRow("tipo injetado") << 9ull << "A' OR '1'='1" << 'C' << Ids{5, 6, 7, 8, 9};
}

void tst_dados_ocorrencias::removerPorTipo()
{
    QFETCH(qulonglong, id);
    QFETCH(QString, tipo);
    QFETCH(char, modo);
    QFETCH(Ids, restam);
    apoio::cache bd;
    for (uint64_t i : {5, 7, 9})
        bd->insOcorrencia(ocorrencia(i, 1, "A", 12));
    bd->insOcorrencia(ocorrencia(6, 2, "A", 12));
    bd->insOcorrencia(ocorrencia(8, 1, "a", 12));
    bd->remOcorrencia(uint64_t(id), tipo, modo);
    QCOMPARE(idsGuardados(bd.db()), restam);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::marcarVisualizada_data()
{
    QTest::addColumn<qulonglong>("id");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<char>("modo");
    QTest::addColumn<Ids>("marcadas");

    // Stored, not viewed: 5, 7, 9 (vehicle 1, type A); 6 (vehicle 2, A); 8 (vehicle 1, B).
    // 4 (vehicle 1, A) was viewed before by another login.
    QTest::newRow("V marca as mais antigas") << 7ull << "A" << 'V' << Ids{5, 7};
    QTest::newRow("I marca so a dada") << 7ull << "A" << 'I' << Ids{7};
    QTest::newRow("C marca so a dada") << 7ull << "A" << 'C' << Ids{7};
    QTest::newRow("tipo de outra") << 7ull << "B" << 'I' << Ids{};
    QTest::newRow("V com tipo B ate 9") << 9ull << "B" << 'V' << Ids{8};
    QTest::newRow("id nao guardado") << 99ull << "A" << 'V' << Ids{};
    QTest::newRow("outro veiculo") << 6ull << "A" << 'V' << Ids{6};
    QTest::newRow("tipo injetado") << 9ull << "A' OR '1'='1" << 'V' << Ids{};
}

void tst_dados_ocorrencias::marcarVisualizada()
{
    QFETCH(qulonglong, id);
    QFETCH(QString, tipo);
    QFETCH(char, modo);
    QFETCH(Ids, marcadas);
    apoio::cache bd;
    for (uint64_t i : {5, 7, 9})
        bd->insOcorrencia(ocorrencia(i, 1, "A", 12));
    bd->insOcorrencia(ocorrencia(6, 2, "A", 12));
    bd->insOcorrencia(ocorrencia(8, 1, "B", 12));
    bd->insOcorrencia(ocorrencia(4, 1, "A", 12, "2024-01-01 00:00:00", "2024-01-01 02:00:00", "antigo"));

    bd->atuOcorrencia(uint64_t(id), tipo, "op1", "2024-05-06 11:00:00", modo);
    QCOMPARE(idsVisualizados(bd.db(), "op1"), marcadas);
    for (qulonglong m : marcadas)
        QCOMPARE(bd->getOcorrencia(m).ocodt_visualizado, QString("2024-05-06 11:00:00"));
    const dadosOcorrencia antiga = bd->getOcorrencia(4);
    QCOMPARE(antiga.ocologinvisualizador, QString("antigo"));
    QCOMPARE(antiga.ocodt_visualizado, QString("2024-01-01 02:00:00"));
    QCOMPARE(apoio::contar(bd.db(), "ocorrencia"), 6);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::marcarDuasVezesMantemOPrimeiro()
{
    apoio::cache bd;
    bd->insOcorrencia(ocorrencia(7, 1, "A", 12));
    bd->atuOcorrencia(7, "A", "op1", "2024-05-06 11:00:00", 'V');
    bd->atuOcorrencia(7, "A", "op2", "2024-05-06 12:00:00", 'V');
    QCOMPARE(bd->getOcorrencia(7).ocologinvisualizador, QString("op1"));
    QCOMPARE(bd->getOcorrencia(7).ocodt_visualizado, QString("2024-05-06 11:00:00"));
    // An empty viewed date counts as not viewed, like NULL.
    QVERIFY(apoio::executar(bd.db(), "update ocorrencia set ocodt_visualizado = ''"));
    bd->atuOcorrencia(7, "A", "op3", "2024-05-06 13:00:00", 'V');
    QCOMPARE(bd->getOcorrencia(7).ocologinvisualizador, QString("op3"));
}

void tst_dados_ocorrencias::comandoExpiradoEVeiculo()
{
    apoio::cache bd;
    for (uint64_t i : {5, 7, 9})
        bd->insOcorrencia(ocorrencia(i, 1, "A", 4));
    bd->insOcorrencia(ocorrencia(6, 2, "A", 4));
    bd->insOcorrencia(ocorrencia(8, 1, "A", 13));
    bd->remOcorrenciasComandoExpirado(bd->getOcorrencia(7));
    QCOMPARE(idsGuardados(bd.db()), (Ids{6, 8}));
    bd->remOcorrenciasComandoExpirado(bd->getOcorrencia(1234));
    QCOMPARE(idsGuardados(bd.db()), (Ids{6, 8}));
    bd->remOcorrenciaVeiculo(1);
    QCOMPARE(idsGuardados(bd.db()), Ids{6});
    bd->remOcorrenciaVeiculo(77);
    QCOMPARE(idsGuardados(bd.db()), Ids{6});
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::video()
{
    apoio::cache bd;
    bd->insOcorrencia(ocorrencia(1, 1, "A", 12));
    bd->insOcorrencia(ocorrencia(2, 1, "A", 12));
    bd->atuOcorrenciaVideo(1, "v'ideo", 4000000000u);
    const dadosOcorrencia o = bd->getOcorrencia(1);
    QCOMPARE(o.ocovideoid, QString("v'ideo"));
    QCOMPARE(o.ocovideostatus, 4000000000u);
    QCOMPARE(bd->getOcorrencia(2).ocovideoid, QString());
    bd->atuOcorrenciaVideo(99, "x", 1);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::visualizada_data()
{
    QTest::addColumn<QStringList>("datas");
    QTest::addColumn<bool>("resultado");
    QTest::newRow("nenhuma ocorrencia") << QStringList{} << true;
    QTest::newRow("todas vistas") << QStringList{"2024-01-01 00:00:00", "2024-01-02 00:00:00"} << true;
    QTest::newRow("uma NULL") << QStringList{"2024-01-01 00:00:00", QString()} << false;
    QTest::newRow("uma vazia") << QStringList{QString(""), "2024-01-01 00:00:00"} << false;
}

void tst_dados_ocorrencias::visualizada()
{
    QFETCH(QStringList, datas);
    QFETCH(bool, resultado);
    apoio::cache bd;
    bd->insOcorrencia(ocorrencia(100, 1, "a", 1));
    bd->insOcorrencia(ocorrencia(101, 1, "B", 1));
    for (int i = 0; i < datas.size(); ++i) {
        bd->insOcorrencia(ocorrencia(i + 1, 1, "A", 1));
        QVERIFY(apoio::executar(bd.db(), "update ocorrencia set ocodt_visualizado = ? where ocooid = ?",
                                {datas.at(i).isNull() ? QVariant(QVariant::String) : QVariant(datas.at(i)), i + 1}));
    }
    QCOMPARE(bd->isOcorrenciaVisualizada("A"), resultado);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::ocorrenciasDoVeiculo()
{
    apoio::cache bd;
    bd->insOcorrencia(ocorrencia(3, 1, "B", 1));
    bd->insOcorrencia(ocorrencia(5, 1, "A", 1));
    bd->insOcorrencia(ocorrencia(8, 1, "B", 1, "2024-05-06 10:00:00", "2024-05-06 10:30:00", "op"));
    bd->insOcorrencia(ocorrencia(4, 1, "a", 1));
    bd->insOcorrencia(ocorrencia(6, 2, "A", 1));
    const QList<dadosOcorrencia> lista = bd->getOcorrencias(1);
    QStringList ordem;
    for (const dadosOcorrencia& o : lista)
        ordem << QString("%1 %2").arg(o.ocoeventoconf).arg(o.ocooid);
    QCOMPARE(ordem, (QStringList{"A 5", "B 8", "B 3", "a 4"}));
    // Without an owner the dates come as stored.
    QCOMPARE(lista.at(1).ocodt_ocorrencia, QString("2024-05-06 10:00:00"));
    QCOMPARE(lista.at(1).ocodt_visualizado, QString("2024-05-06 10:30:00"));
    QCOMPARE(lista.at(1).ocologinvisualizador, QString("op"));
    QCOMPARE(bd->getErro(), QString());
}

// Dates are stored in the service's zone and read in the operator's.
void tst_dados_ocorrencias::ocorrenciasFusoDoOperador()
{
    cliConf conf;
    conf.setTimeZone(QTimeZone("UTC"));
    QCOMPARE(conf.iniciarBd(), QString());
    dados* bd = conf.getBd();
    bd->insOcorrencia(ocorrencia(1, 1, "A", 1, "2024-05-06 22:30:00", "2024-05-06 23:00:00", "op"));
    bd->insOcorrencia(ocorrencia(2, 1, "A", 1, "2024-05-06 10:00:00"));
    const QList<dadosOcorrencia> lista = bd->getOcorrencias(1);
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista.at(0).ocooid, uint64_t(2));
    QCOMPARE(lista.at(0).ocodt_ocorrencia, QString("2024-05-06 13:00:00"));
    QCOMPARE(lista.at(0).ocodt_visualizado, QString());
    QCOMPARE(lista.at(1).ocodt_ocorrencia, QString("2024-05-07 01:30:00"));
    QCOMPARE(lista.at(1).ocodt_visualizado, QString("2024-05-07 02:00:00"));
    // The stored text is unchanged.
    QCOMPARE(bd->getOcorrencia(1).ocodt_ocorrencia, QString("2024-05-06 22:30:00"));
}

void tst_dados_ocorrencias::resumo()
{
    apoio::cache bd;
    QVERIFY(bd->getOcorrenciasResumo().isEmpty());
    bd->insOcorrencia(ocorrencia(1, 1, "A", 7));
    bd->insOcorrencia(ocorrencia(2, 2, "A", 7, "2024-01-01 00:00:00", "2024-01-01 01:00:00", "op"));
    bd->insOcorrencia(ocorrencia(3, 3, "A", 7, "2024-01-01 00:00:00", "", "op"));
    bd->insOcorrencia(ocorrencia(4, 1, "A", 9));
    QCOMPARE(bd->getOcorrenciasResumo(), (QList<QStringList>{{"A", "3", "7", "2"}, {"A", "1", "9", "1"}}));
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::naoVisualizadas()
{
    apoio::cache bd;
    bd->insOcorrencia(ocorrencia(4, 1, "A", 7));
    bd->insOcorrencia(ocorrencia(6, 1, "A", 7));
    bd->insOcorrencia(ocorrencia(8, 1, "A", 7, "2024-01-01 00:00:00", "2024-01-01 01:00:00", "op"));
    bd->insOcorrencia(ocorrencia(5, 1, "A", 9));
    bd->insOcorrencia(ocorrencia(10, 2, "A", 7));
    bd->insOcorrencia(ocorrencia(11, 3, "B", 7, "2024-01-01 00:00:00", "2024-01-01 01:00:00", "op"));
    QList<QStringList> linhas = bd->getOcorrenciasNaoVisualizadas(1);
    std::sort(linhas.begin(), linhas.end());
    QCOMPARE(linhas, (QList<QStringList>{{"5", "9", "A"}, {"6", "7", "A"}}));
    QVERIFY(bd->getOcorrenciasNaoVisualizadas(3).isEmpty());
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::resumoFiltro()
{
    apoio::cache bd;
    bd->insOcorrencia(ocorrencia(1, 30, "A", 7));
    bd->insOcorrencia(ocorrencia(2, 4, "A", 7));
    bd->insOcorrencia(ocorrencia(3, 30, "A", 9));
    bd->insOcorrencia(ocorrencia(4, 5, "a", 7));
    QCOMPARE(bd->getOcorrenciasResumoFiltro("A"), (QList<uint32_t>{4, 30}));
    QCOMPARE(bd->getOcorrenciasResumoFiltro("Z"), QList<uint32_t>{});
    QCOMPARE(bd->getOcorrenciasResumoFiltro("A' OR '1'='1"), QList<uint32_t>{});
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::ultimoVideo_data()
{
    QTest::addColumn<QStringList>("videos");
    QTest::addColumn<QStringList>("datas");
    QTest::addColumn<QString>("video");
    QTest::addColumn<int>("status");

    const QString nulo;
    QTest::newRow("sem ocorrencia") << QStringList{} << QStringList{} << "" << 0;
    QTest::newRow("so NULL, vazio e 0") << QStringList{nulo, "", "0"}
                                         << QStringList{"2024-01-01 00:00:00", "2024-01-02 00:00:00", "2024-01-03 00:00:00"}
                                         << "" << 0;
    QTest::newRow("data mais recente vence o id") << QStringList{"v1", "v2", "0"}
                                                  << QStringList{"2024-01-05 00:00:00", "2024-01-02 00:00:00",
                                                                 "2024-01-09 00:00:00"}
                                                  << "v1" << 11;
    QTest::newRow("ultimo id mais recente") << QStringList{"v1", "v2"}
                                            << QStringList{"2024-01-01 00:00:00", "2024-01-02 00:00:00"} << "v2" << 12;
    QTest::newRow("data nula depois") << QStringList{"v1", "v2"} << QStringList{nulo, "2024-01-01 00:00:00"} << "v2"
                                      << 12;
    QTest::newRow("data nula antes") << QStringList{"v1", "v2"} << QStringList{"2024-01-01 00:00:00", nulo} << "v1"
                                     << 11;
}

void tst_dados_ocorrencias::ultimoVideo()
{
    QFETCH(QStringList, videos);
    QFETCH(QStringList, datas);
    QFETCH(QString, video);
    QFETCH(int, status);
    apoio::cache bd;
    bd->insOcorrencia(ocorrencia(100, 2, "A", 1, "2030-01-01 00:00:00", "", "", "outro", 99));
    for (int i = 0; i < videos.size(); ++i)
        bd->insOcorrencia(ocorrencia(i + 1, 1, "A", 1, datas.at(i), "", "", videos.at(i), uint32_t(10 + i + 1)));
    const QPair<QString, int32_t> par = bd->getUltimoVideoEventoRiscoInfo(1);
    QCOMPARE(par.first, video);
    QCOMPARE(par.second, status);
    QCOMPARE(bd->getUltimoVideoEventoRisco(1), video);
    // The read of every vehicle at once agrees, and keeps the other vehicle apart.
    const QHash<uint32_t, QPair<QString, int32_t>> todos = bd->getUltimosVideosEventoRisco();
    QCOMPARE(todos.value(1, qMakePair(QString(), int32_t(0))), par);
    QCOMPARE(todos.contains(1), !video.isEmpty());
    QCOMPARE(todos.value(2), qMakePair(QStringLiteral("outro"), int32_t(99)));
    QCOMPARE(todos.size(), video.isEmpty() ? 1 : 2);
    QCOMPARE(bd->getErro(), QString());
}

// A stream of writes (single and bulk inserts with and without a video, video changes,
// removals): each vehicle's latest video read alone agrees with the read of every vehicle
// at once, which passes over the whole table.
void tst_dados_ocorrencias::ultimoVideoAposEscritas()
{
    apoio::cache bd;
    QRandomGenerator rnd(2024);
    QList<uint64_t> ids;
    uint64_t proximo = 1;
    int segundos = 0;
    const auto nova = [&](uint32_t veioid) {
        const bool comVideo = rnd.bounded(3) == 0;
        const QString video = comVideo ? QStringLiteral("vid%1").arg(proximo) : (rnd.bounded(2) ? QString("0") : QString());
        const QString data = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(++segundos).toString("yyyy-MM-dd HH:mm:ss");
        ids.append(proximo);
        return ocorrencia(proximo++, veioid, "A", rnd.bounded(6), data, "", "", video, rnd.bounded(6));
    };
    for (int passo = 0; passo < 300; ++passo) {
        const uint32_t veioid = 1 + rnd.bounded(6);
        switch (rnd.bounded(6)) {
        case 0:
        case 1:
            bd->insOcorrencia(nova(veioid));
            break;
        case 2: {
            QList<dadosOcorrencia> lista;
            for (int k = 0; k < 4; ++k)
                lista.append(nova(1 + rnd.bounded(6)));
            bd->insOcorrenciasCargaInicial(lista);
            break;
        }
        case 3:
            if (!ids.isEmpty()) {
                const uint64_t id = ids.at(int(rnd.bounded(ids.size())));
                bd->atuOcorrenciaVideo(id, rnd.bounded(2) ? QStringLiteral("novo%1").arg(passo) : QString(), 4);
            }
            break;
        case 4:
            if (rnd.bounded(4) == 0)
                bd->remOcorrenciaVeiculo(veioid);
            break;
        default:
            if (rnd.bounded(20) == 0)
                bd->limparOcorrencias();
            break;
        }
        const QHash<uint32_t, QPair<QString, int32_t>> todos = bd->getUltimosVideosEventoRisco();
        for (uint32_t v = 1; v <= 6; ++v)
            QVERIFY2(bd->getUltimoVideoEventoRiscoInfo(int32_t(v)) == todos.value(v, qMakePair(QString(), int32_t(0))),
                     qPrintable(QStringLiteral("step %1 vehicle %2").arg(passo).arg(v)));
    }
    QCOMPARE(bd->getErro(), QString());
}

namespace {

int contarPassos(void* contador)
{
    ++*static_cast<int*>(contador);
    return 0;
}

} // namespace

// The readers of one vehicle that every live event runs visit that vehicle's rows through
// the indexes: the statements run as many steps with 20 rows in the tables as with 6,000.
void tst_dados_ocorrencias::leiturasDeUmVeiculo()
{
    apoio::cache bd;
    const QVariant handle = bd.db().driver()->handle();
    QVERIFY(qstrcmp(handle.typeName(), "sqlite3*") == 0);
    sqlite3* h = *static_cast<sqlite3* const*>(handle.constData());
    bd->insAtuador(dadosAtuador(1, "Sirene", 1, 1));
    bd->insOcorrencia(ocorrencia(1, 7, "1 E 1", 1, "2024-05-06 10:00:00"));
    bd->insOcorrencia(ocorrencia(2, 7, "7", 2, "2024-05-06 11:00:00", "", "", "v7", 4));
    bd->insOcorrencia(ocorrencia(3, 7, "1 E 0", 3, "2024-05-06 12:00:00"));
    uint64_t id = 10;
    uint16_t atuador = 10;
    const auto outros = [&](int n) {
        QList<dadosOcorrencia> lista;
        for (int k = 0; k < n; ++k) {
            const uint32_t veioid = 100 + uint32_t(k % 500);
            lista.append(ocorrencia(id++, veioid, "1 E 1", uint32_t(k % 6), "2024-05-07 10:00:00", "", "",
                                    k % 3 ? QString() : QStringLiteral("x"), 1));
        }
        bd->insOcorrenciasCargaInicial(lista);
        for (int k = 0; k < n / 100; ++k)
            bd->insAtuador(dadosAtuador(atuador++, "Outro", 1, 1));
    };
    const auto passos = [&] {
        QList<int> r;
        int contador = 0;
        const QList<std::function<void()>> leituras = {
            [&] { QCOMPARE(bd->getUltimaMacro(7).ocooid, uint64_t(3)); },
            [&] { QCOMPARE(bd->getUltimoVideoEventoRiscoInfo(7).first, QStringLiteral("v7")); },
            [&] { QCOMPARE(bd->contarOcorrencias(7), 3); },
            [&] { QCOMPARE(bd->getAtuador(1).atudescricao, QStringLiteral("Sirene")); },
        };
        for (const auto& ler : leituras) {
            // Prepared on the first run; the second one is counted.
            ler();
            contador = 0;
            sqlite3_progress_handler(h, 1, contarPassos, &contador);
            ler();
            sqlite3_progress_handler(h, 0, nullptr, nullptr);
            r.append(contador);
        }
        return r;
    };
    outros(20);
    bd->criarIndices();
    const QList<int> poucos = passos();
    outros(6000);
    const QList<int> muitos = passos();
    QCOMPARE(muitos, poucos);
    for (int n : poucos)
        QVERIFY(n > 0);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_ocorrencias::falhas_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("insOcorrencia") << 0 << "Erro ao inserir dados na tabela ocorrencia.\nDetalhes: ";
    QTest::newRow("limparOcorrencias") << 1 << "Erro ao limpar a tabela ocorrencia.\nDetalhes: ";
    QTest::newRow("atuOcorrencia") << 2 << QString::fromUtf8("Não foi possível atualizar a ocorrência.\nDetalhes: ");
    QTest::newRow("remOcorrencia alerta") << 3 << QString::fromUtf8("Não foi possível excluir a ocorrencia.\nDetalhes: ");
    QTest::newRow("remOcorrencia tipo") << 4 << QString::fromUtf8("Não foi possível excluir a ocorrencia.\nDetalhes: ");
    QTest::newRow("remOcorrenciasComandoExpirado")
        << 5 << QString::fromUtf8("Não foi possível excluir a ocorrencia.\nDetalhes: ");
    QTest::newRow("remOcorrenciaVeiculo")
        << 6 << QString::fromUtf8("Não foi possível excluir as ocorrencia do veículo.\nDetalhes: ");
    QTest::newRow("atuOcorrenciaVideo")
        << 7 << "Nao foi possivel atualizar o status de video da ocorrencia.\nDetalhes: ";
    QTest::newRow("isOcorrenciaVisualizada")
        << 8 << QString::fromUtf8("Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.\nDetalhes: ");
    QTest::newRow("getOcorrencia") << 9 << "Erro ao obter dados da tabela ocorrencia.\nDetalhes: ";
    QTest::newRow("getOcorrencias") << 10 << "Erro ao obter dados da tabela ocorrencia em getOcorrencias.\nDetalhes: ";
    QTest::newRow("getOcorrenciasResumo") << 11 << "Erro ao obter dados da tabela ocorrencia para resumo.\nDetalhes: ";
    QTest::newRow("getOcorrenciasNaoVisualizadas")
        << 12 << "Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.\nDetalhes: ";
    QTest::newRow("getOcorrenciasResumoFiltro")
        << 13 << "Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.\nDetalhes: ";
    QTest::newRow("getUltimoVideoEventoRiscoInfo") << 14 << "Erro ao obter ultimo video de ocorrencia.\nDetalhes: ";
}

void tst_dados_ocorrencias::falhas()
{
    QFETCH(int, operacao);
    QFETCH(QString, mensagem);
    apoio::cache bd;
    QVERIFY(apoio::executar(bd.db(), "DROP TABLE ocorrencia"));
    switch (operacao) {
    case 0: bd->insOcorrencia(ocorrencia(1, 1, "A", 1)); break;
    case 1: bd->limparOcorrencias(); break;
    case 2: bd->atuOcorrencia(1, "A", "op", "d", 'V'); break;
    case 3: bd->remOcorrencia(1, uint64_t(1), 'C'); break;
    case 4: bd->remOcorrencia(1, QString("A"), 'C'); break;
    case 5: bd->remOcorrenciasComandoExpirado(ocorrencia(1, 1, "A", 1)); break;
    case 6: bd->remOcorrenciaVeiculo(1); break;
    case 7: bd->atuOcorrenciaVideo(1, "v", 1); break;
    case 8: QCOMPARE(bd->isOcorrenciaVisualizada("A"), true); break;
    case 9: QCOMPARE(bd->getOcorrencia(1).ocooid, uint64_t(0)); break;
    case 10: QVERIFY(bd->getOcorrencias(1).isEmpty()); break;
    case 11: QVERIFY(bd->getOcorrenciasResumo().isEmpty()); break;
    case 12: QVERIFY(bd->getOcorrenciasNaoVisualizadas(1).isEmpty()); break;
    case 13: QVERIFY(bd->getOcorrenciasResumoFiltro("A").isEmpty()); break;
    case 14: QCOMPARE(bd->getUltimoVideoEventoRiscoInfo(1), qMakePair(QString(), int32_t(0))); break;
    }
    const QString erro = bd->getErro();
    // Operations that look the occurrence up first report the look-up too.
    QVERIFY2(erro.contains(mensagem), qPrintable(erro));
    QVERIFY2(erro.contains("no such table"), qPrintable(erro));
    if (operacao == 2 || operacao == 3 || operacao == 4)
        QVERIFY(erro.startsWith("Erro ao obter dados da tabela ocorrencia.\nDetalhes: "));
    else
        QVERIFY(erro.startsWith(mensagem));
}

QTEST_GUILESS_MAIN(tst_dados_ocorrencias)
#include "tst_dados_ocorrencias.moc"
