// The monitor table: rows and their cells, colours, occurrences, sounds, drivers, and the
// single-row filter and sort path against a full pass over the table.
#include <QtTest>
#include <QHeaderView>
#include <QScrollBar>
#include <QRandomGenerator>
#include <QSignalSpy>

#include "tempsettings.h"
#include "tst_tabelamonitor_apoio.h"

static TempSettings tempSettings;

namespace {

class Gravador : public TocadorSom
{
public:
    explicit Gravador(QStringList* t) : tocados(t) {}
    void tocar(const QString& arquivo) override { tocados->append(arquivo); }
    QStringList* tocados;
};

using T = tabelaMonitor;

// Gathers the regions a widget paints.
class Pinturas : public QObject
{
public:
    Pinturas(QWidget* w, QRegion* regiao) : regiao(regiao) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            *regiao += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion* regiao;
};

// A vehicle whose optional texts are present or empty at random.
dadosVeiculo veiculoVariado(uint32_t id, QRandomGenerator& rnd)
{
    const auto talvez = [&rnd](const QString& t) { return rnd.bounded(3) == 0 ? QString() : t; };
    return dadosVeiculo(id, 12, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')), talvez(QStringLiteral("Modelo X")),
                        talvez(QStringLiteral("Branco")), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(rnd.bounded(2)), talvez(QStringLiteral("Rota 1")),
                        talvez(QStringLiteral("n1")), talvez(QStringLiteral("Nota Santos")), talvez(QStringLiteral("d1")),
                        talvez(QStringLiteral("d2")), talvez(QStringLiteral("Frota A")), QStringLiteral("Grupo B"), 0,
                        0, 0, 0, 0, QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

// A role's value in a form that compares (icons by their key).
QVariant comparavel(const QVariant& v)
{
    if (v.userType() == QMetaType::QIcon)
        return qvariant_cast<QIcon>(v).cacheKey();
    return v;
}

} // namespace

class tst_tabelamonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }

    void linhaNovaDeVeiculo()
    {
        Fixture f;
        f.novo(7, QStringLiteral("ABC1234"));
        QCOMPARE(f.tabela->rowCount(), 1);
        QCOMPARE(f.tabela->linhaDoVeiculo(7), 0);
        QCOMPARE(f.tabela->item(0, T::COL_PLACA)->data(Qt::UserRole).toUInt(), 7u);
        QCOMPARE(f.texto(7, T::COL_CLIENTE), QStringLiteral("Cliente Doze"));
        QCOMPARE(f.texto(7, T::COL_ALERTAS), QStringLiteral("0"));
        QCOMPARE(f.texto(7, T::COL_OPERACAO), QStringLiteral("Não"));
        QCOMPARE(f.texto(7, T::COL_DATA_POSICAO), QStringLiteral("<none>"));
        // A second write keeps the count and rewrites the vehicle cells.
        f.cel(7, T::COL_ALERTAS)->setText(QStringLiteral("3"));
        dadosVeiculo v = veiculo(7, 12, QStringLiteral("XYZ9999"), 2);
        f.tabela->insVeiculo(v);
        QCOMPARE(f.tabela->rowCount(), 1);
        QCOMPARE(f.texto(7, T::COL_PLACA), QStringLiteral("XYZ9999"));
        QCOMPARE(f.texto(7, T::COL_ALERTAS), QStringLiteral("3"));
        QCOMPARE(f.texto(7, T::COL_OPERACAO), QStringLiteral("Sim"));
        // Vehicle id 0 writes nothing.
        dadosVeiculo zero = veiculo(0, 12, QStringLiteral("ZERO"));
        f.tabela->insVeiculo(zero);
        QCOMPARE(f.tabela->rowCount(), 1);
        QCOMPARE(f.tabela->linhaDoVeiculo(0), -1);
    }

