// The test service's generated fleet: determinism, realism, the bulk answers of
// the login chain read back over a raw socket, live events, and the program.

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include "teclados.h"
#include "testservice.h"
#include "tst_testservicefrota_leitura.h"

using namespace testservice;
using namespace frotateste;

namespace {

ParametrosFrota parametros(int veiculos, quint32 semente, double media = 3.0)
{
    ParametrosFrota p;
    p.veiculos = veiculos;
    p.semente = semente;
    p.ocorrenciasPorVeiculo = media;
    return p;
}

// Every record of a fleet as bytes, for byte-for-byte comparisons.
QByteArray bytesDaFrota(const Frota& f)
{
    QByteArray b;
    for (const ClienteFrota& c : f.clientes)
        b += blocoCliente(c).codificar();
    for (const AtuadorFrota& a : f.atuadores)
        b += blocoAtuador(a).codificar();
    for (const VeiculoFrota& v : f.veiculos)
        b += blocoVeiculo(v).codificar();
    for (const PosicaoFrota& p : f.posicoes)
        b += blocoPosicao(p).codificar();
    for (const OcorrenciaFrota& o : f.ocorrencias)
        b += blocoOcorrencia(o).codificar() + o.ocoeventoconf.toUtf8() + o.ocotextomacro.toUtf8();
    for (const RelatorioFrota& r : f.relatorios)
        b += blocoRelatorio(r).codificar();
    for (const PontoReferenciaFrota& p : f.pontos)
        b += blocoPontoReferencia(p).codificar();
    for (const MotoristaFrota& m : f.motoristas)
        b += blocoMotorista(m).codificar();
    for (const IdiomaFrota& i : f.idiomas)
        b += blocoIdioma(i).codificar();
    for (const NotificacaoFrota& n : f.notificacoes)
        b += blocoNotificacao(n).codificar();
    return b;
}

bool horarioValido(const QString& t)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    return forma.match(t).hasMatch() && QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid();
}

bool dentroDoBrasil(double latitude, double longitude)
{
    return latitude > -33.8 && latitude < 5.3 && longitude > -74.0 && longitude < -34.7;
}

bool latin1(const QString& t) { return QString::fromLatin1(t.toLatin1()) == t; }

} // namespace

class tst_testservicefrota : public QObject
{
    Q_OBJECT

private:
    // A listening service with login "op" / "pw" and a fleet.
    void preparar(ServicoTeste& s, int veiculos = 60, quint32 semente = 3, double media = 3.0)
    {
        s.setLogin(QStringLiteral("op"));
        s.setSenha(QStringLiteral("pw"));
        s.setVeiculos(veiculos);
        s.setSemente(semente);
        s.setOcorrenciasPorVeiculo(media);
        QVERIFY2(s.iniciar(), qPrintable(s.erroInicio()));
    }

    // Principal login; returns the pid the service gave.
    quint16 logar(ClienteBruto& c, quint16 porta)
    {
        if (!c.conectar(porta))
            return 0;
        c.enviar(loginHex(0));
        QuadroServico q;
        if (!c.ler(&q) || q.tipo != 'A' || q.codigo != 1)
            return 0;
        return q.bloco.lerU16(0);
    }

    // Sends a request and reads its answer's elements.
    bool pedirLista(ClienteBruto& c, const QByteArray& pedido, QList<Bloco>* elementos, int* arrays = nullptr,
                    QuadroServico* resposta = nullptr)
    {
        c.enviar(pedido);
        QuadroServico q;
        if (!c.ler(&q, 30000) || q.tipo != 'A')
            return false;
        if (resposta)
            *resposta = q;
        return lerArrays(q.bloco, elementos, arrays);
    }

private slots:
    // --- generator ---

    void determinismo_data()
    {
        QTest::addColumn<int>("veiculos");
        QTest::addColumn<quint32>("semente");
        QTest::newRow("vazia") << 0 << 1u;
        QTest::newRow("um veículo") << 1 << 7u;
        QTest::newRow("57 veículos") << 57 << 42u;
        QTest::newRow("semente máxima") << 300 << 4294967295u;
    }

    void determinismo()
    {
        QFETCH(int, veiculos);
        QFETCH(quint32, semente);
        const Frota a = Frota::gerar(parametros(veiculos, semente));
        const Frota b = Frota::gerar(parametros(veiculos, semente));
        QCOMPARE(bytesDaFrota(a), bytesDaFrota(b));
        QCOMPARE(a.proximaOcorrencia, b.proximaOcorrencia);
        if (veiculos > 0) {
            const Frota outra = Frota::gerar(parametros(veiculos, semente + 1));
            QVERIFY(bytesDaFrota(outra) != bytesDaFrota(a));
        }
    }

    void ocorrenciasNaoMudamOResto()
    {
        // The occurrence count draws from its own sequence: the vehicles stay.
        const Frota a = Frota::gerar(parametros(80, 5, 1.0));
        const Frota b = Frota::gerar(parametros(80, 5, 6.0));
        QCOMPARE(a.ocorrencias.size(), 80);
        QCOMPARE(b.ocorrencias.size(), 480);
        for (int i = 0; i < a.veiculos.size(); ++i) {
            QVERIFY(mesmos(a.veiculos[i], b.veiculos[i]));
            QVERIFY(mesmos(a.posicoes[i], b.posicoes[i]));
        }
        for (int i = 0; i < a.clientes.size(); ++i)
            QVERIFY(mesmos(a.clientes[i], b.clientes[i]));
    }

    void contagens_data()
    {
        QTest::addColumn<int>("veiculos");
        QTest::addColumn<double>("media");
        QTest::addColumn<int>("ocorrencias");
        QTest::newRow("10 x 3") << 10 << 3.0 << 30;
        QTest::newRow("200 x 0") << 200 << 0.0 << 0;
        QTest::newRow("200 x 2,5") << 200 << 2.5 << 500;
        QTest::newRow("5000 x 4") << 5000 << 4.0 << 20000;
    }

    void contagens()
    {
        QFETCH(int, veiculos);
        QFETCH(double, media);
        QFETCH(int, ocorrencias);
        const Frota f = Frota::gerar(parametros(veiculos, 11, media));
        QCOMPARE(f.veiculos.size(), veiculos);
        QCOMPARE(f.posicoes.size(), veiculos);
        QCOMPARE(f.ocorrencias.size(), ocorrencias);

        // Several vehicles per customer, every vehicle's customer present.
        if (veiculos >= 200)
            QVERIFY(f.clientes.size() < veiculos / 3);
        QSet<quint32> clientes, veiculosVistos;
        for (const ClienteFrota& c : f.clientes)
            clientes.insert(c.clioid);
        QCOMPARE(clientes.size(), f.clientes.size());
        for (int i = 0; i < f.veiculos.size(); ++i) {
            const VeiculoFrota& v = f.veiculos[i];
            QVERIFY(clientes.contains(v.veiclioid));
            QVERIFY(!veiculosVistos.contains(v.veioid));
            veiculosVistos.insert(v.veioid);
            QCOMPARE(f.posicoes[i].veipveioid, v.veioid);   // one position per vehicle, same order
            QCOMPARE(f.indiceVeiculo(v.veioid), i);
        }

        // Occurrence ids: distinct, rising, above 32 bits; their vehicles exist.
        quint64 anterior = 0;
        QHash<quint32, int> porVeiculo;
        for (const OcorrenciaFrota& o : f.ocorrencias) {
            QVERIFY(o.ocooid > anterior);
            QVERIFY(o.ocooid > Q_UINT64_C(0xFFFFFFFF));
            anterior = o.ocooid;
            QVERIFY(veiculosVistos.contains(o.ocoveioid));
            ++porVeiculo[o.ocoveioid];
        }
        QVERIFY(f.proximaOcorrencia > anterior);
        if (ocorrencias >= 500)
            QVERIFY(porVeiculo.size() > veiculos / 2);   // spread, not piled on a few
    }

