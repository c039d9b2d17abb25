// Readers of single records and registers: alert rules, occurrences, reference points,
// Ymr and circular areas, id lists and the header rows of routes, areas and layouts.

#include <QtTest>

#include "dadosfixture.h"

class tst_dados_leitores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void eventoEOcorrencia();
    void textosLidos_data();
    void textosLidos();
    void ultimaMacro_data();
    void ultimaMacro();
    void pontoReferencia();
    void areasYmr();
    void areasCirculares();
    void listasDeIds();
    void cabecalhos_data();
    void cabecalhos();
    void registrosYmr();
    void erros_data();
    void erros();

private:
    dados& d() { return f->cache(); }
    void ocorrencia(qulonglong ocooid, uint veioid, int eveoid, const QString& data)
    {
        f->exec("insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
                "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, ocovideostatus) "
                "values (?, ?, 'conf', 'ev', 'ac', ?, 'ana', '', ?, 'macro', 'vid', 4294967295)",
                {qlonglong(ocooid), veioid, data, eveoid});
    }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_leitores::eventoEOcorrencia()
{
    f->exec("insert into evento values (9, 'cond', 'acao', 'ana', 300, 'America/Sao_Paulo')");
    const dadosEvento evento = d().getEvento(9);
    QCOMPARE(evento.eveoid, 9u);
    QCOMPARE(evento.eveevento, QString("cond"));
    QCOMPARE(evento.evetpequipamento, uint8_t(44));
    QCOMPARE(evento.evetimezone, QString("America/Sao_Paulo"));
    QCOMPARE(d().getEvento(10).eveoid, 0u);

    ocorrencia(Q_UINT64_C(5000000000), 7, 2, "2024-01-01 10:00:00");
    const dadosOcorrencia o = d().getOcorrencia(Q_UINT64_C(5000000000));
    QCOMPARE(o.ocooid, Q_UINT64_C(5000000000));
    QCOMPARE(o.ocoveioid, 7u);
    QCOMPARE(o.ocovideostatus, 4294967295u);
    QCOMPARE(d().getOcorrencia(705032704).ocooid, quint64(0));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::textosLidos_data()
{
    QTest::addColumn<QVariant>("gravado");
    QTest::addColumn<QString>("lido");
    QTest::addColumn<bool>("nulo");
    QTest::newRow("ascii") << QVariant(QStringLiteral("Cerca 1")) << QStringLiteral("Cerca 1") << false;
    QTest::newRow("acentos") << QVariant(QStringLiteral("Violação de área")) << QStringLiteral("Violação de área")
                             << false;
    QTest::newRow("fora do plano básico") << QVariant(QStringLiteral("a\U0001D538b\u20ACc"))
                                          << QStringLiteral("a\U0001D538b\u20ACc") << false;
    QTest::newRow("zero no meio") << QVariant(QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"))
                                  << QString(QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")) << false;
    QTest::newRow("vazio") << QVariant(QStringLiteral("")) << QString(QStringLiteral("")) << false;
    QTest::newRow("nulo") << QVariant(QVariant::String) << QString() << true;
}

// Texts come back from a prepared reader as they were stored: every plane, an embedded
// zero, the empty text apart from NULL.
void tst_dados_leitores::textosLidos()
{
    QFETCH(QVariant, gravado);
    QFETCH(QString, lido);
    QFETCH(bool, nulo);
    f->exec("insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
            "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, ocovideostatus) "
            "values (77, 3, ?, 'ev', 'ac', '2024-01-01 10:00:00', 'ana', '', 2, ?, 'vid', 0)",
            {gravado, gravado});
    const dadosOcorrencia o = d().getOcorrencia(77);
    QCOMPARE(o.ocooid, quint64(77));
    QCOMPARE(o.ocoeventoconf, lido);
    QCOMPARE(o.ocotextomacro, lido);
    QCOMPARE(o.ocoeventoconf.isNull(), nulo);
    QCOMPARE(o.ocotextomacro.isNull(), nulo);
    QCOMPARE(d().veioidOcorrencia(77), 3u);
    QCOMPARE(d().veioidOcorrencia(78), 0u);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::ultimaMacro_data()
{
    QTest::addColumn<uint>("veiculo");
    QTest::addColumn<qulonglong>("esperada");

    QTest::newRow("mais nova das alertas 1, 3 e 5") << 7u << qulonglong(5000000003ULL);
    QTest::newRow("só outras alertas") << 8u << qulonglong(0);
    QTest::newRow("sem ocorrências") << 9u << qulonglong(0);
}

void tst_dados_leitores::ultimaMacro()
{
    QFETCH(uint, veiculo);
    QFETCH(qulonglong, esperada);

    ocorrencia(5000000001ULL, 7, 1, "2024-01-01 10:00:00");
    ocorrencia(5000000002ULL, 7, 5, "2024-01-02 10:00:00");
    ocorrencia(5000000003ULL, 7, 3, "2024-01-03 10:00:00");
    ocorrencia(5000000004ULL, 7, 2, "2024-01-09 10:00:00");
    ocorrencia(5000000005ULL, 8, 0, "2024-01-09 10:00:00");
    ocorrencia(5000000006ULL, 8, 4, "2024-01-09 10:00:00");

    const dadosOcorrencia o = d().getUltimaMacro(veiculo);
    QCOMPARE(quint64(o.ocooid), quint64(esperada));
    if (esperada) {
        QCOMPARE(o.ocoveioid, veiculo);
        QCOMPARE(o.ocotextomacro, QString("macro"));
        QCOMPARE(o.ocodt_ocorrencia, QString("2024-01-03 10:00:00"));
    }
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::pontoReferencia()
{
    f->exec("insert into ponto_referencia values (4294967295, 12, 'Base', 'desc', -23.5, -46.6, -23.6, -46.7, "
            "'acao', 257, 'ana', -1)");
    const dadosPontoReferencia p = d().getPontoReferencia(4294967295u);
    QCOMPARE(p.poreoid, 4294967295u);
    QCOMPARE(p.poreid_embarcado, 12u);
    QCOMPARE(p.porenome, QString("Base"));
    QCOMPARE(p.porelatitude1, -23.5);
    QCOMPARE(p.porelongitude2, -46.7);
    QCOMPARE(p.poreacao, QString("acao"));
    QCOMPARE(p.poreembarcado, uint8_t(1));
    QCOMPARE(p.porelogin, QString("ana"));
    QCOMPARE(p.porejafoiembarcado, 4294967295u);

    const dadosPontoReferencia ausente = d().getPontoReferencia(1);
    QCOMPARE(ausente.poreoid, 0u);
    QCOMPARE(ausente.porenome, QString());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::areasYmr()
{
    f->exec("insert into area_ymr values (1, 'zona', 'd1', 1.5, 2.5, 3.5, 4.5, 'ana', '2024-01-01', 2, 7)");
    f->exec("insert into area_ymr values (2, 'Alfa', 'd2', 0, 0, 0, 0, 'bia', '', 0, 8)");
    f->exec("insert into area_ymr values (3, 'beta', 'd3', 0, 0, 0, 0, 'caio', '', 1, 9)");

    const QList<dadosAreaYmr> areas = d().getAreasYmr();
    QCOMPARE(areas.size(), 3);
    QCOMPARE(areas.at(0).areymrnome, QString("Alfa"));
    QCOMPARE(areas.at(1).areymrnome, QString("beta"));
    QCOMPARE(areas.at(2).areymrnome, QString("zona"));
    QCOMPARE(areas.at(2).areymrregra, uint8_t(1));
    QCOMPARE(areas.at(0).areymrregra, uint8_t(0));

    const dadosAreaYmr zona = d().getAreaYmr(1);
    QCOMPARE(zona.areymroid, 1u);
    QCOMPARE(zona.areymrdescricao, QString("d1"));
    QCOMPARE(zona.areymrlatitude1, 1.5);
    QCOMPARE(zona.areymrlongitude1, 2.5);
    QCOMPARE(zona.areymrlatitude2, 3.5);
    QCOMPARE(zona.areymrlongitude2, 4.5);
    QCOMPARE(zona.areymrlogin, QString("ana"));
    QCOMPARE(zona.areymrdt_alteracao, QString("2024-01-01"));
    QCOMPARE(zona.areymrregra, uint8_t(1));
    QCOMPARE(zona.areymrclasse, 7u);
    QCOMPARE(d().getAreaYmr(99).areymroid, 0u);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::areasCirculares()
{
    f->exec("insert into area_circular values (1, 'zona', 'd', -23.5, -46.6, 150.5, 'ana', '2024', 0, 3)");
    f->exec("insert into area_circular values (2, 'Alfa', 'd', 0, 0, 1, 'bia', '', 1, 4)");
    const QList<dadosAreaCircular> areas = d().getAreasCircular();
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas.at(0).nome, QString("Alfa"));
    QCOMPARE(areas.at(0).regra, 1u);
    QCOMPARE(areas.at(1).id_area, 1u);
    QCOMPARE(areas.at(1).raio, 150.5);
    QCOMPARE(areas.at(1).latitude, -23.5);
    QCOMPARE(areas.at(1).login, QString("ana"));
    QCOMPARE(areas.at(1).data_alteracao, QString("2024"));
    QCOMPARE(areas.at(1).regra, 0u);
    QCOMPARE(areas.at(1).classe, 3u);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::listasDeIds()
{
    f->exec("insert into evento_veiculo values (1, 4294967295)");
    f->exec("insert into evento_veiculo values (1, 5)");
    f->exec("insert into evento_veiculo values (2, 6)");
    QCOMPARE(d().getEvento_veiculo(1), QStringList({"4294967295", "5"}));
    QCOMPARE(d().getEvento_veiculo(3), QStringList());

    f->veiculo(10, 1, 0, 0);
    f->veiculo(11, 1, 0, 0);
    f->veiculo(12, 2, 0, 0);
    QCOMPARE(d().getVeiculosCliente(1), QStringList({"10", "11"}));
    QCOMPARE(d().getVeiculosCliente(3), QStringList());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::cabecalhos_data()
{
    QTest::addColumn<int>("leitor");
    QTest::addColumn<QStringList>("achado");
    QTest::addColumn<QStringList>("ausente");

    QTest::newRow("getRota") << 0 << QStringList({"1", "Rota", "500", "2", "3", "ana"})
                             << QStringList({"4294967295", "[excluído]", "0", "0", "0", "[login]"});
    QTest::newRow("getArea") << 1 << QStringList({"1", "Area", "4", "bia"})
                             << QStringList({"4294967295", "[excluído]", "0", "[login]"});
    QTest::newRow("getLayoutGrupoPonto") << 2 << QStringList({"1", "Grupo"}) << QStringList();
}

void tst_dados_leitores::cabecalhos()
{
    QFETCH(int, leitor);
    QFETCH(QStringList, achado);
    QFETCH(QStringList, ausente);

    f->exec("insert into rota values (1, 'Rota', 500, 2, 3, 'ana')");
    f->exec("insert into area (areoid, arenome, arequantpontos, arelogin) values (1, 'Area', 4, 'bia')");
    f->exec("insert into layout_grupo_ponto values (1, 'Grupo')");

    auto ler = [&](uint32_t id) {
        switch (leitor) {
        case 0: return d().getRota(id);
        case 1: return d().getArea(id);
        default: return d().getLayoutGrupoPonto(id);
        }
    };
    QCOMPARE(ler(1), achado);
    QCOMPARE(ler(4294967295u), ausente);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::registrosYmr()
{
    f->exec("insert into audioYmr values (3, 'tres')");
    f->exec("insert into audioYmr values (1, 'um')");
    f->exec("insert into pontosReferenciaEmbarcadosYmr values (20, 'vinte')");
    f->exec("insert into pontosReferenciaEmbarcadosYmr values (10, 'dez')");
    QCOMPARE(d().getAudioYmr(), QList<QStringList>({{"1", "um"}, {"3", "tres"}}));
    QCOMPARE(d().getPontosReferenciaEmbarcadosYmr(), QList<QStringList>({{"10", "dez"}, {"20", "vinte"}}));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_leitores::erros_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("leitor");
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("getUltimaMacro") << "ocorrencia" << 0 << "Erro ao obter dados da tabela ocorrencia.\nDetalhes: ";
    QTest::newRow("getPontoReferencia") << "ponto_referencia" << 1
                                        << "Erro ao obter dados da tabela ponto_referencia.\nDetalhes: ";
    QTest::newRow("getAreasYmr") << "area_ymr" << 2 << "Erro ao obter dados da tabela area_ymr.\nDetalhes: ";
    QTest::newRow("getAreaYmr") << "area_ymr" << 3 << "Erro ao obter dados da tabela area_ymr.\nDetalhes: ";
    QTest::newRow("getAreasCircular") << "area_circular" << 4
                                      << "Erro ao obter dados da tabela area_circular.\nDetalhes: ";
    QTest::newRow("getEvento_veiculo") << "evento_veiculo" << 5
                                       << "Erro ao obter dados da tabela evento_veiculo.\nDetalhes: ";
    QTest::newRow("getVeiculosCliente") << "veiculo" << 6 << "Erro ao obter dados da tabela veiculo.\nDetalhes: ";
    QTest::newRow("getRota") << "rota" << 7 << "Erro ao obter dados da tabela rota.\nDetalhes: ";
    QTest::newRow("getArea") << "area" << 8 << "Erro ao obter dados da tabela area.\nDetalhes: ";
    QTest::newRow("getLayoutGrupoPonto") << "layout_grupo_ponto" << 9
                                         << "Erro ao obter dados da tabela layout_grupo_ponto.\nDetalhes: ";
    QTest::newRow("getAudioYmr") << "audioYmr" << 10 << "Erro ao obter dados da tabela audioYmr.\nDetalhes: ";
    QTest::newRow("getPontosReferenciaEmbarcadosYmr")
        << "pontosReferenciaEmbarcadosYmr" << 11
        << "Erro ao obter dados da tabela pontosReferenciaEmbarcadosYmr.\nDetalhes: ";
}

void tst_dados_leitores::erros()
{
    QFETCH(QString, tabela);
    QFETCH(int, leitor);
    QFETCH(QString, mensagem);

    f->dropTable(tabela);
    switch (leitor) {
    case 0: QCOMPARE(d().getUltimaMacro(1).ocooid, quint64(0)); break;
    case 1: QCOMPARE(d().getPontoReferencia(1).poreoid, 0u); break;
    case 2: QVERIFY(d().getAreasYmr().isEmpty()); break;
    case 3: QCOMPARE(d().getAreaYmr(1).areymroid, 0u); break;
    case 4: QVERIFY(d().getAreasCircular().isEmpty()); break;
    case 5: QVERIFY(d().getEvento_veiculo(1).isEmpty()); break;
    case 6: QVERIFY(d().getVeiculosCliente(1).isEmpty()); break;
    // A failed read of a route or an area still gives its placeholder.
    case 7: QCOMPARE(d().getRota(2).at(1), QString("[excluído]")); break;
    case 8: QCOMPARE(d().getArea(2).at(1), QString("[excluído]")); break;
    case 9: QVERIFY(d().getLayoutGrupoPonto(1u).isEmpty()); break;
    case 10: QVERIFY(d().getAudioYmr().isEmpty()); break;
    case 11: QVERIFY(d().getPontosReferenciaEmbarcadosYmr().isEmpty()); break;
    }
    const QString erro = d().getErro();
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QVERIFY(erro.contains("no such table"));
}

QTEST_GUILESS_MAIN(tst_dados_leitores)
#include "tst_dados_leitores.moc"