    void textosDaPosicao_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("esperado");
        enum { NADA, VEL, HOR, HOD, TD1, UD1, SAT, BAT, GPS, TEMP1 };
        QTest::newRow("velocidade") << int(VEL) << QVariant(87) << int(T::COL_VELOCIDADE) << "87 km/h";
        QTest::newRow("horimetro") << int(HOR) << QVariant(125) << int(T::COL_HORIMETRO) << "2 h 5 m";
        QTest::newRow("horimetro 60") << int(HOR) << QVariant(60) << int(T::COL_HORIMETRO) << "1 h 0 m";
        QTest::newRow("odometro") << int(HOD) << QVariant("1234.56") << int(T::COL_ODOMETRO) << "1234.6 km";
        QTest::newRow("odometro 0.9") << int(HOD) << QVariant("0.9") << int(T::COL_ODOMETRO) << "- -";
        QTest::newRow("odometro texto") << int(HOD) << QVariant("abc") << int(T::COL_ODOMETRO) << "- -";
        QTest::newRow("temp -40") << int(TD1) << QVariant(-40.0) << int(T::COL_TEMPDIG1) << "-40.00";
        QTest::newRow("temp -125") << int(TD1) << QVariant(-125.0) << int(T::COL_TEMPDIG1) << "N/A";
        QTest::newRow("temp -40.5") << int(TD1) << QVariant(-40.5) << int(T::COL_TEMPDIG1) << "ERROR";
        QTest::newRow("temp 200.01") << int(TD1) << QVariant(200.01) << int(T::COL_TEMPDIG1) << "ERROR";
        QTest::newRow("temp 21.456") << int(TD1) << QVariant(21.456) << int(T::COL_TEMPDIG1) << "21.46";
        QTest::newRow("temp 200") << int(NADA) << QVariant() << int(T::COL_TEMPDIG1 + 2) << "200.00";
        QTest::newRow("umid 55.26") << int(UD1) << QVariant(55.26) << int(T::COL_UMIDDIG1) << "55.3";
        QTest::newRow("umid 0") << int(UD1) << QVariant(0.0) << int(T::COL_UMIDDIG1) << "ERROR";
        QTest::newRow("umid 100") << int(NADA) << QVariant() << int(T::COL_UMIDDIG1 + 2) << "100.0";
        QTest::newRow("umid -125") << int(NADA) << QVariant() << int(T::COL_UMIDDIG1 + 1) << "N/A";
        QTest::newRow("satelite livre") << int(SAT) << QVariant(2) << int(T::COL_SATELITE) << "Sim - TEXTOLIVRE";
        QTest::newRow("livre velocidade") << int(SAT) << QVariant(2) << int(T::COL_VELOCIDADE) << "- -";
        QTest::newRow("livre temper") << int(SAT) << QVariant(2) << int(T::COL_TEMPER1) << "- -";
        QTest::newRow("satelite 0") << int(SAT) << QVariant(0) << int(T::COL_SATELITE) << "Não";
        QTest::newRow("bateria") << int(BAT) << QVariant("12.6") << int(T::COL_BATERIA) << "12.6 V";
        QTest::newRow("bateria n/d") << int(BAT) << QVariant("n/d") << int(T::COL_BATERIA) << "- -";
        QTest::newRow("bateria vazia") << int(BAT) << QVariant("") << int(T::COL_BATERIA) << "- -";
        QTest::newRow("bateria em branco") << int(BAT) << QVariant("  ") << int(T::COL_BATERIA) << "- -";
        QTest::newRow("gps 0") << int(GPS) << QVariant("0") << int(T::COL_GPS) << "Não";
        QTest::newRow("gps n/d") << int(GPS) << QVariant("n/d") << int(T::COL_GPS) << "- -";
        QTest::newRow("temper espacos") << int(TEMP1) << QVariant(" 23.5 ") << int(T::COL_TEMPER1) << "23.5";
        QTest::newRow("temper -125") << int(TEMP1) << QVariant("-125") << int(T::COL_TEMPER1) << "";
        QTest::newRow("ponto zero") << int(NADA) << QVariant() << int(T::COL_PONTO_PROXIMO) << "";
    }

    void textosDaPosicao()
    {
        QFETCH(int, campo);
        QFETCH(QVariant, valor);
        QFETCH(int, coluna);
        QFETCH(QString, esperado);
        Fixture f;
        f.novo(5, QStringLiteral("AAA0001"));
        Pos p;
        p.veioid = 5;
        p.data = servicoHaMinutos(1);
        switch (campo) {
        case 1: p.velocidade = uint8_t(valor.toInt()); break;
        case 2: p.horimetro = valor.toUInt(); break;
        case 3: p.hodometro = valor.toString(); break;
        case 4: p.tempDig1 = valor.toDouble(); break;
        case 5: p.umidDig1 = valor.toDouble(); break;
        case 6: p.satelite = uint8_t(valor.toInt()); break;
        case 7: p.bateria2 = valor.toString(); break;
        case 8: p.gps2 = valor.toString(); break;
        case 9: p.temp1 = valor.toString(); break;
        default: break;
        }
        f.posicao(p);
        QCOMPARE(f.texto(5, coluna), esperado);
        QCOMPARE(f.cel(5, T::COL_DATA_POSICAO)->icon().isNull(), p.satelite != 2);
    }

    void pontoDeReferencia()
    {
        Fixture f;
        f.conf.insPontoReferencia(dadosPontoReferencia(33, 0, QStringLiteral("Posto Central"), QString(), 0, 0, 0,
                                                       0, QString(), 0, QString(), 0));
        f.novo(5, QStringLiteral("AAA0001"));
        QSignalSpy pedidos(f.tabela, &tabelaMonitor::getPontoReferencia);
        Pos p;
        p.veioid = 5;
        p.data = servicoHaMinutos(1);
        p.pontoCod = 33;
        p.pontoDist = 1250;
        p.pontoGraus = 45;
        f.posicao(p);
        QCOMPARE(f.texto(5, T::COL_PONTO_PROXIMO), QStringLiteral("1.25 km ao NE de Posto Central"));
        // An id missing from the points is asked once per login, by its absolute value.
        p.pontoCod = -77;
        f.posicao(p);
        f.posicao(p);
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(pedidos.at(0).at(1).toUInt(), 77u);
        QCOMPARE(f.cel(5, T::COL_PONTO_PROXIMO)->data(Qt::UserRole).toInt(), -77);
        f.tabela->limpar();
        f.novo(5, QStringLiteral("AAA0001"));
        f.posicao(p);
        QCOMPARE(pedidos.count(), 2);
    }

    // The dates of a suspended grid's load in the operator's zone, equal dates alike; a zone
    // chosen after the load applies to the next positions, live or of the next load.
    void dataDaCargaNoFuso_data()
    {
        QTest::addColumn<QByteArray>("fusoDepois");
        QTest::addColumn<QString>("esperadoDepois");
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << "2024-01-15 22:00:00";
        QTest::newRow("UTC") << QByteArray("UTC") << "2024-01-15 13:00:00";
        QTest::newRow("Sao Paulo") << QByteArray("America/Sao_Paulo") << "2024-01-15 10:00:00";
    }

    void dataDaCargaNoFuso()
    {
        QFETCH(QByteArray, fusoDepois);
        QFETCH(QString, esperadoDepois);
        Fixture f;
        f.conf.setTimeZone(QTimeZone("UTC"));
        const QStringList datas{QStringLiteral("2024-01-15 10:00:00"), QStringLiteral("2024-01-15 10:00:00"),
                                QStringLiteral("2024-07-01 23:30:15"), QStringLiteral("2024-01-15 10:00"),
                                QStringLiteral("2024-01-15 10:00:0x")};
        const QStringList esperadas{QStringLiteral("2024-01-15 13:00:00"), QStringLiteral("2024-01-15 13:00:00"),
                                    QStringLiteral("2024-07-02 02:30:15"), QString(), QString()};
        QList<dadosVeiculo_posicao> posicoes;
        f.tabela->disableUpdateGrid();
        for (uint32_t id = 1; id <= uint32_t(datas.size()); ++id) {
            f.novo(id, QStringLiteral("AAA000%1").arg(id));
            Pos p;
            p.veioid = id;
            p.data = datas.at(int(id) - 1);
            posicoes.append(p.registro());
        }
        f.tabela->insVeiculo_posicao_carga_inicial(posicoes);
        f.tabela->enableUpdateGrid();
        for (uint32_t id = 1; id <= uint32_t(datas.size()); ++id)
            QCOMPARE(f.texto(id, T::COL_DATA_POSICAO), esperadas.at(int(id) - 1));
        f.conf.setTimeZone(QTimeZone(fusoDepois));
        Pos p;
        p.veioid = 1;
        p.data = datas.at(0);
        f.posicao(p);
        QCOMPARE(f.texto(1, T::COL_DATA_POSICAO), esperadoDepois);
        QCOMPARE(f.texto(2, T::COL_DATA_POSICAO), QStringLiteral("2024-01-15 13:00:00"));
        p.veioid = 2;
        QList<dadosVeiculo_posicao> segunda{p.registro()};
        f.tabela->disableUpdateGrid();
        f.tabela->insVeiculo_posicao_carga_inicial(segunda);
        f.tabela->enableUpdateGrid();
        QCOMPARE(f.texto(2, T::COL_DATA_POSICAO), esperadoDepois);
    }

    void celulaDeVideo_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<int>("papel");
        QTest::newRow("disponivel") << "abc" << 4 << "videoevento://abc" << "Disponível" << 4;
        QTest::newRow("carregando") << "abc" << 1 << "" << "Carregando..." << 1;
        QTest::newRow("indisponivel") << "abc" << 5 << "" << "Vídeo indisponível" << 5;
        QTest::newRow("outro") << "abc" << 7 << "" << "" << 7;
        QTest::newRow("id zero") << "0" << 4 << "" << "" << 0;
    }

    void celulaDeVideo()
    {
        QFETCH(QString, video);
        QFETCH(int, status);
        QFETCH(QString, ref);
        QFETCH(QString, dica);
        QFETCH(int, papel);
        Fixture f;
        f.conf.setExibirVideoEvento(true);
        f.novo(5, QStringLiteral("AAA0001"));
        Pos p;
        p.veioid = 5;
        p.data = servicoHaMinutos(1);
        f.conf.insVeiculo_posicao(p.registro());
        f.conf.insOcorrencia(ocorrencia(1, 5, 57, servicoHaMinutos(2), QString(), video, uint32_t(status)));
        f.tabela->atualizarLinhaPosicao(f.conf.getVeiculo_posicao(5), f.tabela->linhaDoVeiculo(5));
        CelulaMonitor* c = f.cel(5, T::COL_VIDEO);
        QCOMPARE(c->data(Qt::UserRole).toString(), ref);
        QCOMPARE(c->data(Qt::UserRole + 1).toInt(), papel);
        QCOMPARE(c->toolTip(), dica);
        // Without a token the video waits for one and asks for it.
        QSignalSpy abrir(&f.conf, &cliConf::sigGetTokenVideoOcorrencia);
        QSignalSpy inibidos(&f.conf, &cliConf::sigGetDispositivosInibidos);
        f.tabela->on_tbMonitor_itemDoubleClicked(c);
        QCOMPARE(abrir.count(), papel == 4 ? 1 : 0);
        QCOMPARE(inibidos.count(), 0);
        if (papel == 4)
            QCOMPARE(QStringLiteral("videoevento://") + f.tabela->getRefVideoPendente(), ref);
    }

    void cores_data()
    {
        QTest::addColumn<int>("minutos");
        QTest::addColumn<QString>("alertas");
        QTest::addColumn<int>("cor");
        QTest::newRow("atual") << 29 << "0" << 0;
        QTest::newRow("sem sinal") << 31 << "0" << 2;
        QTest::newRow("ocorrencia vence") << 31 << "2" << 1;
        QTest::newRow("alertas nao numerico") << 31 << "x" << 2;
    }

    void cores()
    {
        QFETCH(int, minutos);
        QFETCH(QString, alertas);
        QFETCH(int, cor);
        Fixture f;
        f.conf.setTempoAnaliseSemSinal(30);
        f.novo(5, QStringLiteral("AAA0001"));
        Pos p;
        p.veioid = 5;
        p.data = servicoHaMinutos(minutos);
        f.posicao(p);
        f.cel(5, T::COL_ALERTAS)->setText(alertas);
        f.tabela->repintarTabela();
        const QBrush esperado = cor == 0 ? QBrush()
                                         : QBrush(QColor(QRgb(cor == 1 ? f.conf.getCorOcorrencia()
                                                                         : f.conf.getCorSemSinal())));
        for (int c = 0; c < f.tabela->columnCount(); ++c)
            if (CelulaMonitor* i = f.tabela->item(0, c))
                QCOMPARE(i->background(), esperado);
        f.conf.setLoginAdministrador(true);
        f.tabela->repintarLinha(0);
        QCOMPARE(f.cel(5, T::COL_PLACA)->background(), QBrush(Qt::red));
    }

    void lerDataRapida()
    {
        const QTimeZone sp("America/Sao_Paulo");
        const QString t = QStringLiteral("2024-03-10 12:34:56");
        QCOMPARE(msecsDataHoraRapido(t, sp),
                 QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toTimeZone(sp).isValid()
                     ? QDateTime(QDate(2024, 3, 10), QTime(12, 34, 56), sp).toMSecsSinceEpoch()
                     : 0);
        bool ok = true;
        QCOMPARE(lerDigitos(QStringLiteral("12a4"), 0, 4, &ok), 0);
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(lerDigitos(QStringLiteral("2024"), 0, 4, &ok), 2024);
        QVERIFY(ok);
        // A text out of layout reads as the start of the epoch: the row is stale.
        QVERIFY(msecsDataHoraRapido(QString(), sp) <= 0);
    }

    void ocorrenciasAoVivo()
    {
        Fixture f;
        QStringList tocados;
        f.tabela->setTocadorSom(new Gravador(&tocados));
        f.conf.setCargaInicialOk(true);
        f.conf.setSomPanico(QStringLiteral("panico.wav"));
        f.conf.setSomPanicoHabilitado(true);
        f.conf.setSomMacro(QStringLiteral("macro.wav"));
        f.conf.setSomMacroHabilitado(true);
        f.conf.setSomTextoLivre(QStringLiteral("livre.wav"));
        f.conf.setSomTextoLivreHabilitado(false);
        f.conf.setSomAlerta(QStringLiteral("alerta.wav"));
        f.conf.setSomAlertaHabilitado(true);
        f.novo(5, QStringLiteral("AAA0001"));
        Pos p;
        p.veioid = 5;
        p.data = servicoHaMinutos(1);
        f.posicao(p);
        const QBrush cor(QColor(QRgb(f.conf.getCorOcorrencia())));
        const dadosOcorrencia o1 = ocorrencia(1, 5, 3, QStringLiteral("2024-01-01 10:00:00"), QStringLiteral("M1"));
        f.conf.insOcorrencia(o1);
        f.tabela->insOcorrencia(o1);
        QCOMPARE(f.texto(5, T::COL_ALERTAS), QStringLiteral("1"));
        QCOMPARE(f.cel(5, T::COL_CLIENTE)->background(), cor);
        QVERIFY(!f.texto(5, T::COL_MACRO).isEmpty());
        for (auto [id, tipo] : {std::pair<int, int>{2, 0}, {3, 2}, {4, 57}}) {
            const dadosOcorrencia o = ocorrencia(id, 5, tipo, QStringLiteral("2024-01-01 11:00:00"));
            f.conf.insOcorrencia(o);
            f.tabela->insOcorrencia(o);
        }
        QCOMPARE(tocados, (QStringList{"macro.wav", "panico.wav", "alerta.wav"}));
        QCOMPARE(f.texto(5, T::COL_ALERTAS), QStringLiteral("4"));
        // Concluding them all clears the colour.
        f.conf.remOcorrenciaVeiculo(5);
        dadosOcorrencia fim = ocorrencia(4, 5, 57, QString());
        f.tabela->atualizarOcorrencia(fim);
        QCOMPARE(f.texto(5, T::COL_ALERTAS), QStringLiteral("0"));
        QCOMPARE(f.cel(5, T::COL_CLIENTE)->background().color().alpha(), 0);
        dadosOcorrencia zero = ocorrencia(9, 0, 57, QString());
        f.tabela->atualizarOcorrencia(zero);
    }

    void cargaInicialDeOcorrencias()
    {
        Fixture f;
        QStringList tocados;
        f.tabela->setTocadorSom(new Gravador(&tocados));
        f.novo(5, QStringLiteral("AAA0001"));
        f.novo(6, QStringLiteral("AAA0002"));
        const QList<dadosOcorrencia> lista{
            ocorrencia(1, 5, 1, QStringLiteral("2024-01-01 10:00:00"), QStringLiteral("primeira")),
            ocorrencia(2, 5, 5, QStringLiteral("2024-01-01 10:00:00"), QStringLiteral("segunda")),
            ocorrencia(3, 5, 2, QStringLiteral("2024-01-02 10:00:00")),
            ocorrencia(4, 0, 1, QStringLiteral("2024-01-03 10:00:00"))};
        f.tabela->insOcorrenciasCargaInicial(lista);
        QCOMPARE(f.texto(5, T::COL_ALERTAS), QStringLiteral("3"));
        QCOMPARE(f.texto(5, T::COL_MACRO), f.conf.montarDescricaoEvento(QStringLiteral("primeira"), false, false));
        QCOMPARE(f.texto(6, T::COL_ALERTAS), QStringLiteral("0"));
        f.tabela->insOcorrenciasCargaInicial(lista);
        QCOMPARE(f.texto(5, T::COL_ALERTAS), QStringLiteral("6"));
        QVERIFY(tocados.isEmpty());
    }

    void motoristas()
    {
        Fixture f;
        f.conf.insCliente(13, QStringLiteral("Cliente Treze"), QString(), QString());
        f.conf.insMotorista(1, QStringLiteral("Genérico"), QString(), QString(), QString(), QString(), QString(), 0,
                            7, 1, QString(), QString(), QString());
        f.conf.insMotorista(2, QStringLiteral("Do Doze"), QString(), QString(), QString(), QString(), QString(), 12,
                            7, 0, QString(), QString(), QString());
        f.novo(5, QStringLiteral("AAA0001"), 12);
        f.novo(6, QStringLiteral("AAA0002"), 13);
        QCOMPARE(f.tabela->getMotorista(7, 5), QStringLiteral("Do Doze"));
        QCOMPARE(f.tabela->getMotorista(7, 6), QStringLiteral("Genérico"));
        QCOMPARE(f.tabela->getMotorista(8, 6), QString());
        Pos p;
        p.veioid = 6;
        p.data = servicoHaMinutos(1);
        p.motorista = 7;
        f.posicao(p);
        QCOMPARE(f.texto(6, T::COL_MOTORISTA), QStringLiteral("Genérico"));
        // After limpar the caches are built again from the new login's drivers.
        f.tabela->limpar();
        f.conf.insMotorista(3, QStringLiteral("Novo"), QString(), QString(), QString(), QString(), QString(), 13,
                            7, 0, QString(), QString(), QString());
        f.novo(6, QStringLiteral("AAA0002"), 13);
        QCOMPARE(f.tabela->getMotorista(7, 6), QStringLiteral("Novo"));
    }

    void cliqueNoCabecalho()
    {
        Fixture f;
        for (uint32_t id = 1; id <= 20; ++id)
            f.novo(id, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')));
        f.tabela->enableUpdateGrid();
        for (uint32_t id = 1; id <= 20; ++id) {
            Pos p;
            p.veioid = id;
            p.data = servicoHaMinutos(1);
            p.velocidade = uint8_t((id * 37) % 100);
            f.posicao(p);
        }
        f.tabela->horizontalHeader()->setSortIndicator(T::COL_VELOCIDADE, Qt::DescendingOrder);
        f.tabela->horizontalHeader_sectionClicked(T::COL_VELOCIDADE);
        Pos p;
        p.veioid = 3;
        p.data = servicoHaMinutos(1);
        p.municipio = QStringLiteral("Movida");
        f.posicao(p);
        const int r = f.tabela->linhaDoVeiculo(3);
        QCOMPARE(f.tabela->item(r, T::COL_PLACA)->data(Qt::UserRole).toUInt(), 3u);
        QCOMPARE(f.tabela->item(r, T::COL_MUNICIPIO)->text(), QStringLiteral("Movida"));
    }

    void setProntaPedeRegistros()
    {
        Fixture f;
        QSignalSpy a(f.tabela, &tabelaMonitor::getMensagemAudioYmr);
        QSignalSpy b(f.tabela, &tabelaMonitor::getGrupoMotoristas);
        f.tabela->setPronta(true);
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 1);
        QVERIFY(f.tabela->getPronta());
    }

    // The end of a bulk load lays the view out for the new rows before any event runs: the
    // scroll range and the row header are final, so the first paint after it draws them.
    void cargaTerminaDisposta()
    {
        Fixture f;
        f.tabela->resize(400, 200);
        f.tabela->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.tabela));
        QCOMPARE(f.tabela->verticalScrollBar()->maximum(), 0);
        f.tabela->disableUpdateGrid();
        for (uint32_t id = 1; id <= 60; ++id)
            f.novo(id, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')));
        f.tabela->enableUpdateGrid();
        QVERIFY(f.tabela->verticalScrollBar()->maximum() > 0);
        const int rolagem = f.tabela->verticalScrollBar()->maximum();
        const int esquerda = f.tabela->viewport()->geometry().left();
        QVERIFY(esquerda > f.tabela->frameWidth());
        QCoreApplication::processEvents();
        QCOMPARE(f.tabela->verticalScrollBar()->maximum(), rolagem);
        QCOMPARE(f.tabela->viewport()->geometry().left(), esquerda);
    }

    // A live position repaints its row when the row is on screen, and nothing when it is not:
    // an unseen row's position followed by a seen one's repaints the seen row alone.
    void posicaoRepintaSoSuaLinha()
    {
        Fixture f;
        f.tabela->resize(400, 200);
        f.tabela->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.tabela));
        f.tabela->disableUpdateGrid();
        for (uint32_t id = 1; id <= 60; ++id)
            f.novo(id, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')));
        f.tabela->enableUpdateGrid();
        f.tabela->setPronta(true);
        QRegion pintado;
        Pinturas pinturas(f.tabela->viewport(), &pintado);
        const QRect vista = f.tabela->viewport()->rect();
        const auto faixa = [&](uint32_t veioid) {
            const int linha = f.tabela->linhaDoVeiculo(veioid);
            return QRect(0, f.tabela->rowViewportPosition(linha), vista.width(), f.tabela->rowHeight(linha));
        };
        const auto posicao = [&](uint32_t veioid) {
            Pos p;
            p.veioid = veioid;
            p.data = servicoHaMinutos(1);
            f.posicao(p);
        };
        // The first event settles the view, which repaints whole once.
        const QVector<QPair<uint32_t, QVector<uint32_t>>> casos{{1, {}}, {1, {}}, {2, {55}}, {1, {60, 30, 45}}};
        for (const auto& caso : casos) {
            QVERIFY(vista.contains(faixa(caso.first)));
            QTRY_VERIFY(!f.tabela->viewport()->testAttribute(Qt::WA_PendingUpdate));
            pintado = QRegion();
            for (uint32_t fora : caso.second) {
                QVERIFY(!vista.intersects(faixa(fora)));
                posicao(fora);
            }
            posicao(caso.first);
            QTRY_VERIFY(pintado.contains(faixa(caso.first)));
            if (&caso == &casos.first())
                continue;
            QVERIFY2(faixa(caso.first).contains(pintado.boundingRect()),
                     qPrintable(QStringLiteral("%1 unseen rows").arg(caso.second.size())));
        }
    }

    // The view holds exactly the rows shown, in the table's order, and keeps the selected
    // vehicle while rows move, hide, show and leave.
    void vistaSegueAsLinhas()
    {
        Fixture f;
        f.tabela->disableUpdateGrid();
        for (uint32_t id = 1; id <= 30; ++id)
            f.novo(id, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')));
        f.tabela->enableUpdateGrid();
        f.tabela->setPronta(true);
        QRandomGenerator rnd(77);
        auto posicao = [&](uint32_t id) {
            Pos p;
            p.veioid = id;
            p.data = servicoHaMinutos(1);
            p.velocidade = uint8_t(rnd.bounded(120));
            p.municipio = rnd.bounded(2) ? QStringLiteral("Santos") : QStringLiteral("Campinas");
            f.posicao(p);
        };
        for (uint32_t id = 1; id <= 30; ++id)
            posicao(id);
        f.tabela->horizontalHeader()->setSortIndicator(T::COL_VELOCIDADE, Qt::DescendingOrder);
        f.tabela->horizontalHeader_sectionClicked(T::COL_VELOCIDADE);
        f.tabela->filtrar(QStringLiteral("santos"));
        auto conferir = [&] {
            QAbstractItemModel* m = f.tabela->model();
            int v = 0;
            for (int r = 0; r < f.tabela->rowCount(); ++r) {
                if (f.tabela->isRowHidden(r))
                    continue;
                QVERIFY(v < m->rowCount());
                QCOMPARE(m->index(v, T::COL_PLACA).data().toString(), f.tabela->item(r, T::COL_PLACA)->text());
                QCOMPARE(m->index(v, T::COL_VELOCIDADE).data().toString(),
                         f.tabela->item(r, T::COL_VELOCIDADE)->text());
                ++v;
            }
            QCOMPARE(m->rowCount(), v);
            // The row header has a section per shown row, each of the default height.
            QCOMPARE(f.tabela->verticalHeader()->count(), v);
            QCOMPARE(f.tabela->verticalHeader()->length(), v * f.tabela->verticalHeader()->defaultSectionSize());
        };
        conferir();
        // Select a vehicle in the view.
        int escolhida = -1;
        for (int r = 0; r < f.tabela->rowCount() && escolhida < 0; ++r)
            if (!f.tabela->isRowHidden(r))
                escolhida = r;
        QVERIFY(escolhida >= 0);
        const uint32_t selecionado = f.tabela->item(escolhida, T::COL_PLACA)->data(Qt::UserRole).toUInt();
        f.tabela->setCurrentIndex(f.tabela->model()->index(0, T::COL_PLACA));
        QCOMPARE(f.tabela->getVeioidAtual(), selecionado);
        for (int k = 0; k < 200; ++k) {
            uint32_t id = 1 + rnd.bounded(30u);
            if (id == selecionado)
                continue;
            if (k % 50 == 49) {
                f.tabela->removerVeiculo(id);
                continue;
            }
            if (f.tabela->linhaDoVeiculo(id) >= 0)
                posicao(id);
        }
        conferir();
        QCOMPARE(f.tabela->getVeioidAtual(), selecionado);
        QVERIFY(f.tabela->rowCount() < 30);
        f.tabela->removerFiltro();
        conferir();
        QCOMPARE(f.tabela->model()->rowCount(), f.tabela->rowCount());
        QCOMPARE(f.tabela->getVeioidAtual(), selecionado);
    }

    // A fleet loaded as the login loads it (rows, positions written when first read,
    // occurrences), then sorted, filtered and fed live: what the view shows, for every
    // role the table uses, equals the cells read one by one, the vehicles' and positions'
    // own texts, the filter run anew over the whole table and the sort order.
    void cargaComoCelulas_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("ordem");
        QTest::newRow("sem filtro, placa") << 0 << int(T::COL_PLACA) << int(Qt::AscendingOrder);
        QTest::newRow("texto, velocidade") << 1 << int(T::COL_VELOCIDADE) << int(Qt::DescendingOrder);
        QTest::newRow("texto e coluna, nota vazia ou nao") << 2 << int(T::COL_NOTA2) << int(Qt::AscendingOrder);
        QTest::newRow("resumo, municipio") << 3 << int(T::COL_MUNICIPIO) << int(Qt::DescendingOrder);
    }

    void cargaComoCelulas()
    {
        QFETCH(int, filtro);
        QFETCH(int, coluna);
        QFETCH(int, ordem);
        Fixture f;
        f.conf.setTempoAnaliseSemSinal(30);
        // Rows over several blocks of cells.
        const uint32_t N = 150;
        QRandomGenerator rnd(uint32_t(4321 + filtro));
        QHash<uint32_t, dadosVeiculo> veiculos;
        QList<dadosVeiculo_posicao> posicoes;
        QList<dadosOcorrencia> ocorrencias;
        uint64_t proxima = 1;
        auto novaPosicao = [&](uint32_t id) {
            Pos p;
            p.veioid = id;
            p.data = servicoHaMinutos(int(rnd.bounded(90)));
            p.velocidade = uint8_t(rnd.bounded(120));
            p.ignicao = uint8_t(rnd.bounded(2));
            p.satelite = rnd.bounded(8) == 0 ? 2 : 1;
            p.motorista = rnd.bounded(4) == 0 ? 55 : 0;
            p.municipio = rnd.bounded(3) == 0 ? QStringLiteral("Santos") : QStringLiteral("Campinas");
            f.conf.insVeiculo_posicao(p.registro());
            return f.conf.getVeiculo_posicao(id);
        };
        auto novaOcorrencia = [&](uint32_t id) {
            const uint32_t tipo = rnd.bounded(6);
            const dadosOcorrencia o = ocorrencia(proxima++, id, tipo, servicoHaMinutos(int(rnd.bounded(30))),
                                                 tipo == 1 ? QStringLiteral("7") : QString());
            f.conf.insOcorrencia(o);
            return o;
        };
        for (uint32_t id = 1; id <= N; ++id) {
            veiculos.insert(id, veiculoVariado(id, rnd));
            f.conf.insVeiculo(veiculos[id]);
            if (id % 7 != 0)
                posicoes.append(novaPosicao(id));
        }
        for (int k = 0; k < 200; ++k)
            ocorrencias.append(novaOcorrencia(1 + rnd.bounded(N)));

        f.tabela->disableUpdateGrid();
        for (uint32_t id = 1; id <= N; ++id)
            f.tabela->insVeiculo(veiculos[id]);
        f.tabela->insVeiculo_posicao_carga_inicial(posicoes);
        f.tabela->insOcorrenciasCargaInicial(ocorrencias);
        f.tabela->enableUpdateGrid();
        f.tabela->setPronta(true);

        const QString procurado = QStringLiteral("santos");
        QList<uint32_t> resumo;
        for (uint32_t id = 1; id <= N; id += 4)
            resumo.append(id);
        int filtroAtual = 0;
        bool ordenada = false;
        auto filtrar = [&] {
            if (filtroAtual == 1)
                f.tabela->filtrar(procurado);
            if (filtroAtual == 2) {
                f.tabela->filtrar(procurado);
                f.edits.at(T::COL_NOTA2)->setText(QStringLiteral("nota"));
                f.tabela->filtrarColunas();
            }
            if (filtroAtual == 3)
                f.tabela->filtroResumoEventos(resumo);
        };
        const int papeis[] = {Qt::DisplayRole,  Qt::DecorationRole, Qt::ToolTipRole,     Qt::BackgroundRole,
                              Qt::ForegroundRole, Qt::FontRole,     Qt::TextAlignmentRole, Qt::UserRole,
                              Qt::UserRole + 1};
        const int nPapeis = int(sizeof papeis / sizeof papeis[0]);
        const int colunasVeiculo[] = {T::COL_MODELO, T::COL_COR, T::COL_ROTA, T::COL_NOTA1, T::COL_NOTA2,
                                      T::COL_DESCR1, T::COL_DESCR2, T::COL_FROTA, T::COL_GRUPO};
        auto textoVeiculo = [](const dadosVeiculo& v, int c) {
            switch (c) {
            case T::COL_MODELO: return v.getVeimodelo_marca();
            case T::COL_COR: return v.getVeicor();
            case T::COL_ROTA: return v.getVeirota();
            case T::COL_NOTA1: return v.getVeinota1();
            case T::COL_NOTA2: return v.getVeinota2();
            case T::COL_DESCR1: return v.getVeidescr1();
            case T::COL_DESCR2: return v.getVeidescr2();
            case T::COL_FROTA: return v.getVeifrota();
            default: return v.getVeigrupo();
            }
        };
        auto conferir = [&](const QString& etapa) {
            QAbstractItemModel* m = f.tabela->model();
            const int colunas = f.tabela->columnCount();
            // What the view shows, read before any cell is asked for.
            QVector<QVector<QVariant>> vista(m->rowCount());
            for (int v = 0; v < m->rowCount(); ++v)
                for (int c = 0; c < colunas; ++c)
                    for (int papel : papeis)
                        vista[v].append(comparavel(m->index(v, c).data(papel)));
            QStringList erros;
            int v = 0;
            for (int r = 0; r < f.tabela->rowCount(); ++r) {
                const uint32_t id = f.tabela->item(r, T::COL_PLACA)->data(Qt::UserRole).toUInt();
                if (f.tabela->isRowHidden(r))
                    continue;
                if (v >= vista.size()) {
                    erros << QStringLiteral("more shown rows than the view's");
                    break;
                }
                for (int c = 0; c < colunas; ++c) {
                    const CelulaMonitor* i = f.tabela->item(r, c);
                    for (int k = 0; k < nPapeis; ++k)
                        if (vista[v][c * nPapeis + k]
                            != comparavel(i ? i->data(papeis[k]) : QVariant()))
                            erros << QStringLiteral("vehicle %1 column %2 role %3").arg(id).arg(c).arg(papeis[k]);
                }
                const QVector<QVariant>& linha = vista[v];
                auto exibido = [&](int c) { return linha[c * nPapeis].toString(); };
                // Every vehicle cell is present, empty or not, in the row's colour.
                const QVariant fundo = linha[T::COL_PLACA * nPapeis + 3];
                for (int c : colunasVeiculo) {
                    if (exibido(c) != textoVeiculo(veiculos[id], c))
                        erros << QStringLiteral("vehicle %1 column %2: %3").arg(id).arg(c).arg(exibido(c));
                    if (!f.tabela->item(r, c) || linha[c * nPapeis + 3] != fundo)
                        erros << QStringLiteral("vehicle %1 column %2 missing or off colour").arg(id).arg(c);
                }
                const dadosVeiculo_posicao p = f.conf.getVeiculo_posicao(id);
                if (p.getVeipveioid() == id) {
                    const QString velocidade = p.getVeipsatelite() == 2 ? QStringLiteral("- -")
                                                                        : QStringLiteral("%1 km/h").arg(p.getVeipvelocidade());
                    if (exibido(T::COL_VELOCIDADE) != velocidade || exibido(T::COL_MUNICIPIO) != p.getVeipmunicipio())
                        erros << QStringLiteral("vehicle %1 position").arg(id);
                }
                ++v;
            }
            if (v != m->rowCount() || f.tabela->verticalHeader()->count() != v)
                erros << QStringLiteral("%1 shown rows, %2 in the view").arg(v).arg(m->rowCount());
            // The filter run anew over the whole table hides the same rows.
            QVector<bool> oculta(f.tabela->rowCount());
            for (int r = 0; r < f.tabela->rowCount(); ++r) {
                oculta[r] = f.tabela->isRowHidden(r);
                if (filtroAtual == 1 || filtroAtual == 2) {
                    bool contem = false;
                    for (int c = 0; c < colunas; ++c)
                        if (f.tabela->item(r, c) && f.tabela->item(r, c)->text().contains(procurado, Qt::CaseInsensitive))
                            contem = true;
                    if (contem ? (filtroAtual == 1 && oculta[r]) : !oculta[r])
                        erros << QStringLiteral("row %1 filter").arg(r);
                }
            }
            filtrar();
            for (int r = 0; r < f.tabela->rowCount(); ++r)
                if (oculta[r] != f.tabela->isRowHidden(r))
                    erros << QStringLiteral("row %1 hidden %2").arg(r).arg(oculta[r]);
            // Rows in the order of the sort column.
            for (int r = 1; r < f.tabela->rowCount() && ordenada; ++r) {
                const CelulaMonitor* a = f.tabela->item(r - 1, coluna);
                const CelulaMonitor* b = f.tabela->item(r, coluna);
                if (a && b && (ordem == Qt::AscendingOrder ? *b < *a : *a < *b))
                    erros << QStringLiteral("rows %1 and %2 out of order").arg(r - 1).arg(r);
            }
            QVERIFY2(erros.isEmpty(), qPrintable(etapa + QStringLiteral(": ") + erros.mid(0, 6).join(QStringLiteral("; "))));
        };

        conferir(QStringLiteral("load"));
        f.tabela->horizontalHeader()->setSortIndicator(coluna, Qt::SortOrder(ordem));
        f.tabela->horizontalHeader_sectionClicked(coluna);
        ordenada = true;
        filtroAtual = filtro;
        filtrar();
        conferir(QStringLiteral("sorted and filtered"));
        for (int k = 0; k < 240; ++k) {
            const uint32_t id = 1 + rnd.bounded(N);
            switch (rnd.bounded(5)) {
            case 0:
            case 1:
                f.tabela->insVeiculo_posicao(novaPosicao(id));
                break;
            case 2:
                f.tabela->insOcorrencia(novaOcorrencia(id));
                break;
            case 3:
                veiculos[id] = veiculoVariado(id, rnd);
                f.conf.insVeiculo(veiculos[id]);
                f.tabela->insVeiculo(veiculos[id]);
                break;
            default:
                // A vehicle goes and comes back: its row's places are lent again.
                f.tabela->removerVeiculo(id);
                f.tabela->insVeiculo(veiculos[id]);
            }
            if (k % 60 == 59)
                conferir(QStringLiteral("step %1").arg(k));
        }
        f.tabela->removerFiltro();
        filtroAtual = 0;
        conferir(QStringLiteral("filter removed"));
    }

    // A live stream with the table sorted and filtered: what shows equals a full pass.
    void fluxoIgualAPassagemCompleta_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::newRow("sem filtro") << 0;
        QTest::newRow("texto") << 1;
        QTest::newRow("resumo") << 2;
        QTest::newRow("texto e coluna") << 3;
    }

    void fluxoIgualAPassagemCompleta()
    {
        QFETCH(int, filtro);
        Fixture f;
        f.conf.setTempoAnaliseSemSinal(30);
        const int N = 60;
        f.tabela->disableUpdateGrid();
        for (uint32_t id = 1; id <= uint32_t(N); ++id)
            f.novo(id, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')));
        f.tabela->enableUpdateGrid();
        f.tabela->setPronta(true);
        QRandomGenerator rnd(1234);
        auto posicaoAleatoria = [&](uint32_t id) {
            Pos p;
            p.veioid = id;
            p.data = servicoHaMinutos(int(rnd.bounded(60)));
            p.velocidade = uint8_t(rnd.bounded(120));
            p.municipio = rnd.bounded(3) == 0 ? QStringLiteral("Santos") : QStringLiteral("Campinas");
            f.posicao(p);
        };
        for (uint32_t id = 1; id <= uint32_t(N); ++id)
            posicaoAleatoria(id);
        f.tabela->horizontalHeader()->setSortIndicator(T::COL_VELOCIDADE, Qt::AscendingOrder);
        f.tabela->horizontalHeader_sectionClicked(T::COL_VELOCIDADE);
        QSignalSpy ocultos(f.tabela, &tabelaMonitor::setVeiculoHidden);
        QList<uint32_t> resumo;
        for (uint32_t id = 1; id <= uint32_t(N); id += 3)
            resumo.append(id);
        if (filtro == 1 || filtro == 3)
            f.tabela->filtrar(QStringLiteral("santos"));
        if (filtro == 3) {
            f.edits.at(T::COL_IGNICAO)->setText(QStringLiteral("sim"));
            f.tabela->filtrarColunas();
        }
        if (filtro == 2)
            f.tabela->filtroResumoEventos(resumo);
        uint64_t proxima = 1;
        for (int k = 0; k < 400; ++k) {
            const uint32_t id = 1 + rnd.bounded(N);
            switch (rnd.bounded(4)) {
            case 0:
            case 1:
                posicaoAleatoria(id);
                break;
            case 2: {
                const dadosOcorrencia o = ocorrencia(proxima++, id, rnd.bounded(6), servicoHaMinutos(1));
                f.conf.insOcorrencia(o);
                f.tabela->insOcorrencia(o);
                break;
            }
            default: {
                dadosVeiculo v = veiculo(id, 12, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')),
                                         uint8_t(rnd.bounded(2)));
                f.conf.insVeiculo(v);
                f.tabela->insVeiculo(v);
            }
            }
        }
        // The last hide signal per vehicle.
        QHash<uint32_t, bool> ultimo;
        for (const QList<QVariant>& s : ocultos)
            ultimo[s.at(0).toUInt()] = s.at(1).toBool();

        // Reference: the same table passed through the full filters.
        QVector<bool> mostrado(f.tabela->rowCount());
        for (int r = 0; r < f.tabela->rowCount(); ++r)
            mostrado[r] = !f.tabela->isRowHidden(r);
        if (filtro == 1 || filtro == 3)
            f.tabela->filtrar(QStringLiteral("santos"));
        if (filtro == 2)
            f.tabela->filtroResumoEventos(resumo);
        int escondidas = 0;
        for (int r = 0; r < f.tabela->rowCount(); ++r) {
            const uint32_t id = f.tabela->item(r, T::COL_PLACA)->data(Qt::UserRole).toUInt();
            QVERIFY2(mostrado[r] == !f.tabela->isRowHidden(r), qPrintable(QStringLiteral("veiculo %1").arg(id)));
            escondidas += f.tabela->isRowHidden(r) ? 1 : 0;
            if (filtro != 0) {
                bool ocultoNoMapa = true;
                if (filtro == 2)
                    ocultoNoMapa = !resumo.contains(id);
                else
                    for (int c = 0; c < f.tabela->columnCount(); ++c)
                        if (f.tabela->item(r, c) &&
                            f.tabela->item(r, c)->text().contains(QStringLiteral("santos"), Qt::CaseInsensitive))
                            ocultoNoMapa = false;
                QVERIFY(ultimo.contains(id) || ocultoNoMapa);
                QCOMPARE(ultimo.value(id, true), ocultoNoMapa);
            }
            // Counts and colours follow the cache.
            QCOMPARE(f.tabela->item(r, T::COL_ALERTAS)->text().toInt(), f.conf.getOcorrencias(id).size());
            QCOMPARE(f.tabela->linhaDoVeiculo(id), r);
        }
        if (filtro != 0)
            QVERIFY(escondidas > 0);
        // Rows are in speed order.
        for (int r = 1; r < f.tabela->rowCount(); ++r)
            QVERIFY(!(*f.tabela->item(r, T::COL_VELOCIDADE) < *f.tabela->item(r - 1, T::COL_VELOCIDADE)));
    }
};

QTEST_MAIN(tst_tabelamonitor)
#include "tst_tabelamonitor.moc"