    void placas()
    {
        const Frota f = Frota::gerar(parametros(400, 9));
        const QRegularExpression antiga(QStringLiteral("^[A-Z]{3}-\\d{4}$"));
        const QRegularExpression mercosul(QStringLiteral("^[A-Z]{3}\\d[A-Z]\\d{2}$"));
        int antigas = 0, novas = 0;
        QSet<QString> vistas;
        for (const VeiculoFrota& v : f.veiculos) {
            const bool a = antiga.match(v.veiplaca).hasMatch();
            const bool m = mercosul.match(v.veiplaca).hasMatch();
            QVERIFY2(a || m, qPrintable(v.veiplaca));
            antigas += a;
            novas += m;
            QVERIFY2(!vistas.contains(v.veiplaca), qPrintable(v.veiplaca));
            vistas.insert(v.veiplaca);
        }
        QVERIFY(antigas > 50);
        QVERIFY(novas > 50);
    }

    void lugaresEHorarios()
    {
        const Frota f = Frota::gerar(parametros(300, 21));
        const QSet<QString> ufs{"SP", "PR", "SC", "RS", "MG", "RJ", "GO", "BA", "PE", "MT"};
        const QDateTime ref = referenciaPadrao();
        for (const PosicaoFrota& p : f.posicoes) {
            QVERIFY2(dentroDoBrasil(p.veiplatitude, p.veiplongitude),
                     qPrintable(QStringLiteral("%1 %2").arg(p.veiplatitude).arg(p.veiplongitude)));
            QVERIFY(ufs.contains(p.veipestado));
            QCOMPARE(p.veippais, QStringLiteral("Brasil"));
            QVERIFY(!p.veipmunicipio.isEmpty() && !p.veiprua.isEmpty() && !p.veipbairro.isEmpty());
            QVERIFY2(horarioValido(p.veipdata), qPrintable(p.veipdata));
            QVERIFY(p.veipdata <= textoHorario(ref));
            if (!p.veipignicao)
                QCOMPARE(p.veipvelocidade, quint8(0));
        }
        for (const PontoReferenciaFrota& p : f.pontos) {
            QVERIFY(dentroDoBrasil(p.porelatitude1, p.porelongitude1));
            QVERIFY(dentroDoBrasil(p.porelatitude2, p.porelongitude2));
            QVERIFY(p.porelatitude1 > p.porelatitude2 && p.porelongitude1 < p.porelongitude2);
        }
        for (const OcorrenciaFrota& o : f.ocorrencias) {
            QVERIFY2(horarioValido(o.ocodt_ocorrencia), qPrintable(o.ocodt_ocorrencia));
            if (!o.ocologinvisualizador.isEmpty())
                QVERIFY(horarioValido(o.ocodt_visualizado));
        }
        for (const VeiculoFrota& v : f.veiculos) {
            QVERIFY(horarioValido(v.veidtcriacao));
            QVERIFY(!v.veimodelo_marca.isEmpty() && !v.veicor.isEmpty() && !v.veidescricao.isEmpty());
            QVERIFY(v.veiEquipClasse != 0 && v.veiEquipClasseNova != 0);
            QCOMPARE(v.veisensor[0], quint8(1));   // panic button on input 1
        }
        for (const ClienteFrota& c : f.clientes) {
            QVERIFY2(QRegularExpression(QStringLiteral("^\\(\\d{2}\\) 9?\\d{4}-\\d{4}$")).match(c.clitelefone).hasMatch(),
                     qPrintable(c.clitelefone));
            QVERIFY2(QRegularExpression(QStringLiteral(", .+ - [A-Z]{2}$")).match(c.cliendereco).hasMatch(),
                     qPrintable(c.cliendereco));
        }
        // The reference moves every time with it.
        ParametrosFrota p = parametros(20, 21);
        p.referencia = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
        const Frota g = Frota::gerar(p);
        for (const PosicaoFrota& pos : g.posicoes)
            QVERIFY(pos.veipdata <= QStringLiteral("2025-01-02 03:04:05") && pos.veipdata > QStringLiteral("2024-12-29"));
    }

    // Battery readings are volts as a number alone, or "n/d"; the client adds the unit.
    void bateriaSemUnidade()
    {
        const Frota f = Frota::gerar(parametros(500, 31));
        const QRegularExpression volts(QStringLiteral("^\\d+\\.\\d$"));
        int lidas = 0;
        for (const PosicaoFrota& p : f.posicoes) {
            if (p.veipBateria2.isEmpty() || p.veipBateria2 == QLatin1String("n/d"))
                continue;
            QVERIFY2(volts.match(p.veipBateria2).hasMatch(), qPrintable(p.veipBateria2));
            ++lidas;
        }
        QVERIFY(lidas > 0);
    }

    void textosLatin1()
    {
        // Every text the fleet sends must survive Latin-1, the protocol's encoding.
        const Frota f = Frota::gerar(parametros(500, 31));
        bool acentos = false;
        auto ver = [&acentos](const QString& t) {
            acentos = acentos || t.contains(QChar(0xE3)) || t.contains(QChar(0xE7)) || t.contains(QChar(0xE9));
            return latin1(t);
        };
        for (const ClienteFrota& c : f.clientes)
            QVERIFY(ver(c.clinome) && ver(c.clitelefone) && ver(c.cliendereco));
        for (const VeiculoFrota& v : f.veiculos)
            QVERIFY(ver(v.veimodelo_marca) && ver(v.veidescricao) && ver(v.veinota1) && ver(v.veirota));
        for (const PosicaoFrota& p : f.posicoes)
            QVERIFY(ver(p.veipmunicipio) && ver(p.veiprua) && ver(p.veipbairro) && ver(p.veipporenome));
        for (const OcorrenciaFrota& o : f.ocorrencias)
            QVERIFY(ver(o.textoConf) && ver(o.ocoevento));
        for (const MotoristaFrota& m : f.motoristas)
            QVERIFY(ver(m.motonome) && ver(m.filinome));
        QVERIFY(acentos);
    }

    void divisaoDoTextoDaOcorrencia()
    {
        // Macro texts travel after a bar; composite rules (56, 57) keep their bar.
        const Frota f = Frota::gerar(parametros(300, 4, 4.0));
        int macros = 0, compostas = 0;
        for (const OcorrenciaFrota& o : f.ocorrencias) {
            const QString codigo = o.textoConf.section(QLatin1Char(' '), 0, 0);
            if (codigo == QLatin1String("56") || codigo == QLatin1String("57")) {
                QCOMPARE(o.ocoeventoconf, o.textoConf);
                QVERIFY(o.ocotextomacro.isEmpty());
                compostas += o.textoConf.contains(QLatin1Char('|'));
            } else if (o.textoConf.contains(QLatin1Char('|'))) {
                QCOMPARE(o.ocoeventoconf + QLatin1Char('|') + o.ocotextomacro, o.textoConf);
                ++macros;
            } else {
                QCOMPARE(o.ocoeventoconf, o.textoConf);
            }
        }
        QVERIFY(macros > 0);
        QVERIFY(compostas > 0);
    }

    // --- wire records, index by index against the protocol's tables ---

    void registroVeiculo()
    {
        VeiculoFrota v;
        v.veioid = 0x01020304;
        v.veiclioid = 77;
        v.veiplaca = QStringLiteral("ABC1D23");
        for (int i = 0; i < 12; ++i)
            v.veisensor[size_t(i)] = quint8(100 + i);
        for (int i = 0; i < 8; ++i)
            v.veiatuador[size_t(i)] = quint8(200 + i);
        v.veiEquipModelo = 13;
        v.veigrupo = QStringLiteral("Grupo Sul");
        v.veidtcriacao = QStringLiteral("2023-01-02 03:04:05");
        v.veiEquipClasseNova = 0xA0B0C0D0;
        const Bloco b = blocoVeiculo(v);
        QCOMPARE(b.quantidade(), 46);
        for (int i = 0; i < 46; ++i)
            QCOMPARE(int(b.parametros()[i].indice), i);
        QCOMPARE(b.valor(0), hex("04 03 02 01"));
        QCOMPARE(b.valor(2), QByteArray("ABC1D23"));
        QCOMPARE(b.valor(10), hex("64"));          // sensor 1
        QCOMPARE(b.valor(17), hex("6B"));          // sensor 8
        QCOMPARE(b.valor(18), hex("C8"));          // actuator 1
        QCOMPARE(b.valor(34), QByteArray("Grupo Sul"));
        QCOMPARE(b.valor(35), hex("0D"));          // equipment model
        QCOMPARE(b.valor(36), hex("6C"));          // sensor 9 comes after the model
        QCOMPARE(b.valor(39), hex("6F"));          // sensor 12
        QCOMPARE(b.valor(44), QByteArray("2023-01-02 03:04:05"));
        QCOMPARE(b.valor(45), hex("D0 C0 B0 A0"));
        QVERIFY(mesmos(lerVeiculo(b), v));
    }

    void registroPosicao()
    {
        PosicaoFrota p;
        p.veipveioid = 9;
        p.veiplatitude = -23.5;
        p.veipestado = QStringLiteral("SP");
        p.veippais = QStringLiteral("Brasil");
        p.veipnumero = 0x0102;
        for (int i = 0; i < 12; ++i)
            p.sensor[size_t(i)] = quint16(0x1000 + i);
        for (int i = 0; i < 8; ++i)
            p.atuador[size_t(i)] = quint16(0x2000 + i);
        p.veipBateria2 = QStringLiteral("12.6");
        p.veipGps2 = QStringLiteral("3D");
        p.umidDig3 = 1.0;
        const Bloco b = blocoPosicao(p);
        QCOMPARE(b.quantidade(), 56);
        QCOMPARE(b.valor(6), hex("00 00 00 00 00 80 37 C0"));   // -23.5
        QCOMPARE(b.valor(8), QByteArray("SP"));
        QCOMPARE(b.valor(12), QByteArray("Brasil"));             // country after the other address parts
        QCOMPARE(b.valor(13), hex("02 01"));
        QCOMPARE(b.valor(17), hex("00 10"));                     // sensor 1
        QCOMPARE(b.valor(21), hex("00 20"));                     // actuator 1
        QCOMPARE(b.valor(33), hex("04 10"));                     // sensor 5 after the reference point
        QCOMPARE(b.valor(40), hex("0B 10"));                     // sensor 12
        QCOMPARE(b.valor(41), hex("04 20"));                     // actuator 5
        QCOMPARE(b.valor(48), QByteArray("12.6"));               // battery before GPS
        QCOMPARE(b.valor(49), QByteArray("3D"));
        QCOMPARE(b.valor(55), hex("00 00 00 00 00 00 F0 3F"));
        QVERIFY(mesmos(lerPosicao(b), p));
    }

    void registrosDeOcorrencia()
    {
        OcorrenciaFrota o;
        o.ocooid = Q_UINT64_C(0x0000000500000001);
        o.ocoveioid = 3;
        o.textoConf = QStringLiteral("50 M 12|Início");
        o.ocologinvisualizador = QStringLiteral("op");
        o.ocodt_visualizado = QStringLiteral("2024-03-10 10:00:00");
        o.ocoeveoid = 509;
        o.ocovideoid = QStringLiteral("vídeo");
        o.ocovideostatus = 2;
        const Bloco bulk = blocoOcorrencia(o);
        QCOMPARE(bulk.quantidade(), 11);
        QCOMPARE(bulk.valor(0), hex("01 00 00 00 05 00 00 00"));
        QCOMPARE(bulk.valor(2), QByteArray("50 M 12|In\xED" "cio"));   // Latin-1
        QCOMPARE(bulk.valor(6), QByteArray("op"));
        QCOMPARE(bulk.valor(8), hex("FD 01 00 00"));
        QCOMPARE(bulk.valor(9), QByteArray("v\xC3\xAD" "deo"));     // UTF-8
        QCOMPARE(bulk.valor(10), hex("02 00 00 00"));
        QVERIFY(mesmos(lerOcorrencia(bulk), o));

        // The event has no viewer fields: rule, video and status move to 6, 7, 8.
        const Bloco evento = blocoOcorrenciaEvento(o);
        QCOMPARE(evento.quantidade(), 9);
        QCOMPARE(evento.valor(6), hex("FD 01 00 00"));
        QCOMPARE(evento.valor(8), hex("02 00 00 00"));

        AtualizacaoOcorrencia a;
        a.ocooid = 5;
        a.status = 'C';
        a.login = QStringLiteral("op");
        a.ocoeveoid = 4;
        const Bloco atualizacao = blocoAtualizacaoOcorrencia(a);
        QCOMPARE(atualizacao.quantidade(), 8);
        QCOMPARE(atualizacao.valor(1), QByteArray("C"));
        QCOMPARE(atualizacao.valor(3), QByteArray("op"));
        QCOMPARE(atualizacao.valor(5), hex("04 00 00 00"));
    }

    void registrosMenores()
    {
        ClienteFrota c{7, QStringLiteral("Logística Sá"), QStringLiteral("(11) 3333-4444"), QStringLiteral("Rua")};
        QCOMPARE(blocoCliente(c).codificar(),
                 hex("04 00 04 00 07 00 00 00 01 0C 00") + QByteArray("Log\xEDstica S\xE1")
                     + hex("02 0E 00") + QByteArray("(11) 3333-4444") + hex("03 03 00") + QByteArray("Rua"));
        QCOMPARE(blocoCliente(c, true).valor(1), c.clinome.toUtf8());

        NotificacaoFrota n{17, 2, QStringLiteral("RETIRADO"), QStringLiteral("Sinal Retirado"),
                           QStringLiteral("ABC1D23"), QStringLiteral("2024-03-10 10:00:00"), {}, {}};
        QCOMPARE(textoNotificacao(n), QStringLiteral("17|2|RETIRADO|Sinal Retirado|ABC1D23|2024-03-10 10:00:00"));
        n.id = -17;
        QVERIFY(textoNotificacao(n).startsWith(QStringLiteral("-17|")));
        const Bloco e = blocoNotificacao(n);
        QCOMPARE(e.quantidade(), 8);
        QCOMPARE(e.valor(0), hex("EF FF FF FF"));
        QCOMPARE(e.valor(7), QByteArray("ABC1D23"));   // plate last in the list element

        QCOMPARE(blocoAtuador(AtuadorFrota{516, QStringLiteral("Hora"), 'E', 1}).codificar(),
                 hex("04 00 02 00 04 02 01 04 00 48 6F 72 61 02 01 00 45 03 01 00 01"));
        QCOMPARE(blocoIdioma(IdiomaFrota{2, QStringLiteral("pt_BR"), QStringLiteral("Português")}).quantidade(), 3);
        QCOMPARE(blocoRelatorio(RelatorioFrota{}).quantidade(), 9);
        QCOMPARE(blocoPontoReferencia(PontoReferenciaFrota{}).quantidade(), 12);
        QCOMPARE(blocoMotorista(MotoristaFrota{}).quantidade(), 13);
    }

    // --- bulk answers ---

    void respostaEmArrays_data()
    {
        QTest::addColumn<int>("elementos");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("nenhum elemento") << 0 << 0 << hex("00");
        QTest::newRow("dois num array") << 2 << 0
                                        << hex("01 00 10 00 01 00 02 00 02 00 01 00 01 00 01 01 00 01 00 01");
        QTest::newRow("três em dois arrays")
            << 3 << 2
            << hex("02 00 10 00 01 00 02 00 02 00 01 00 01 00 01 01 00 01 00 01"
                   " 01 0B 00 01 00 02 00 01 00 01 00 01 00 02");
    }

    void respostaEmArrays()
    {
        QFETCH(int, elementos);
        QFETCH(int, maximo);
        QFETCH(QByteArray, esperado);
        QList<Bloco> lista;
        for (int i = 0; i < elementos; ++i)
            lista.append(Bloco().u8(quint8(i < 2 ? 1 : 2)));
        Bloco b;
        QString erro;
        QVERIFY2(montarRespostaEmArrays(lista, &b, &erro, maximo), qPrintable(erro));
        QCOMPARE(b.codificar(), esperado);
    }

    void respostaEmArraysNoLimite()
    {
        // Elements of 1,000 bytes: 65 fit an array of 65,535 bytes.
        QVector<QByteArray> mil(200, hex("01 00 E4 03") + QByteArray(996, 'x'));
        Bloco b;
        QVERIFY(montarRespostaEmArrays(mil, &b));
        QCOMPARE(b.quantidade(), 4);
        for (const Parametro& p : b.parametros())
            QVERIFY(p.valor.size() <= 0xFFFF);
        QList<Bloco> elementos;
        QVERIFY(lerArrays(b, &elementos));
        QCOMPARE(elementos.size(), 200);

        // More than 255 arrays cannot be written; an element bigger than an array neither.
        QString erro;
        QVERIFY(!montarRespostaEmArrays(QVector<QByteArray>(256 * 65, mil.first()), &b, &erro));
        QVERIFY2(erro.contains(QStringLiteral("255")), qPrintable(erro));
        QVERIFY(!montarRespostaEmArrays(QVector<QByteArray>{QByteArray(65530, 'x')}, &b, &erro));
    }

    void frotaMaximaCabeNumaResposta()
    {
        // The largest fleet the options accept: 40,000 vehicles, 150,000 occurrences.
        OpcoesServico o;
        QString erro;
        QVERIFY2(lerOpcoes({"qandu-testservice", "--vehicles", "40000", "--occurrences-per-vehicle", "3.75",
                            "--command-fleet"},
                           &o, &erro),
                 qPrintable(erro));
        ServicoTeste s;
        s.setOpcoes(o);
        for (quint16 codigo : {quint16(5), quint16(6), quint16(42)}) {
            Quadro q;
            q.tipo = 'C';
            q.codigo = codigo;
            const QList<Resposta> r = s.respostaFrota(q);
            QCOMPARE(r.size(), 1);
            QVERIFY2(r.first().tipo == Resposta::Ack,
                     qPrintable(QStringLiteral("%1: %2").arg(codigo).arg(r.first().texto)));
        }
    }

    // --- the login chain over a raw socket ---

    void cadeiaEmOrdem()
    {
        ServicoTeste s;
        preparar(s, 200, 1);
        const Frota f = s.frota();
        ClienteBruto c;
        const quint16 pid = logar(c, s.porta());
        QVERIFY(pid != 0);

        // The chain as the client sends it, each answer read before the next request.
        const QByteArray ocorrencias = "C" + le16(42) + le16(11) + hex("04 00 04 00 00 00 00 00 01 04 00 0A 00 00 00")
            + hex("02 13 00") + QByteArray("2024-03-10 08:00:00") + hex("03 13 00") + QByteArray("2024-03-10 14:00:00");
        const QList<QPair<quint16, QByteArray>> cadeia = {
            {368, pedido(368, 1)}, {41, pedido(41, 2)},  {317, pedido(317, 3)}, {338, pedido(338, 4)},
            {385, pedido(385, 5)}, {421, pedido(421, 6)}, {422, pedido(422, 7)}, {8, pedido(8, 8)},
            {5, pedido(5, 9)},     {6, pedido(6, 10)},   {42, ocorrencias},      {123, pedido(123, 12)},
            {345, pedido(345, 13)},
        };
        QList<QuadroServico> respostas;
        for (const auto& p : cadeia) {
            c.enviar(p.second);
            QuadroServico q;
            QVERIFY2(c.ler(&q), qPrintable(QString::number(p.first)));
            QCOMPARE(q.tipo, 'A');
            QCOMPARE(q.codigo, p.first);
            QCOMPARE(q.ticket, quint16(respostas.size() + 1));
            respostas.append(q);
        }

        // Requests recorded in arrival order, with their parameters.
        QList<quint16> codigos;
        for (const Quadro& q : s.quadros('C'))
            codigos.append(q.codigo);
        QCOMPARE(codigos, (QList<quint16>{368, 41, 317, 338, 385, 421, 422, 8, 5, 6, 42, 123, 345}));
        QCOMPARE(s.quadros('C', 42).first().bloco.lerTexto(2), QStringLiteral("2024-03-10 08:00:00"));

        // Bulk answers read back with the service's own reader equal the fleet.
        QList<Bloco> e;
        QVERIFY(lerArrays(respostas[0].bloco, &e));
        QCOMPARE(e.size(), f.clientes.size());
        for (int i = 0; i < e.size(); ++i)
            QVERIFY(mesmos(lerCliente(e[i]), f.clientes[i]));
        QVERIFY(lerArrays(respostas[8].bloco, &e));
        QCOMPARE(e.size(), 200);
        for (int i = 0; i < e.size(); ++i)
            QVERIFY2(mesmos(lerVeiculo(e[i]), f.veiculos[i]), qPrintable(f.veiculos[i].veiplaca));
        QVERIFY(lerArrays(respostas[9].bloco, &e));
        QCOMPARE(e.size(), 200);
        for (int i = 0; i < e.size(); ++i)
            QVERIFY(mesmos(lerPosicao(e[i]), f.posicoes[i]));
        QVERIFY(lerArrays(respostas[10].bloco, &e));
        QCOMPARE(e.size(), f.ocorrencias.size());
        for (int i = 0; i < e.size(); ++i) {
            QCOMPARE(e[i].quantidade(), 11);
            QVERIFY(mesmos(lerOcorrencia(e[i]), f.ocorrencias[i]));
        }
        QVERIFY(lerArrays(respostas[7].bloco, &e));   // actuator types
        QCOMPARE(e.size(), f.atuadores.size());
        QCOMPARE(e.first().lerU16(0), f.atuadores.first().atuoid);
        QCOMPARE(e.first().lerTexto(1), f.atuadores.first().atudescricao);
        QVERIFY(lerArrays(respostas[1].bloco, &e));   // reference points, 12 fields
        QCOMPARE(e.size(), f.pontos.size());
        QCOMPARE(e.first().quantidade(), 12);
        QCOMPARE(e.first().lerReal(4), f.pontos.first().porelatitude1);
        QVERIFY(lerArrays(respostas[2].bloco, &e));   // drivers, 13 fields
        QCOMPARE(e.size(), f.motoristas.size());
        QCOMPARE(e.last().lerTexto(12), f.motoristas.last().moto_doc);
        QVERIFY(lerArrays(respostas[5].bloco, &e));   // languages
        QCOMPARE(e.size(), 4);
        QCOMPARE(e[1].lerTexto(1), QStringLiteral("pt_BR"));
        QVERIFY(lerArrays(respostas[11].bloco, &e));  // report list, 9 fields
        QCOMPARE(e.size(), f.relatorios.size());
        QCOMPARE(e.first().quantidade(), 9);
        QVERIFY(lerArrays(respostas[4].bloco, &e));   // notices not concluded, dated as the service writes them
        QVERIFY(!e.isEmpty());
        for (const Bloco& x : e) {
            const NotificacaoFrota n = lerNotificacao(x);
            QVERIFY(n.dataConclusao.isEmpty());
            QVERIFY2(QDateTime::fromString(n.dataHora, QStringLiteral("dd-MM-yyyy HH:mm:ss")).isValid(),
                     qPrintable(n.dataHora));
        }

        // Small answers with the defaults.
        QCOMPARE(respostas[3].bruto, hex("41 52 01 04 00 01 00 04 00 00 00 00 00"));   // not a managing company
        QCOMPARE(respostas[12].bruto, hex("41 59 01 0D 00 01 00 04 00 01 00 00 00"));  // chat authorised
        QCOMPARE(respostas[6].bruto,
                 hex("41 A6 01 07 00 02 00 02 00 01 00 01 01 00") + QByteArray("0"));

        // The event connection logs in with the session's pid.
        ClienteBruto eventos;
        QVERIFY(eventos.conectar(s.porta()));
        eventos.enviar(loginHex(pid));
        QuadroServico q;
        QVERIFY(eventos.ler(&q));
        QCOMPARE(q.tipo, 'A');
        QCOMPARE(q.codigo, quint16(1));
        QCOMPARE(q.bloco.lerU16(0), pid);
        QVERIFY(s.conexao(TipoConexao::Eventos) > 0);
    }

    void cargaGrande()
    {
        // 5,000 vehicles with 20,000 open occurrences, split over several arrays.
        ServicoTeste s;
        preparar(s, 5000, 8, 4.0);
        const Frota& f = s.frota();
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        QList<Bloco> e;
        int arrays = 0;
        QVERIFY(pedirLista(c, pedido(5, 1), &e, &arrays));
        QCOMPARE(e.size(), 5000);
        QVERIFY(arrays > 1);
        QVERIFY(mesmos(lerVeiculo(e.last()), f.veiculos.last()));
        QVERIFY(pedirLista(c, pedido(6, 2), &e, &arrays));
        QCOMPARE(e.size(), 5000);
        QVERIFY(mesmos(lerPosicao(e[2500]), f.posicoes[2500]));
        QVERIFY(pedirLista(c, pedido(42, 3), &e, &arrays));
        QCOMPARE(e.size(), 20000);
        QVERIFY(arrays > 1);
        for (int i = 0; i < e.size(); i += 997)
            QVERIFY(mesmos(lerOcorrencia(e[i]), f.ocorrencias[i]));
        QVERIFY(mesmos(lerOcorrencia(e.last()), f.ocorrencias.last()));
    }

    void elementosPorArray()
    {
        ServicoTeste s;
        preparar(s, 250, 2);
        s.setElementosPorArray(150);
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        QuadroServico q;
        QList<Bloco> e;
        QVERIFY(pedirLista(c, pedido(5, 1), &e, nullptr, &q));
        QCOMPARE(q.bloco.quantidade(), 2);
        ArrayBloco a;
        QVERIFY(ArrayBloco::decodificar(q.bloco.parametros()[0].valor, &a));
        QCOMPARE(a.elementos.size(), 150);
        QVERIFY(ArrayBloco::decodificar(q.bloco.parametros()[1].valor, &a));
        QCOMPARE(a.elementos.size(), 100);
        QCOMPARE(e.size(), 250);
    }

    void roteiroPrevalece()
    {
        ServicoTeste s;
        preparar(s, 10, 1);
        s.enfileirarResposta(368, Resposta::nack(QStringLiteral("Sem clientes.")));
        s.definirResposta(338, [](const Quadro&) { return QList<Resposta>{Resposta::ack(Bloco().u32(1))}; });
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        QuadroServico q;
        c.enviar(pedido(368, 1));
        QVERIFY(c.ler(&q));
        QCOMPARE(q.tipo, 'N');
        QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("Sem clientes."));
        c.enviar(pedido(368, 2));   // queue used up: the fleet answers again
        QVERIFY(c.ler(&q));
        QCOMPARE(q.tipo, 'A');
        QList<Bloco> e;
        QVERIFY(lerArrays(q.bloco, &e));
        QCOMPARE(e.size(), s.frota().clientes.size());
        c.enviar(pedido(338, 3));
        QVERIFY(c.ler(&q));
        QCOMPARE(q.bloco.lerU32(0), 1u);

        // Fleet answers off: nothing but the scripts.
        s.setRespostasFrota(false);
        c.enviar(pedido(5, 4));
        QVERIFY(s.esperarQuadro([](const Quadro& x) { return x.tipo == 'C' && x.ticket == 4; }, 5000));
        QVERIFY(c.lerDurante(150).isEmpty());
    }

    void respostasPequenas_data()
    {
        QTest::addColumn<QByteArray>("pedido");
        QTest::addColumn<QByteArray>("resposta");
        QTest::newRow("contexto 450") << pedidoU(450, 9, {1}) << hex("41 C2 01 09 00 01 00 02 00 00 00");
        QTest::newRow("expiração 125")
            << pedido(125, 9) << hex("41 7D 00 09 00 03 00 04 00 2C 01 00 00 01 04 00 08 07 00 00 02 01 00 01");
        QTest::newRow("bloqueio 2, aceite simples") << pedidoU(2, 9, {5}) << hex("41 02 00 09 00 00");
        QTest::newRow("sem resposta, código fora da tabela") << pedido(600, 9) << QByteArray();
    }

    // The keypad message list: a block with the byte count, then the zero-ended texts.
    // The Kx71 macro list: a 32-bit number of arrays, then the arrays.
    void listasTeclado()
    {
        ServicoTeste s;
        preparar(s, 10, 1);
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        QByteArray textos;
        for (const QString& t : s.teclados().mensagensKx61)
            textos += t.toLatin1() + '\0';
        QVERIFY(!textos.isEmpty());
        c.enviar(pedido(79, 9));
        QCOMPARE(c.receber(13 + textos.size()), hex("41 4F 00 09 00 01 00 04 00") + le32(quint32(textos.size())) + textos);

        c.enviar(pedido(363, 10));
        QCOMPARE(c.receber(9), hex("41 6B 01 0A 00 01 00 00 00"));
        const QByteArray cabecalho = c.receber(3);
        QCOMPARE(cabecalho.at(0), '\0');
        const int n = quint8(cabecalho.at(1)) | quint8(cabecalho.at(2)) << 8;
        ArrayBloco a;
        QVERIFY(ArrayBloco::decodificar(c.receber(n), &a));
        QCOMPARE(a.elementos.size(), s.teclados().macros.size());
        QCOMPARE(a.elementos.at(0).lerU32(0), s.teclados().macros.at(0).mtkxoid);
        QCOMPARE(a.elementos.at(0).quantidade(), 7);
        QVERIFY(c.lerDurante(100).isEmpty());
    }

    void respostasPequenas()
    {
        QFETCH(QByteArray, pedido);
        QFETCH(QByteArray, resposta);
        ServicoTeste s;
        preparar(s, 10, 1);
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        c.enviar(pedido);
        if (resposta.isEmpty()) {
            QVERIFY(s.esperarQuadro('C', -1, 5000));
            QVERIFY(c.lerDurante(150).isEmpty());
            return;
        }
        QCOMPARE(c.receber(resposta.size()), resposta);
        QVERIFY(c.lerDurante(100).isEmpty());   // nothing after it
    }

    void respostasConfiguraveis()
    {
        ServicoTeste s;
        preparar(s, 10, 1);
        s.setLoginGerenciadora(true);
        s.setChatAutorizado(false);
        s.setContexto(4);
        s.setTokenVideo(QStringLiteral("tk"), QStringLiteral("Bearer"), 600, QStringLiteral("https://127.0.0.1:9"));
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        QuadroServico q;
        c.enviar(pedido(338, 1));
        QVERIFY(c.ler(&q));
        QCOMPARE(q.bloco.lerU32(0), 1u);
        c.enviar(pedido(345, 2));
        QVERIFY(c.ler(&q));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        c.enviar(pedidoU(450, 3, {1}));
        QVERIFY(c.ler(&q));
        QCOMPARE(q.bloco.lerU16(0), quint16(4));
        c.enviar(pedido(466, 4));
        QVERIFY(c.ler(&q));
        QCOMPARE(q.bruto, hex("41 D2 01 04 00 04 00 02 00 74 6B 01 06 00 42 65 61 72 65 72 02 04 00 58 02 00 00 03 13 00")
                              + QByteArray("https://127.0.0.1:9"));

        // Without a token of its own the service gives one fixed by the seed.
        ServicoTeste t;
        preparar(t, 10, 1);
        ClienteBruto d;
        QVERIFY(logar(d, t.porta()) != 0);
        d.enviar(pedido(466, 1));
        QVERIFY(d.ler(&q));
        QCOMPARE(q.bloco.quantidade(), 4);
        QCOMPARE(q.bloco.lerTexto(0).size(), 64);
        QCOMPARE(q.bloco.lerU32(2), 3600u);
        QVERIFY(q.bloco.lerTexto(3).startsWith(QStringLiteral("https://127.0.0.1")));
    }

    void ocorrenciasDeUmVeiculo()
    {
        ServicoTeste s;
        preparar(s, 40, 6, 5.0);
        const Frota& f = s.frota();
        const quint32 veioid = f.ocorrencias.first().ocoveioid;
        const QVector<OcorrenciaFrota> dele = f.ocorrenciasDoVeiculo(veioid);
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        QList<Bloco> e;
        QVERIFY(pedirLista(c, pedidoU(405, 1, {0, 10, veioid}), &e));
        QCOMPARE(e.size(), dele.size());
        for (int i = 0; i < e.size(); ++i)
            QVERIFY(mesmos(lerOcorrencia(e[i]), dele[i]));
        QVERIFY(pedirLista(c, pedidoU(405, 2, {0, 10, 1}), &e));   // unknown vehicle
        QVERIFY(e.isEmpty());
    }

    void notificacoes()
    {
        ServicoTeste s;
        preparar(s, 200, 12);
        const Frota& f = s.frota();
        QVERIFY(f.notificacoes.size() >= 8);
        const NotificacaoFrota alvo = f.notificacoes[3];
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        QList<Bloco> e;

        // Search by plate (with or without the dash) and by dates.
        QVERIFY(pedirLista(c, pedidoS(377, 1, {"", "", alvo.placa.toLatin1()}), &e));
        QVERIFY(!e.isEmpty());
        bool achou = false;
        for (const Bloco& b : e) {
            const NotificacaoFrota n = lerNotificacao(b);
            QCOMPARE(n.placa, alvo.placa);
            achou = achou || mesmos(n, alvo);
        }
        QVERIFY(achou);
        QVERIFY(pedirLista(c, pedidoS(377, 2, {"", "", ""}), &e));
        QCOMPARE(e.size(), f.notificacoes.size());
        QVERIFY(pedirLista(c, pedidoS(377, 3, {alvo.dataHora.toLatin1(), alvo.dataHora.toLatin1(), ""}), &e));
        QVERIFY(!e.isEmpty());
        for (const Bloco& b : e)
            QCOMPARE(lerNotificacao(b).dataHora, alvo.dataHora);
        QVERIFY(pedirLista(c, pedidoS(377, 4, {"2030-01-01", "2030-01-31", ""}), &e));
        QVERIFY(e.isEmpty());
    }

    void layoutAtual()
    {
        ServicoTeste s;
        preparar(s, 80, 5);
        const Frota& f = s.frota();
        ClienteBruto c;
        QVERIFY(logar(c, s.porta()) != 0);
        int comLayout = 0;
        for (int i = 0; i < f.veiculos.size(); ++i) {
            c.enviar(pedidoU(64, quint16(i), {f.veiculos[i].veioid}));
            QuadroServico q;
            QVERIFY(c.ler(&q));
            QCOMPARE(q.codigo, quint16(64));
            comLayout += q.bloco.quantidade() == 2;
            QVERIFY(q.bloco.quantidade() == 1 || !q.bloco.lerTexto(1).isEmpty());
        }
        QVERIFY(comLayout > 0 && comLayout < f.veiculos.size());
    }

    // --- live events ---

    void eventoDeCadaTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("parametros");
        QTest::newRow("cliente") << int(TipoEventoVivo::AtualizacaoCliente) << 4;
        QTest::newRow("veículo") << int(TipoEventoVivo::AtualizacaoVeiculo) << 46;
        QTest::newRow("remoção de cliente") << int(TipoEventoVivo::RemocaoCliente) << 1;
        QTest::newRow("remoção de veículo") << int(TipoEventoVivo::RemocaoVeiculo) << 2;
        QTest::newRow("posição") << int(TipoEventoVivo::Posicao) << 56;
        QTest::newRow("nova ocorrência") << int(TipoEventoVivo::NovaOcorrencia) << 9;
        QTest::newRow("atualização de ocorrência") << int(TipoEventoVivo::AtualizacaoOcorrencia) << 8;
        QTest::newRow("popup") << int(TipoEventoVivo::Popup) << 1;
        QTest::newRow("notificação") << int(TipoEventoVivo::Notificacao) << 1;
    }

    void eventoDeCadaTipo()
    {
        QFETCH(int, tipo);
        QFETCH(int, parametros);
        ServicoTeste s;
        preparar(s, 30, 14);
        ClienteBruto principal, eventos;
        const quint16 pid = logar(principal, s.porta());
        QVERIFY(pid != 0);
        QCOMPARE(s.enviarEventoFrota(TipoEventoVivo(tipo)), -1);   // no event connection yet
        QVERIFY(eventos.conectar(s.porta()));
        eventos.enviar(loginHex(pid));
        QuadroServico q;
        QVERIFY(eventos.ler(&q));
        const Frota antes = s.frota();

        const int ticket = s.enviarEventoFrota(TipoEventoVivo(tipo));
        QVERIFY(ticket > 0);
        QVERIFY(eventos.ler(&q));
        QCOMPARE(q.tipo, 'E');
        QCOMPARE(int(q.codigo), tipo);
        QCOMPARE(int(q.ticket), ticket);
        QCOMPARE(q.bloco.quantidade(), parametros);
        for (int i = 0; i < parametros; ++i)
            QCOMPARE(int(q.bloco.parametros()[i].indice), i);

        // The fleet holds what the client was told.
        const Frota& depois = s.frota();
        switch (TipoEventoVivo(tipo)) {
        case TipoEventoVivo::AtualizacaoCliente: {
            const ClienteFrota c = lerCliente(q.bloco, true);
            QVERIFY(mesmos(depois.clientes[depois.indiceCliente(c.clioid)], c));
            break;
        }
        case TipoEventoVivo::AtualizacaoVeiculo: {
            const VeiculoFrota v = lerVeiculo(q.bloco);
            QVERIFY(mesmos(depois.veiculos[depois.indiceVeiculo(v.veioid)], v));
            break;
        }
        case TipoEventoVivo::RemocaoCliente: {
            const quint32 clioid = q.bloco.lerU32(0);
            QCOMPARE(depois.indiceCliente(clioid), -1);
            for (const VeiculoFrota& v : depois.veiculos)
                QVERIFY(v.veiclioid != clioid);
            QVERIFY(depois.veiculos.size() < antes.veiculos.size());
            QCOMPARE(depois.posicoes.size(), depois.veiculos.size());
            break;
        }
        case TipoEventoVivo::RemocaoVeiculo: {
            const quint32 veioid = q.bloco.lerU32(0);
            QCOMPARE(depois.indiceVeiculo(veioid), -1);
            QCOMPARE(depois.indicePosicao(veioid), -1);
            QVERIFY(depois.ocorrenciasDoVeiculo(veioid).isEmpty());
            QCOMPARE(q.bloco.lerU32(1), antes.veiculos[antes.indiceVeiculo(veioid)].veiclioid);
            break;
        }
        case TipoEventoVivo::Posicao: {
            const PosicaoFrota p = lerPosicao(q.bloco);
            QVERIFY(mesmos(depois.posicoes[depois.indicePosicao(p.veipveioid)], p));
            QVERIFY(horarioValido(p.veipdata));
            QVERIFY(p.veipdata > textoHorario(referenciaPadrao()));
            QVERIFY(dentroDoBrasil(p.veiplatitude, p.veiplongitude));
            break;
        }
        case TipoEventoVivo::NovaOcorrencia: {
            const OcorrenciaFrota o = lerOcorrencia(q.bloco, true);
            QCOMPARE(o.ocooid, antes.proximaOcorrencia);
            QCOMPARE(depois.ocorrencias.size(), antes.ocorrencias.size() + 1);
            QVERIFY(mesmos(depois.ocorrencias.last(), o));
            QVERIFY(antes.indiceVeiculo(o.ocoveioid) >= 0);
            break;
        }
        case TipoEventoVivo::AtualizacaoOcorrencia: {
            const quint64 id = q.bloco.lerU64(0);
            const char status = char(q.bloco.lerU8(1));
            const int i = depois.indiceOcorrencia(id);
            QVERIFY(antes.indiceOcorrencia(id) >= 0);
            if (status == 'O') {
                QCOMPARE(i, -1);
            } else if (status == 'I') {
                QCOMPARE(depois.ocorrencias[i].ocologinvisualizador, q.bloco.lerTexto(3));
                QCOMPARE(depois.ocorrencias[i].ocodt_visualizado, q.bloco.lerTexto(4));
            } else {
                QCOMPARE(depois.ocorrencias[i].ocovideostatus, q.bloco.lerU32(7));
            }
            break;
        }
        case TipoEventoVivo::Popup:
            QVERIFY(!q.bloco.lerTexto(0).isEmpty());
            break;
        case TipoEventoVivo::Notificacao: {
            const QStringList campos = q.bloco.lerTexto(0).split(QLatin1Char('|'));
            QCOMPARE(campos.size(), 6);
            const int id = campos[0].toInt();
            QVERIFY2(QDateTime::fromString(campos[5], QStringLiteral("dd-MM-yyyy HH:mm:ss")).isValid(),
                     qPrintable(campos[5]));
            if (id > 0)
                QCOMPARE(depois.notificacoes.last().id, id);
            else
                QCOMPARE(depois.indiceNotificacao(-id), -1);
            break;
        }
        }

        // The reply is matched to the event; an 'N' keeps its reason.
        QSignalSpy respondido(&s, &ServicoTeste::eventoRespondido);
        eventos.enviar("N" + le16(quint16(tipo)) + le16(quint16(ticket)) + hex("01 00 05 00") + "falta");
        QVERIFY(s.esperarRespostasEventos(5000));
        QCOMPARE(respondido.size(), 1);
        const EventoEnviado e = s.eventosEnviados().last();
        QCOMPARE(e.resposta, 'N');
        QCOMPARE(e.motivo, QStringLiteral("falta"));
        QCOMPARE(int(e.codigo), tipo);
    }

    void atualizacoesDeOcorrencia_data()
    {
        QTest::addColumn<char>("status");
        QTest::addColumn<quint32>("regra");
        QTest::addColumn<QList<int>>("restam");       // of occurrences 0 to 4
        QTest::addColumn<QList<int>>("vistas");
        // Five occurrences of one vehicle: 0, 1 and 3 of rule 502, 2 and 4 of rule 4.
        QTest::newRow("V até a 3") << 'V' << 502u << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 1, 3};
        QTest::newRow("I só a 1") << 'I' << 502u << QList<int>{0, 1, 2, 3, 4} << QList<int>{1};
        QTest::newRow("C até a 3") << 'C' << 502u << QList<int>{2, 4} << QList<int>{};
        QTest::newRow("O só a 1") << 'O' << 502u << QList<int>{0, 2, 3, 4} << QList<int>{};
        QTest::newRow("C comando expirado") << 'C' << 4u << QList<int>{0, 1, 3} << QList<int>{};
        QTest::newRow("O comando expirado") << 'O' << 4u << QList<int>{0, 1, 3, 4} << QList<int>{};
        QTest::newRow("vídeo") << 'X' << 502u << QList<int>{0, 1, 2, 3, 4} << QList<int>{};
    }

    void atualizacoesDeOcorrencia()
    {
        QFETCH(char, status);
        QFETCH(quint32, regra);
        QFETCH(QList<int>, restam);
        QFETCH(QList<int>, vistas);
        ServicoTeste s;
        preparar(s, 5, 2, 0.0);
        Frota f = s.frota();
        const quint32 veioid = f.veiculos.first().veioid;
        const quint32 regras[] = {502, 502, 4, 502, 4};
        for (int i = 0; i < 5; ++i) {
            OcorrenciaFrota o;
            o.ocooid = 1000 + quint64(i);
            o.ocoveioid = veioid;
            o.ocoeveoid = regras[i];
            o.textoConf = QStringLiteral("2 E 1");
            f.ocorrencias.append(o);
        }
        s.setFrota(f);
        ClienteBruto principal, eventos;
        const quint16 pid = logar(principal, s.porta());
        QVERIFY(eventos.conectar(s.porta()));
        eventos.enviar(loginHex(pid));
        QuadroServico q;
        QVERIFY(eventos.ler(&q));

        AtualizacaoOcorrencia a;
        a.ocooid = regra == 4 ? 1002 : (status == 'V' || status == 'C' ? 1003 : 1001);
        a.status = status;
        a.ocoeveoid = regra;
        a.login = QStringLiteral("op");
        a.dataHora = QStringLiteral("2024-03-10 14:00:00");
        a.videoid = QStringLiteral("v1");
        a.videostatus = 3;
        QVERIFY(s.enviarAtualizacaoOcorrencia(a) > 0);
        QVERIFY(eventos.ler(&q));
        QCOMPARE(q.bloco.lerU8(1), quint8(status));

        const Frota& d = s.frota();
        QList<int> ficaram, foramVistas;
        for (const OcorrenciaFrota& o : d.ocorrencias) {
            ficaram.append(int(o.ocooid - 1000));
            if (!o.ocologinvisualizador.isEmpty())
                foramVistas.append(int(o.ocooid - 1000));
        }
        QCOMPARE(ficaram, restam);
        QCOMPARE(foramVistas, vistas);
        if (status == 'X')
            QCOMPARE(d.ocorrencias[d.indiceOcorrencia(1001)].ocovideoid, QStringLiteral("v1"));
    }

    void eventosAlteramAsRespostas()
    {
        // A re-login after events gets the fleet as the events left it.
        ServicoTeste s;
        preparar(s, 20, 3);
        ClienteBruto principal, eventos;
        const quint16 pid = logar(principal, s.porta());
        QVERIFY(eventos.conectar(s.porta()));
        eventos.enviar(loginHex(pid));
        QuadroServico q;
        QVERIFY(eventos.ler(&q));
        QList<Bloco> antes;
        QVERIFY(pedirLista(principal, pedido(368, 1), &antes));
        const quint32 clioid = s.frota().clientes.first().clioid;
        QVERIFY(s.enviarRemocaoCliente(clioid) > 0);
        ClienteFrota novo{999, QStringLiteral("Cliente Novo"), QStringLiteral("(11) 3000-0000"), QStringLiteral("Rua")};
        QVERIFY(s.enviarCliente(novo) > 0);
        QList<Bloco> depois;
        QVERIFY(pedirLista(principal, pedido(368, 2), &depois));
        QCOMPARE(depois.size(), antes.size());
        QVERIFY(mesmos(lerCliente(depois.last()), novo));
        for (const Bloco& b : depois)
            QVERIFY(b.lerU32(0) != clioid);
        QVERIFY(pedirLista(principal, pedido(5, 3), &depois));
        QCOMPARE(depois.size(), s.frota().veiculos.size());
    }

    void eventosNaTaxa()
    {
        ServicoTeste s;
        preparar(s, 100, 17);
        QVERIFY(!s.iniciarEventos(0));
        QVERIFY(s.iniciarEventos(50));
        QVERIFY(s.eventosAtivos());

        // Nothing goes out while no client listens.
        QTest::qWait(300);
        QVERIFY(s.eventosEnviados().isEmpty());

        ClienteBruto principal, eventos;
        const quint16 pid = logar(principal, s.porta());
        QVERIFY(eventos.conectar(s.porta()));
        eventos.enviar(loginHex(pid));
        QuadroServico q;
        QVERIFY(eventos.ler(&q));
        QCOMPARE(q.codigo, quint16(1));

        // About 100 events in two seconds; the bounds are wide on purpose.
        const QList<QuadroServico> recebidos = eventos.lerDurante(2000);
        QVERIFY2(recebidos.size() >= 10 && recebidos.size() <= 400, qPrintable(QString::number(recebidos.size())));
        QHash<int, int> porCodigo;
        const QHash<int, int> PARAMETROS{{1, 4}, {2, 46}, {5, 56}, {6, 9}, {7, 8}, {8, 1}, {9, 1}};
        for (const QuadroServico& e : recebidos) {
            QCOMPARE(e.tipo, 'E');
            QVERIFY2(PARAMETROS.contains(e.codigo), qPrintable(QString::number(e.codigo)));
            QCOMPARE(e.bloco.quantidade(), PARAMETROS.value(e.codigo));
            ++porCodigo[e.codigo];
            eventos.enviar("A" + le16(e.codigo) + le16(e.ticket));
        }
        QVERIFY(porCodigo.value(5) > 0);   // positions lead the mix

        s.pararEventos();
        QVERIFY(!s.eventosAtivos());
        const QList<QuadroServico> resto = eventos.lerDurante(100);   // frames already on their way
        for (const QuadroServico& e : resto)
            eventos.enviar("A" + le16(e.codigo) + le16(e.ticket));
        QVERIFY(s.esperarRespostasEventos(5000));
        const int total = s.eventosEnviados().size();
        QCOMPARE(total, recebidos.size() + resto.size());
        for (const EventoEnviado& e : s.eventosEnviados())
            QCOMPARE(e.resposta, 'A');
        QVERIFY(eventos.lerDurante(300).isEmpty());
        QCOMPARE(s.eventosEnviados().size(), total);
    }

    void pesosDosEventos()
    {
        ServicoTeste s;
        preparar(s, 20, 17);
        for (int t = 1; t <= 9; ++t)
            s.definirPesoEvento(TipoEventoVivo(t), 0);
        s.definirPesoEvento(TipoEventoVivo::Popup, 1);
        ClienteBruto principal, eventos;
        const quint16 pid = logar(principal, s.porta());
        QVERIFY(eventos.conectar(s.porta()));
        eventos.enviar(loginHex(pid));
        QuadroServico q;
        QVERIFY(eventos.ler(&q));
        QVERIFY(s.iniciarEventos(200));
        const QList<QuadroServico> recebidos = eventos.lerDurante(500);
        s.pararEventos();
        QVERIFY(!recebidos.isEmpty());
        for (const QuadroServico& e : recebidos)
            QCOMPARE(e.codigo, quint16(8));
    }

    // Popups come at a rate of their own, not in the drawn share: none among a few hundred
    // events at the default rate (one a minute) or at none, and soon several when a test
    // asks for twenty a second.
    void popupsNaTaxa_data()
    {
        QTest::addColumn<double>("porMinuto");   // below 0: the default
        QTest::addColumn<int>("popups");         // at least that many; 0: none
        QTest::newRow("padrão") << -1.0 << 0;
        QTest::newRow("nenhum") << 0.0 << 0;
        QTest::newRow("vinte por segundo") << 1200.0 << 5;
    }

    void popupsNaTaxa()
    {
        QFETCH(double, porMinuto);
        QFETCH(int, popups);
        ServicoTeste s;
        preparar(s, 20, 19);
        if (porMinuto >= 0)
            s.setPopupsPorMinuto(porMinuto);
        ClienteBruto principal, eventos;
        const quint16 pid = logar(principal, s.porta());
        QVERIFY(pid != 0);
        QVERIFY(eventos.conectar(s.porta()));
        eventos.enviar(loginHex(pid));
        QuadroServico q;
        QVERIFY(eventos.ler(&q));
        QVERIFY(s.iniciarEventos(200));
        int total = 0;
        int vistos = 0;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000 && (popups ? vistos < popups : total < 300)) {
            for (const QuadroServico& e : eventos.lerDurante(100)) {
                ++total;
                vistos += e.codigo == 8 ? 1 : 0;
                eventos.enviar("A" + le16(e.codigo) + le16(e.ticket));
            }
        }
        s.pararEventos();
        if (popups) {
            QVERIFY2(vistos >= popups, qPrintable(QStringLiteral("%1 de %2").arg(vistos).arg(total)));
        } else {
            QVERIFY(total >= 300);
            QCOMPARE(vistos, 0);
        }
    }

    void eventosDeterministicos()
    {
        // The same seed draws the same events, whatever the timing.
        QList<QByteArray> sequencias[2];
        for (auto& sequencia : sequencias) {
            ServicoTeste s;
            preparar(s, 50, 23);
            ClienteBruto principal, eventos;
            const quint16 pid = logar(principal, s.porta());
            QVERIFY(eventos.conectar(s.porta()));
            eventos.enviar(loginHex(pid));
            QuadroServico q;
            QVERIFY(eventos.ler(&q));
            for (int i = 0; i < 40; ++i) {
                QVERIFY(s.enviarEventoFrota(i % 2 ? TipoEventoVivo::Posicao : TipoEventoVivo::NovaOcorrencia) > 0);
                QVERIFY(eventos.ler(&q));
                sequencia.append(q.bruto);
            }
        }
        QCOMPARE(sequencias[0], sequencias[1]);
    }

    // --- options and the program ---

    void opcoesDaFrota_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("padrões") << QStringList{} << true << "3 0 -";
        QTest::newRow("média e horário")
            << QStringList{"--occurrences-per-vehicle", "4", "--reference-time", "2025-06-01 08:30:00"} << true
            << "4 0 2025-06-01 08:30:00";
        QTest::newRow("agora") << QStringList{"--reference-time", "now"} << true << "3 1 -";
        QTest::newRow("horário ruim") << QStringList{"--reference-time", "ontem"} << false << "Horário de referência";
        QTest::newRow("média negativa") << QStringList{"--occurrences-per-vehicle", "-1"} << false << "ocorrências";
        QTest::newRow("veículos no limite") << QStringList{"--vehicles", "40000"} << true << "3 0 -";
        QTest::newRow("veículos acima do limite") << QStringList{"--vehicles", "40001"} << false << "veículos inválida";
        QTest::newRow("ocorrências demais")
            << QStringList{"--vehicles", "40000", "--occurrences-per-vehicle", "6"} << false << "Ocorrências demais";
    }

    void opcoesDaFrota()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, ok);
        QFETCH(QString, trecho);
        OpcoesServico o;
        QString erro;
        QCOMPARE(lerOpcoes(QStringList{"qandu-testservice"} + argumentos, &o, &erro), ok);
        if (ok) {
            const QString lido = QStringLiteral("%1 %2 %3")
                                     .arg(o.ocorrenciasPorVeiculo)
                                     .arg(int(o.referenciaAgora))
                                     .arg(o.referencia.isValid() ? textoHorario(o.referencia) : QStringLiteral("-"));
            QCOMPARE(lido, trecho);
        } else {
            QVERIFY2(erro.contains(trecho), qPrintable(erro));
        }
    }

    void referenciaAgora()
    {
        OpcoesServico o;
        o.veiculos = 20;
        o.referenciaAgora = true;
        ServicoTeste s;
        s.setOpcoes(o);
        const QString agora = textoHorario(agoraNoServico().addSecs(60));
        const QString ontem = textoHorario(agoraNoServico().addDays(-4));
        for (const PosicaoFrota& p : s.frota().posicoes)
            QVERIFY2(p.veipdata <= agora && p.veipdata > ontem, qPrintable(p.veipdata));
    }

    void programaComFrota()
    {
#ifndef TESTSERVICE_BIN
        QSKIP("program not built");
#else
        QProcess p;
        p.start(QStringLiteral(TESTSERVICE_BIN), {"--port", "0", "--login", "op", "--password", "pw", "--vehicles",
                                                  "200", "--seed", "1", "--events-per-second", "40"});
        QVERIFY(p.waitForStarted(10000));
        QByteArray saida;
        QElapsedTimer t;
        t.start();
        while (!saida.contains("frota:") && t.elapsed() < 20000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            saida += p.readAllStandardOutput();
        }
        const QRegularExpressionMatch m =
            QRegularExpression("Escutando em 127\\.0\\.0\\.1:(\\d+)").match(QString::fromUtf8(saida));
        QVERIFY2(m.hasMatch(), saida.constData());
        QVERIFY2(saida.contains("200 veículos"), saida.constData());
        const quint16 porta = quint16(m.captured(1).toUInt());

        // Another process, the same fleet, byte for byte.
        const Frota f = Frota::gerar(parametros(200, 1));
        ClienteBruto principal;
        const quint16 pid = logar(principal, porta);
        QVERIFY(pid != 0);
        QuadroServico q;
        QList<Bloco> e;
        QVERIFY(pedirLista(principal, pedido(5, 1), &e, nullptr, &q));
        QList<Bloco> esperados;
        for (const VeiculoFrota& v : f.veiculos)
            esperados.append(blocoVeiculo(v));
        Bloco resposta;
        QVERIFY(montarRespostaEmArrays(esperados, &resposta));
        QCOMPARE(q.bruto, hex("41 05 00 01 00") + resposta.codificar());
        QVERIFY(pedirLista(principal, pedido(368, 2), &e));
        QCOMPARE(e.size(), f.clientes.size());

        // Events flow once the event connection logs in.
        ClienteBruto eventos;
        QVERIFY(eventos.conectar(porta));
        eventos.enviar(loginHex(pid));
        QVERIFY(eventos.ler(&q));
        QCOMPARE(q.tipo, 'A');
        QList<QuadroServico> recebidos;
        t.restart();
        while (recebidos.isEmpty() && t.elapsed() < 10000)
            recebidos += eventos.lerDurante(200);
        QVERIFY(!recebidos.isEmpty());
        for (const QuadroServico& x : recebidos) {
            QCOMPARE(x.tipo, 'E');
            eventos.enviar("A" + le16(x.codigo) + le16(x.ticket));
        }
        QTest::qWait(100);

        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
        saida += p.readAllStandardOutput() + p.readAllStandardError();
        QVERIFY(!saida.contains("pw"));
        QVERIFY2(!saida.contains("recusado"), saida.constData());
#endif
    }
};

QTEST_MAIN(tst_testservicefrota)
#include "tst_testservicefrota.moc"
