// Live events pushed by the test service on the event connection: each is answered,
// stored in the cache and announced; incomplete records are refused with the reason;
// configuration mode stores nothing from positions on; event 0 is never answered.
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>
#include <QtTest>

#include <functional>

#include "cache/dados.h"
#include "eventos_apoio.h"

namespace {

using Envio = std::function<int(LigacaoEventos&)>;
using Verificacao = std::function<void(LigacaoEventos&)>;

const QString MOTIVO = QStringLiteral("Erro na quantidade de parametros");

testservice::ParametrosFrota parametros()
{
    testservice::ParametrosFrota p;
    p.veiculos = 6;
    p.semente = 11;
    return p;
}

// Four occurrences of one vehicle, two of them expired commands (alert rule 4).
const quint64 OCO_EXP1 = 900001, OCO_EXP2 = 900002, OCO_REGRA1 = 900003, OCO_REGRA2 = 900004;

void semearOcorrenciasDoVeiculo(LigacaoEventos& l, quint32 veioid)
{
    const QString dt = QStringLiteral("2024-03-10 13:00:00");
    l.conf.insOcorrencia(dadosOcorrencia(OCO_EXP1, veioid, QStringLiteral("30 E 1"), QStringLiteral("30 E 1"),
                                         QString(), dt, QString(), QString(), 4, QString(), QString(), 0));
    l.conf.insOcorrencia(dadosOcorrencia(OCO_EXP2, veioid, QStringLiteral("31 E 1"), QStringLiteral("31 E 1"),
                                         QString(), dt, QString(), QString(), 4, QString(), QString(), 0));
    l.conf.insOcorrencia(dadosOcorrencia(OCO_REGRA1, veioid, QStringLiteral("5 E 1"), QStringLiteral("5 E 1"),
                                         QString(), dt, QString(), QString(), 9, QString(), QString(), 0));
    l.conf.insOcorrencia(dadosOcorrencia(OCO_REGRA2, veioid, QStringLiteral("5 E 1"), QStringLiteral("5 E 1"),
                                         QString(), dt, QString(), QString(), 9, QString(), QString(), 0));
    l.anuncios.clear();
}

bool cacheTem(LigacaoEventos& l, quint64 ocooid)
{
    return l.conf.getOcorrencia(ocooid).ocooid == ocooid;
}

// Every row of the live-data tables, for "nothing changed" checks.
QStringList retrato(LigacaoEventos& l)
{
    QStringList linhas;
    for (const char* tabela : {"cliente", "veiculo", "veiculo_posicao", "ocorrencia"}) {
        QSqlQuery q(l.conf.getBd()->getDb());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(tabela)));
        while (q.next()) {
            QStringList campos{QLatin1String(tabela)};
            for (int i = 0; i < q.record().count(); ++i)
                campos << q.value(i).toString();
            linhas << campos.join(QLatin1Char('|'));
        }
    }
    return linhas;
}

// The block without its parameters from index n on.
testservice::Bloco truncado(const testservice::Bloco& b, int n)
{
    testservice::Bloco r;
    for (const testservice::Parametro& p : b.parametros())
        if (p.indice < n)
            r.adicionar(p.indice, p.valor);
    return r;
}

// The block with the value of one index replaced.
testservice::Bloco trocado(const testservice::Bloco& b, int indice, const QByteArray& valor)
{
    testservice::Bloco r;
    for (const testservice::Parametro& p : b.parametros())
        r.adicionar(p.indice, p.indice == indice ? valor : p.valor);
    return r;
}

// Ticket of the frames written by hand below.
const quint16 TICKET_MAO = 0x0102;

QByteArray hex(const QByteArray& texto)
{
    return QByteArray::fromHex(texto);
}

// A 32-bit number as it travels (little-endian), in hex.
QByteArray hex32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b.toHex();
}

// What an event may take off the view: none of these may be announced for a frame refused.
const QStringList REMOCOES{QStringLiteral("removerVeiculo"), QStringLiteral("removerOcorrencia"),
                           QStringLiteral("atualizarOcorrencia"), QStringLiteral("removeNotificacaoVorlak"),
                           QStringLiteral("novoEvento(3)"), QStringLiteral("novoEvento(4)"),
                           QStringLiteral("novoEvento(7)")};

} // namespace

Q_DECLARE_METATYPE(Envio)
Q_DECLARE_METATYPE(Verificacao)
Q_DECLARE_METATYPE(testservice::Bloco)

class tst_eventosvivos : public QObject
{
    Q_OBJECT

    // Rows shared by the normal and the configuration-mode runs.
    void linhasDeEventos()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<Envio>("envio");
        QTest::addColumn<QStringList>("anuncios");
        QTest::addColumn<Verificacao>("verificar");

        const testservice::Frota f = testservice::Frota::gerar(parametros());
        const testservice::ClienteFrota cliente = f.clientes.at(0);
        const testservice::VeiculoFrota veiculo = f.veiculos.at(1);
        testservice::OcorrenciaFrota aberta;
        for (const testservice::OcorrenciaFrota& o : f.ocorrencias)
            if (aberta.ocooid == 0 && o.ocologinvisualizador.isEmpty())
                aberta = o;
        QVERIFY(aberta.ocooid != 0);
        const quint32 veiculoOcorrencias = f.veiculos.at(3).veioid;
        const QString placaOcorrencias = f.veiculos.at(3).veiplaca;

        {
            testservice::ClienteFrota c = cliente;
            c.clinome = QStringLiteral("Transportes São João");
            c.cliendereco = QStringLiteral("Rua do Ébano, 10");
            QTest::newRow("1 cliente") << 1 << Envio([c](LigacaoEventos& l) { return l.servico.enviarCliente(c); })
                                       << QStringList{QStringLiteral("novoEvento(1)")}
                                       << Verificacao([c](LigacaoEventos& l) {
                                              const dadosCliente d = l.conf.getBd()->getCliente(c.clioid);
                                              QCOMPARE(d.clinome, c.clinome);
                                              QCOMPARE(d.cliendereco, c.cliendereco);
                                              QCOMPARE(l.conf.getCliente(c.clioid).clinome, c.clinome);
                                              QCOMPARE(l.anuncio(QStringLiteral("novoEvento(1)")).dados,
                                                       (QVariantList{c.clioid, c.clinome, c.clitelefone,
                                                                     c.cliendereco}));
                                          });
        }
        {
            testservice::VeiculoFrota v = veiculo;
            v.veinota1 = QStringLiteral("Carga refrigerada");
            v.veisensor[0] = 0;
            v.veisensor[8] = 1;
            QTest::newRow("2 veiculo") << 2 << Envio([v](LigacaoEventos& l) { return l.servico.enviarVeiculo(v); })
                                       << QStringList{QStringLiteral("sigInsVeiculo"), QStringLiteral("novoEvento(2)")}
                                       << Verificacao([v](LigacaoEventos& l) {
                                              const dadosVeiculo d = l.conf.getBd()->getVeiculo(v.veioid);
                                              QCOMPARE(d.veinota1, v.veinota1);
                                              QCOMPARE(d.veisensor1, quint8(0));
                                              QCOMPARE(d.veisensor9, quint8(1));
                                              QCOMPARE(d.veivideovigilancia, quint8(0));
                                              QCOMPARE(l.conf.getVeiculo(v.veioid).veinota1, v.veinota1);
                                              QCOMPARE(l.anuncio(QStringLiteral("novoEvento(2)")).dados,
                                                       (QVariantList{v.veiclioid, v.veiplaca, v.veimodelo_marca,
                                                                     v.veicor}));
                                          });
        }
        {
            // The customer's vehicles are announced as removed before the customer goes.
            QStringList esperados;
            for (const testservice::VeiculoFrota& v : f.veiculos)
                if (v.veiclioid == cliente.clioid)
                    esperados << QStringLiteral("removerVeiculo");
            QVERIFY(!esperados.isEmpty());
            esperados << QStringLiteral("novoEvento(3)");
            const quint32 clioid = cliente.clioid;
            QTest::newRow("3 remocao de cliente")
                << 3 << Envio([clioid](LigacaoEventos& l) { return l.servico.enviarRemocaoCliente(clioid); })
                << esperados << Verificacao([clioid](LigacaoEventos& l) {
                       QCOMPARE(l.conf.getBd()->getCliente(clioid).clioid, 0u);
                       QCOMPARE(l.anuncio(QStringLiteral("novoEvento(3)")).dados, QVariantList{clioid});
                   });
        }
        {
            const quint32 veioid = veiculo.veioid;
            QTest::newRow("4 remocao de veiculo")
                << 4 << Envio([veioid](LigacaoEventos& l) { return l.servico.enviarRemocaoVeiculo(veioid, 77); })
                << QStringList{QStringLiteral("removerVeiculo"), QStringLiteral("novoEvento(4)")}
                << Verificacao([veioid](LigacaoEventos& l) {
                       QCOMPARE(l.conf.getBd()->getVeiculo(veioid).veioid, 0u);
                       QCOMPARE(l.anuncio(QStringLiteral("removerVeiculo")).dados, QVariantList{veioid});
                       QCOMPARE(l.anuncio(QStringLiteral("novoEvento(4)")).dados, (QVariantList{veioid, 77u}));
                   });
        }
        {
            testservice::PosicaoFrota p = f.posicoes.at(2);
            p.veipdata = QStringLiteral("2024-03-10 15:04:05");
            p.veipbloqueio = 1;
            p.veipestado = QStringLiteral("SP");
            p.veippais = QStringLiteral("Brasil");
            p.sensor[4] = 513;
            QTest::newRow("5 posicao")
                << 5 << Envio([p](LigacaoEventos& l) { return l.servico.enviarPosicao(p); })
                << QStringList{QStringLiteral("sigInsVeiculo_posicao"), QStringLiteral("novoEvento(5)")}
                << Verificacao([p](LigacaoEventos& l) {
                       const dadosVeiculo_posicao d = l.conf.getBd()->getVeiculo_posicao(p.veipveioid);
                       QCOMPARE(d.veipdata, p.veipdata);
                       QCOMPARE(d.veipestado, QStringLiteral("SP"));
                       QCOMPARE(d.veippais, QStringLiteral("Brasil"));
                       QCOMPARE(d.sensor5, quint16(513));
                       QCOMPARE(l.anuncio(QStringLiteral("novoEvento(5)")).dados, (QVariantList{p.veipveioid, 1}));
                   });
        }
        {
            testservice::OcorrenciaFrota o;
            o.ocoveioid = veiculo.veioid;
            o.textoConf = QStringLiteral("12 E 1|Texto da macro");
            o.ocoevento = QStringLiteral("1 E 1");
            o.ocoacao = QStringLiteral("2 S 1");
            o.ocodt_ocorrencia = QStringLiteral("2024-03-10 15:10:00");
            o.ocoeveoid = 9;
            o.ocovideoid = QStringLiteral("vídeo-1");
            o.ocovideostatus = 2;
            const quint64 ocooid = f.proximaOcorrencia;
            QTest::newRow("6 ocorrencia")
                << 6 << Envio([o](LigacaoEventos& l) { return l.servico.enviarNovaOcorrencia(o); })
                << QStringList{QStringLiteral("sigInsOcorrencia"), QStringLiteral("novoEvento(6)")}
                << Verificacao([o, ocooid](LigacaoEventos& l) {
                       const dadosOcorrencia d = l.conf.getOcorrencia(ocooid);
                       QCOMPARE(d.ocoveioid, o.ocoveioid);
                       QCOMPARE(d.ocoeventoconf, QStringLiteral("12 E 1"));
                       QCOMPARE(d.ocotextomacro, QStringLiteral("Texto da macro"));
                       QCOMPARE(d.ocovideoid, o.ocovideoid);
                       QVERIFY(d.ocologinvisualizador.isEmpty());
                       QCOMPARE(l.anuncio(QStringLiteral("novoEvento(6)")).dados,
                                (QVariantList{qint64(ocooid), o.ocoveioid, QStringLiteral("12 E 1"), o.ocoevento,
                                              o.ocoacao, o.ocodt_ocorrencia, QString(), QString(), 9u,
                                              QStringLiteral("Texto da macro")}));
                   });

            testservice::OcorrenciaFrota e = o;
            e.textoConf = QStringLiteral("30 E 1");
            e.ocoeveoid = 4;
            QTest::newRow("6 comando expirado com popup")
                << 6 << Envio([e](LigacaoEventos& l) {
                       l.conf.setGerarPopUp(true);
                       return l.servico.enviarNovaOcorrencia(e);
                   })
                << QStringList{QStringLiteral("sigInsOcorrencia"), QStringLiteral("novoEvento(6)"),
                               QStringLiteral("novoEvento(8)")}
                << Verificacao([e, ocooid](LigacaoEventos& l) {
                       QVERIFY(cacheTem(l, ocooid));
                       QCOMPARE(l.anuncio(QStringLiteral("novoEvento(8)")).dados,
                                (QVariantList{QStringLiteral("Comando expirado"),
                                              l.conf.montarDescricaoEvento(e.ocoevento, false, false)}));
                   });
            QTest::newRow("6 comando expirado sem popup")
                << 6 << Envio([e](LigacaoEventos& l) { return l.servico.enviarNovaOcorrencia(e); })
                << QStringList{QStringLiteral("sigInsOcorrencia"), QStringLiteral("novoEvento(6)")}
                << Verificacao([ocooid](LigacaoEventos& l) { QVERIFY(cacheTem(l, ocooid)); });
        }
        {
            testservice::AtualizacaoOcorrencia a;
            a.ocooid = aberta.ocooid;
            a.textoConf = aberta.textoConf;
            a.ocoeveoid = aberta.ocoeveoid;
            a.login = QStringLiteral("joana");
            a.dataHora = QStringLiteral("2024-03-10 14:30:00");
            a.status = 'I';
            const quint32 veioid = aberta.ocoveioid;
            QString placa;
            for (const testservice::VeiculoFrota& v : f.veiculos)
                if (v.veioid == veioid)
                    placa = v.veiplaca;
            QTest::newRow("7 visualizada")
                << 7 << Envio([a](LigacaoEventos& l) { return l.servico.enviarAtualizacaoOcorrencia(a); })
                << QStringList{QStringLiteral("atualizarOcorrencia"), QStringLiteral("novoEvento(7)")}
                << Verificacao([a, veioid, placa](LigacaoEventos& l) {
                       const dadosOcorrencia d = l.conf.getBd()->getOcorrencia(a.ocooid);
                       QCOMPARE(d.ocologinvisualizador, QStringLiteral("joana"));
                       QCOMPARE(d.ocodt_visualizado, a.dataHora);
                       QCOMPARE(l.anuncio(QStringLiteral("novoEvento(7)")).dados,
                                (QVariantList{qint64(a.ocooid), int('I'), QString::fromUtf8(a.textoConf.toLatin1()),
                                              a.login, a.dataHora, veioid, placa}));
                   });

            // The plate is read before the occurrence leaves the cache.
            a.status = 'O';
            QTest::newRow("7 concluida nomeia a placa")
                << 7 << Envio([a](LigacaoEventos& l) { return l.servico.enviarAtualizacaoOcorrencia(a); })
                << QStringList{QStringLiteral("atualizarOcorrencia"), QStringLiteral("removerOcorrencia"),
                               QStringLiteral("novoEvento(7)")}
                << Verificacao([a, veioid, placa](LigacaoEventos& l) {
                       QVERIFY(!cacheTem(l, a.ocooid));
                       const QVariantList dados = l.anuncio(QStringLiteral("novoEvento(7)")).dados;
                       QCOMPARE(dados.size(), 7);
                       QCOMPARE(dados.at(1).toInt(), int('O'));
                       QCOMPARE(dados.at(5).toUInt(), veioid);
                       QVERIFY(!placa.isEmpty());
                       QCOMPARE(dados.at(6).toString(), placa);
                   });

            testservice::AtualizacaoOcorrencia x = a;
            x.status = 'X';
            x.login.clear();
            x.dataHora.clear();
            x.videoid = QStringLiteral("video-novo");
            x.videostatus = 3;
            QTest::newRow("7 estado de video")
                << 7 << Envio([x](LigacaoEventos& l) { return l.servico.enviarAtualizacaoOcorrencia(x); })
                << QStringList{QStringLiteral("atualizarOcorrencia"), QStringLiteral("novoEvento(7)")}
                << Verificacao([x](LigacaoEventos& l) {
                       const dadosOcorrencia d = l.conf.getBd()->getOcorrencia(x.ocooid);
                       QCOMPARE(d.ocovideoid, x.videoid);
                       QCOMPARE(d.ocovideostatus, 3u);
                       QVERIFY(d.ocologinvisualizador.isEmpty());
                   });
        }
        {
            // Conclusions of an expired command and of a rule, on four occurrences of one vehicle.
            struct Caso
            {
                const char* nome;
                quint64 ocooid;
                char status;
                quint32 regra;
                QList<quint64> restantes;
            };
            const Caso casos[] = {
                {"7 C de comando expirado leva todos os do veiculo", OCO_EXP1, 'C', 4, {OCO_REGRA1, OCO_REGRA2}},
                {"7 O de comando expirado leva so o seu", OCO_EXP1, 'O', 4, {OCO_EXP2, OCO_REGRA1, OCO_REGRA2}},
                {"7 C de regra leva os da regra ate o id", OCO_REGRA2, 'C', 9, {OCO_EXP1, OCO_EXP2}},
                {"7 O de regra leva so o seu", OCO_REGRA1, 'O', 9, {OCO_EXP1, OCO_EXP2, OCO_REGRA2}},
            };
            for (const Caso& c : casos) {
                testservice::AtualizacaoOcorrencia a;
                a.ocooid = c.ocooid;
                a.status = c.status;
                a.textoConf = QStringLiteral("5 E 1");
                a.ocoeveoid = c.regra;
                a.login = QStringLiteral("pedro");
                a.dataHora = QStringLiteral("2024-03-10 14:40:00");
                const QList<quint64> restantes = c.restantes;
                QTest::newRow(c.nome) << 7 << Envio([a, veiculoOcorrencias](LigacaoEventos& l) {
                    semearOcorrenciasDoVeiculo(l, veiculoOcorrencias);
                    return l.servico.enviarAtualizacaoOcorrencia(a);
                }) << QStringList{QStringLiteral("atualizarOcorrencia"), QStringLiteral("removerOcorrencia"),
                                  QStringLiteral("novoEvento(7)")}
                                      << Verificacao([restantes, placaOcorrencias](LigacaoEventos& l) {
                                             for (quint64 id : {OCO_EXP1, OCO_EXP2, OCO_REGRA1, OCO_REGRA2})
                                                 QCOMPARE(cacheTem(l, id), restantes.contains(id));
                                             QCOMPARE(l.anuncio(QStringLiteral("novoEvento(7)")).dados.value(6)
                                                          .toString(),
                                                      placaOcorrencias);
                                         });
            }
        }
        {
            const QString texto = QStringLiteral("Atenção: veículo parado.|Contate o motorista.");
            QTest::newRow("8 popup") << 8 << Envio([texto](LigacaoEventos& l) { return l.servico.enviarPopup(texto); })
                                     << QStringList{QStringLiteral("novoEvento(8)")}
                                     << Verificacao([texto](LigacaoEventos& l) {
                                            QCOMPARE(l.anuncio(QStringLiteral("novoEvento(8)")).dados,
                                                     (QVariantList{QStringLiteral("Pop-up"), texto}));
                                        });
        }
        {
            testservice::NotificacaoFrota n;
            n.id = 17;
            n.idTipo = 1;
            n.tipo = QStringLiteral("DIRECIONADO");
            n.descricao = QStringLiteral("Sinal Direcionado");
            n.placa = veiculo.veiplaca;
            n.dataHora = QStringLiteral("2024-03-10 14:50:00");
            QTest::newRow("9 notificacao nova")
                << 9 << Envio([n](LigacaoEventos& l) { return l.servico.enviarNotificacao(n); })
                << QStringList{QStringLiteral("insereNotificacaoVorlak")} << Verificacao([n](LigacaoEventos& l) {
                       QCOMPARE(l.anuncio(QStringLiteral("insereNotificacaoVorlak")).dados,
                                (QVariantList{17, 1, n.tipo, n.descricao, n.placa, n.dataHora}));
                   });
            testservice::NotificacaoFrota r = n;
            r.id = -17;
            QTest::newRow("9 notificacao retirada")
                << 9 << Envio([r](LigacaoEventos& l) { return l.servico.enviarNotificacao(r); })
                << QStringList{QStringLiteral("removeNotificacaoVorlak")} << Verificacao([](LigacaoEventos& l) {
                       QCOMPARE(l.anuncio(QStringLiteral("removeNotificacaoVorlak")).dados, QVariantList{-17});
                   });
        }
    }

private slots:
    void initTestCase()
    {
        // Each notice is also written to the toolkit's debug output.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        qRegisterMetaType<uint16_t>("uint16_t");
        // The fleet of the rows is the one the service makes from the same parameters.
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        const testservice::Frota f = testservice::Frota::gerar(parametros());
        QCOMPARE(l.frota().veiculos.size(), f.veiculos.size());
        QCOMPARE(l.frota().ocorrencias.size(), f.ocorrencias.size());
        QCOMPARE(l.frota().veiculos.at(1).veiplaca, f.veiculos.at(1).veiplaca);
    }

    void eventoRespondidoGuardadoAnunciado_data() { linhasDeEventos(); }

    void eventoRespondidoGuardadoAnunciado()
    {
        QFETCH(int, codigo);
        QFETCH(Envio, envio);
        QFETCH(QStringList, anuncios);
        QFETCH(Verificacao, verificar);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        l.servico.limparEventosEnviados();
        const int ticket = envio(l);
        QVERIFY(ticket >= 0);
        QVERIFY(l.servico.esperarRespostasEventos(5000));
        const QList<testservice::EventoEnviado> enviados = l.servico.eventosEnviados();
        QCOMPARE(enviados.size(), 1);
        QCOMPARE(int(enviados.at(0).codigo), codigo);
        QCOMPARE(int(enviados.at(0).ticket), ticket);
        QCOMPARE(enviados.at(0).resposta, 'A');
        QCOMPARE(l.nomes(), anuncios);
        verificar(l);
    }

    // Customers and vehicles are stored in configuration mode; positions,
    // occurrences, popups and notices are answered and dropped.
    void modoConfiguracao_data() { linhasDeEventos(); }

    void modoConfiguracao()
    {
        QFETCH(int, codigo);
        QFETCH(Envio, envio);
        QFETCH(QStringList, anuncios);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        l.conf.setLoginAdministrador(true);
        l.servico.limparEventosEnviados();
        const QStringList antes = retrato(l);
        QVERIFY(envio(l) >= 0);
        QVERIFY(l.servico.esperarRespostasEventos(5000));
        QCOMPARE(l.servico.eventosEnviados().value(0).resposta, 'A');
        if (codigo <= 4) {
            QCOMPARE(l.nomes(), anuncios);
            QVERIFY(retrato(l) != antes);
        } else {
            QCOMPARE(l.nomes(), QStringList());
            // Rows seeded by the case itself are part of the state before the event.
            if (codigo != 7)
                QCOMPARE(retrato(l), antes);
        }
    }

    // An occurrence update in configuration mode leaves the seeded occurrences alone.
    void modoConfiguracaoAtualizacaoDeOcorrencia()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        semearOcorrenciasDoVeiculo(l, l.frota().veiculos.at(3).veioid);
        l.conf.setLoginAdministrador(true);
        const QStringList antes = retrato(l);
        testservice::AtualizacaoOcorrencia a;
        a.ocooid = OCO_EXP1;
        a.status = 'C';
        a.ocoeveoid = 4;
        QVERIFY(l.servico.enviarAtualizacaoOcorrencia(a) >= 0);
        QVERIFY(l.servico.esperarRespostasEventos(5000));
        QCOMPARE(l.servico.eventosEnviados().last().resposta, 'A');
        QCOMPARE(retrato(l), antes);
        QCOMPARE(l.nomes(), QStringList());
    }

    void registroIncompleto_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<testservice::Bloco>("bloco");

        const testservice::Frota f = testservice::Frota::gerar(parametros());
        const testservice::OcorrenciaFrota o = f.ocorrencias.at(0);
        testservice::AtualizacaoOcorrencia a;
        a.ocooid = o.ocooid;
        a.status = 'O';
        a.ocoeveoid = o.ocoeveoid;
        QTest::newRow("1 com 3 de 4") << 1 << truncado(testservice::blocoCliente(f.clientes.at(0), true), 3);
        QTest::newRow("2 com 45 de 46") << 2 << truncado(testservice::blocoVeiculo(f.veiculos.at(0)), 45);
        QTest::newRow("3 sem parametros") << 3 << testservice::Bloco();
        QTest::newRow("4 com 1 de 2") << 4 << testservice::Bloco().u32(f.veiculos.at(0).veioid);
        QTest::newRow("5 com 55 de 56") << 5 << truncado(testservice::blocoPosicao(f.posicoes.at(0)), 55);
        QTest::newRow("6 com 8 de 9") << 6 << truncado(testservice::blocoOcorrenciaEvento(o), 8);
        QTest::newRow("7 com 7 de 8") << 7 << truncado(testservice::blocoAtualizacaoOcorrencia(a), 7);
        QTest::newRow("8 so com o indice 1") << 8 << testservice::Bloco().adicionar(1, QByteArray("texto"));
        QTest::newRow("9 sem parametros") << 9 << testservice::Bloco();
    }

    // Refused with the reason, nothing stored or announced but the connection's
    // unexpected-answer popup, and the next frame is read in step.
    void registroIncompleto()
    {
        QFETCH(int, codigo);
        QFETCH(testservice::Bloco, bloco);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        const QStringList antes = retrato(l);
        const int ticket = l.servico.enviarEvento(l.conexao, quint16(codigo), bloco);
        QVERIFY(ticket >= 0);
        testservice::Quadro recusa;
        QVERIFY(l.servico.esperarQuadro('N', codigo, 5000, &recusa));
        QCOMPARE(int(recusa.ticket), ticket);
        QCOMPARE(recusa.conexao, l.conexao);
        QCOMPARE(recusa.bloco.lerTexto(0), MOTIVO);
        QCOMPARE(l.servico.quadros('A', codigo).size(), 0);

        QVERIFY(l.servico.enviarPopup(QStringLiteral("seguinte")) >= 0);
        QVERIFY(l.servico.esperarRespostasEventos(5000));
        QCOMPARE(l.servico.eventosEnviados().last().resposta, 'A');
        QCOMPARE(l.nomes(), (QStringList{QStringLiteral("inesperada(8)"), QStringLiteral("novoEvento(8)")}));
        QCOMPARE(l.anuncios.at(0).dados.value(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
        QCOMPARE(retrato(l), antes);
    }

    // An event that takes something off the view is carried out only from a frame of
    // exactly its record. A position whose code was damaged into a removal, and removal
    // frames of the wrong shape: each refused as a damaged event with the reason,
    // counted, nothing changed or announced, and the next frame read in step. (A block
    // short of the record is refused and counted too, and still reported as a short
    // event is: registroIncompleto.)
    void remocaoForaDaForma_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("quadro");

        const testservice::Frota f = testservice::Frota::gerar(parametros());
        const quint32 clioid = f.clientes.at(0).clioid;
        const quint32 veioid = f.veiculos.at(1).veioid;

        // The position's first parameter names what the removal would take: a customer, a
        // vehicle, an occurrence seeded by the test (its date text read as the status 'C',
        // its battery as the occurrence's alert rule), a notice ("-5" read as its text).
        auto posicao = [&f](quint16 codigo, quint32 primeiro, const QString& data, quint8 bateria) {
            testservice::PosicaoFrota p = f.posicoes.at(2);
            p.veipveioid = primeiro;
            p.veipdata = data;
            p.veipbateria = bateria;
            return testservice::cabecalho('E', codigo, TICKET_MAO) + testservice::blocoPosicao(p).codificar();
        };
        QTest::newRow("posicao como 3") << 3 << posicao(3, clioid, QStringLiteral("2024-03-10 15:04:05"), 80);
        QTest::newRow("posicao como 4") << 4 << posicao(4, veioid, QStringLiteral("2024-03-10 15:04:05"), 80);
        QTest::newRow("posicao como 7") << 7
                                        << posicao(7, quint32(OCO_REGRA1), QStringLiteral("C 2024-03-10"), 9);
        QTest::newRow("posicao como 9") << 9 << posicao(9, 0x352D, QStringLiteral("2024-03-10 15:04:05"), 80);

        // Removal frames of the wrong shape, written by hand.
        QTest::newRow("4 com um terceiro parametro")
            << 4 << hex("4504000201" "03" "000400" + hex32(veioid) + "010400" "4d000000" "020100" "07");
        QTest::newRow("4 com o id em 8 bytes")
            << 4 << hex("4504000201" "02" "000800" + hex32(veioid) + "00000000" "010400" "4d000000");
        QTest::newRow("4 com o segundo id em 2 bytes")
            << 4 << hex("4504000201" "02" "000400" + hex32(veioid) + "010200" "4d00");
        QTest::newRow("3 no indice 1") << 3 << hex("4503000201" "01" "010400" + hex32(clioid));
        QTest::newRow("3 repetido") << 3 << hex("4503000201" "02" "000400" + hex32(clioid) + "000400" + hex32(clioid));
    }

    void remocaoForaDaForma()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, quadro);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        semearOcorrenciasDoVeiculo(l, l.frota().veiculos.at(3).veioid);
        QSignalSpy descartados(l.eventos.get(), &tcpClient::eventosDescartadosMudou);
        const QStringList antes = retrato(l);
        QVERIFY(l.servico.enviarBruto(l.conexao, quadro));
        testservice::Quadro recusa;
        QVERIFY(l.servico.esperarQuadro('N', codigo, 5000, &recusa));
        QCOMPARE(int(recusa.ticket), int(TICKET_MAO));
        QCOMPARE(recusa.bloco.lerTexto(0), MOTIVO);
        QCOMPARE(l.servico.quadros('A', codigo).size(), 0);
        QCOMPARE(descartados.size(), 1);
        QCOMPARE(descartados.at(0).at(0).value<quint64>(), quint64(1));
        QCOMPARE(l.eventos->getEventosDescartados(), quint64(1));

        QVERIFY(l.servico.enviarPopup(QStringLiteral("seguinte")) >= 0);
        QVERIFY(l.servico.esperarQuadro('A', 8, 5000));
        QTRY_VERIFY_WITH_TIMEOUT(l.nomes().contains(QStringLiteral("novoEvento(8)")), 5000);
        // Told only by the count, as an event dropped to get back in step is.
        for (const QString& nome : REMOCOES + QStringList{QStringLiteral("inesperada(8)")})
            QVERIFY2(!l.nomes().contains(nome), qPrintable(l.nomes().join(QLatin1Char(' '))));
        QCOMPARE(retrato(l), antes);
    }

    // Whole removal frames, written by hand, still remove and are not counted as damaged.
    void remocaoInteira_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QStringList>("anuncios");
        const testservice::Frota f = testservice::Frota::gerar(parametros());
        const quint32 clioid = f.clientes.at(0).clioid;
        const quint32 veioid = f.veiculos.at(1).veioid;
        QStringList doCliente;
        for (const testservice::VeiculoFrota& v : f.veiculos)
            if (v.veiclioid == clioid)
                doCliente << QStringLiteral("removerVeiculo");
        doCliente << QStringLiteral("novoEvento(3)");
        QTest::newRow("3") << 3 << hex("4503000201" "01" "000400" + hex32(clioid)) << doCliente;
        QTest::newRow("4") << 4 << hex("4504000201" "02" "000400" + hex32(veioid) + "010400" "4d000000")
                           << QStringList{QStringLiteral("removerVeiculo"), QStringLiteral("novoEvento(4)")};
    }

    void remocaoInteira()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, quadro);
        QFETCH(QStringList, anuncios);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        const testservice::Frota f = testservice::Frota::gerar(parametros());
        QVERIFY(l.servico.enviarBruto(l.conexao, quadro));
        testservice::Quadro resposta;
        QVERIFY(l.servico.esperarQuadro('A', codigo, 5000, &resposta));
        QCOMPARE(int(resposta.ticket), int(TICKET_MAO));
        QTRY_COMPARE_WITH_TIMEOUT(l.nomes(), anuncios, 5000);
        QCOMPARE(l.eventos->getEventosDescartados(), quint64(0));
        if (codigo == 3) {
            QCOMPARE(l.conf.getBd()->getCliente(f.clientes.at(0).clioid).clioid, 0u);
        } else {
            QCOMPARE(l.conf.getBd()->getVeiculo(f.veiculos.at(1).veioid).veioid, 0u);
            QCOMPARE(l.anuncio(QStringLiteral("novoEvento(4)")).dados, (QVariantList{f.veiculos.at(1).veioid, 77u}));
        }
    }

    // Only what removes is asked its record's exact shape: a viewing, a video state and a
    // new notice are read by index as any event (a parameter past the record dropped, a
    // narrower number read as the same number, a long text cut to its buffer), while the
    // conclusion or withdrawal of the same shape is refused as damaged.
    void formaExataSoDasRemocoes_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QStringList>("anuncios");
        QTest::addColumn<Verificacao>("verificar");

        auto quadro = [](int codigo, const testservice::Bloco& b) {
            return testservice::cabecalho('E', quint16(codigo), TICKET_MAO) + b.codificar();
        };
        auto atualizacao = [](char status, const QString& login = QStringLiteral("joana")) {
            testservice::AtualizacaoOcorrencia a;
            a.ocooid = OCO_REGRA1;
            a.status = status;
            a.textoConf = QStringLiteral("5 E 1");
            a.ocoeveoid = 9;
            a.login = login;
            a.dataHora = QStringLiteral("2024-03-10 14:30:00");
            a.videoid = QStringLiteral("video-novo");
            a.videostatus = 3;
            return testservice::blocoAtualizacaoOcorrencia(a);
        };
        const QByteArray extra("extra");
        const QByteArray id4 = testservice::Bloco().u32(quint32(OCO_REGRA1)).valor(0);
        const QByteArray estado2 = testservice::Bloco().u16(3).valor(0);
        const QString loginLongo(600, QLatin1Char('j'));
        const QStringList atualizada{QStringLiteral("atualizarOcorrencia"), QStringLiteral("novoEvento(7)")};
        const QStringList recusada;

        const Verificacao vista([](LigacaoEventos& l) {
            QCOMPARE(l.conf.getBd()->getOcorrencia(OCO_REGRA1).ocologinvisualizador, QStringLiteral("joana"));
        });
        const Verificacao video([](LigacaoEventos& l) {
            const dadosOcorrencia d = l.conf.getBd()->getOcorrencia(OCO_REGRA1);
            QCOMPARE(d.ocovideoid, QStringLiteral("video-novo"));
            QCOMPARE(d.ocovideostatus, 3u);
        });
        const Verificacao nada([](LigacaoEventos&) {});

        QTest::newRow("7 vista com um parametro a mais")
            << 7 << quadro(7, atualizacao('I').adicionar(8, extra)) << atualizada << vista;
        QTest::newRow("7 vista com o id em 4 bytes") << 7 << quadro(7, trocado(atualizacao('I'), 0, id4)) << atualizada
                                                     << vista;
        QTest::newRow("7 vista com o login longo")
            << 7 << quadro(7, atualizacao('I', loginLongo)) << atualizada << Verificacao([](LigacaoEventos& l) {
                   QCOMPARE(l.conf.getBd()->getOcorrencia(OCO_REGRA1).ocologinvisualizador,
                            QString(511, QLatin1Char('j')));
               });
        QTest::newRow("7 video com um parametro a mais")
            << 7 << quadro(7, atualizacao('X').adicionar(8, extra)) << atualizada << video;
        QTest::newRow("7 video com o estado em 2 bytes")
            << 7 << quadro(7, trocado(atualizacao('X'), 7, estado2)) << atualizada << video;
        QTest::newRow("7 concluida com um parametro a mais")
            << 7 << quadro(7, atualizacao('O').adicionar(8, extra)) << recusada << nada;
        QTest::newRow("7 concluida com o id em 4 bytes")
            << 7 << quadro(7, trocado(atualizacao('O'), 0, id4)) << recusada << nada;
        QTest::newRow("7 concluida com o estado do video em 2 bytes")
            << 7 << quadro(7, trocado(atualizacao('C'), 7, estado2)) << recusada << nada;
        QTest::newRow("7 concluida com o login longo") << 7 << quadro(7, atualizacao('O', loginLongo)) << recusada
                                                       << nada;

        const QString nova = QStringLiteral("17|1|DIRECIONADO|Sinal Direcionado|ABC1D23|");
        const QString longa = nova + QString(1100, QLatin1Char('x'));
        QTest::newRow("9 nova com um parametro a mais")
            << 9 << quadro(9, testservice::Bloco().texto(nova + QStringLiteral("2024-03-10 14:50:00")).adicionar(1, extra))
            << QStringList{QStringLiteral("insereNotificacaoVorlak")} << Verificacao([](LigacaoEventos& l) {
                   QCOMPARE(l.anuncios.at(0).dados,
                            (QVariantList{17, 1, QStringLiteral("DIRECIONADO"), QStringLiteral("Sinal Direcionado"),
                                          QStringLiteral("ABC1D23"), QStringLiteral("2024-03-10 14:50:00")}));
               });
        const int resto = 1023 - nova.size();
        QTest::newRow("9 nova com o texto longo")
            << 9 << quadro(9, testservice::Bloco().texto(longa))
            << QStringList{QStringLiteral("insereNotificacaoVorlak")} << Verificacao([resto](LigacaoEventos& l) {
                   QCOMPARE(l.anuncios.at(0).dados.value(0).toInt(), 17);
                   QCOMPARE(l.anuncios.at(0).dados.value(5).toString(), QString(resto, QLatin1Char('x')));
               });
        QTest::newRow("9 retirada com um parametro a mais")
            << 9
            << quadro(9, testservice::Bloco().texto(QStringLiteral("-17|1|RETIRADO|Sinal Retirado|ABC1D23|"))
                             .adicionar(1, extra))
            << recusada << nada;
        QTest::newRow("9 retirada com o texto longo")
            << 9 << quadro(9, testservice::Bloco().texto(QStringLiteral("-") + longa)) << recusada << nada;
    }

    void formaExataSoDasRemocoes()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, quadro);
        QFETCH(QStringList, anuncios);
        QFETCH(Verificacao, verificar);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        semearOcorrenciasDoVeiculo(l, l.frota().veiculos.at(3).veioid);
        const QStringList antes = retrato(l);
        const bool aplicado = !anuncios.isEmpty();
        QVERIFY(l.servico.enviarBruto(l.conexao, quadro));
        testservice::Quadro resposta;
        QVERIFY(l.servico.esperarQuadro(aplicado ? 'A' : 'N', codigo, 5000, &resposta));
        QCOMPARE(int(resposta.ticket), int(TICKET_MAO));
        QCOMPARE(l.servico.quadros(aplicado ? 'N' : 'A', codigo).size(), 0);
        if (aplicado) {
            QTRY_COMPARE_WITH_TIMEOUT(l.nomes(), anuncios, 5000);
            QCOMPARE(l.eventos->getEventosDescartados(), quint64(0));
            verificar(l);
            return;
        }
        QCOMPARE(resposta.bloco.lerTexto(0), MOTIVO);
        QCOMPARE(l.eventos->getEventosDescartados(), quint64(1));
        // Nothing changed or told, and the next frame read in step.
        QVERIFY(l.servico.enviarPopup(QStringLiteral("seguinte")) >= 0);
        QVERIFY(l.servico.esperarQuadro('A', 8, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(l.nomes(), QStringList{QStringLiteral("novoEvento(8)")}, 5000);
        QCOMPARE(retrato(l), antes);
    }

    void textoDeNotificacao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("anuncio");
        QTest::addColumn<QVariantList>("dados");
        QTest::newRow("sem numero retira") << QStringLiteral("abc|1|X|Y|P|D") << QStringLiteral("removeNotificacaoVorlak")
                                           << QVariantList{0};
        QTest::newRow("zero retira") << QStringLiteral("0|1|X|Y|P|D") << QStringLiteral("removeNotificacaoVorlak")
                                     << QVariantList{0};
        QTest::newRow("campos vazios contam") << QStringLiteral("17||DIRECIONADO||ABC-1234|")
                                              << QStringLiteral("insereNotificacaoVorlak")
                                              << QVariantList{17, 0, QStringLiteral("DIRECIONADO"), QString(),
                                                              QStringLiteral("ABC-1234"), QString()};
        QTest::newRow("so dois campos") << QStringLiteral("18|2") << QStringLiteral("insereNotificacaoVorlak")
                                        << QVariantList{18, 2, QString(), QString(), QString(), QString()};
    }

    // Notices with odd texts are answered, and announced by the sign of their id.
    void textoDeNotificacao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, anuncio);
        QFETCH(QVariantList, dados);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        const int ticket = l.servico.enviarEvento(l.conexao, 9, testservice::Bloco().texto(texto));
        testservice::Quadro q;
        QVERIFY(l.servico.esperarQuadro('A', 9, 5000, &q));
        QCOMPARE(int(q.ticket), ticket);
        QTRY_COMPARE_WITH_TIMEOUT(l.nomes(), QStringList{anuncio}, 5000);
        QCOMPARE(l.anuncios.at(0).dados, dados);
    }

    void eventoZeroNuncaRespondido()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        QVERIFY(l.servico.enviarEvento(l.conexao, 0, testservice::Bloco().u32(5)) >= 0);
        QVERIFY(l.servico.enviarPopup(QStringLiteral("depois")) >= 0);
        QVERIFY(l.servico.esperarRespostasEventos(5000));
        QCOMPARE(l.servico.quadros('A', 0).size(), 0);
        QCOMPARE(l.servico.quadros('N', 0).size(), 0);
        QCOMPARE(l.nomes(), QStringList{QStringLiteral("novoEvento(8)")});
    }

    // Events sent back to back are answered in the order they were sent (occurrences,
    // popups and notices among themselves, customers, vehicles and positions among
    // themselves: a burst lets the second kind go first).
    void respostasNaOrdemDeChegada()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        l.servico.limparEventosEnviados();
        l.servico.limparQuadros();
        const testservice::TipoEventoVivo tipos[] = {
            testservice::TipoEventoVivo::Posicao, testservice::TipoEventoVivo::NovaOcorrencia,
            testservice::TipoEventoVivo::AtualizacaoOcorrencia, testservice::TipoEventoVivo::AtualizacaoCliente,
            testservice::TipoEventoVivo::AtualizacaoVeiculo, testservice::TipoEventoVivo::Popup,
            testservice::TipoEventoVivo::Notificacao};
        for (int i = 0; i < 30; ++i)
            QVERIFY(l.servico.enviarEventoFrota(tipos[i % 7]) >= 0);
        QVERIFY(l.servico.esperarRespostasEventos(10000));
        const QList<testservice::EventoEnviado> enviados = l.servico.eventosEnviados();
        QList<testservice::Quadro> respostas;
        for (const testservice::Quadro& q : l.servico.quadros())
            if (q.conexao == l.conexao && (q.tipo == 'A' || q.tipo == 'N'))
                respostas << q;
        QCOMPARE(respostas.size(), enviados.size());
        auto ocorrencia = [](int codigo) { return codigo >= 6 && codigo <= 9; };
        for (bool lado : {true, false}) {
            QList<QPair<int, int>> respondidos;
            QList<QPair<int, int>> mandados;
            for (const testservice::Quadro& q : respostas) {
                QCOMPARE(q.tipo, 'A');
                if (ocorrencia(q.codigo) == lado)
                    respondidos << qMakePair(int(q.codigo), int(q.ticket));
            }
            for (const testservice::EventoEnviado& e : enviados)
                if (ocorrencia(e.codigo) == lado)
                    mandados << qMakePair(int(e.codigo), int(e.ticket));
            QCOMPARE(respondidos, mandados);
        }
    }

    // A stream drawn from the fleet: every event answered 'A', and the cache ends up
    // with the service's open occurrences and last positions.
    void fluxoDaFrota()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar(12, 5));
        l.servico.limparEventosEnviados();
        // The stream stops itself: a client slower than the rate never leaves its
        // receive loop while frames keep arriving.
        const int total = 250;
        QObject::connect(&l.servico, &testservice::ServicoTeste::eventoEnviado, &l.servico,
                         [&l](const testservice::EventoEnviado& e) {
                             if (e.sequencia >= quint64(total))
                                 l.servico.pararEventos();
                         });
        QVERIFY(l.servico.iniciarEventos(200));
        QTRY_VERIFY_WITH_TIMEOUT(!l.servico.eventosAtivos(), 60000);
        QVERIFY(l.servico.esperarRespostasEventos(60000));
        QVERIFY(l.servico.eventosEnviados().size() >= total);
        for (const testservice::EventoEnviado& e : l.servico.eventosEnviados())
            QCOMPARE(e.resposta, 'A');
        QVERIFY(!l.nomes().contains(QStringLiteral("inesperada(8)")));

        const testservice::Frota& f = l.frota();
        QSet<quint64> abertas;
        for (const testservice::OcorrenciaFrota& o : f.ocorrencias)
            abertas.insert(o.ocooid);
        QSet<quint64> emCache;
        QSqlQuery q(l.conf.getBd()->getDb());
        QVERIFY(q.exec(QStringLiteral("SELECT ocooid FROM ocorrencia")));
        while (q.next())
            emCache.insert(q.value(0).toULongLong());
        QCOMPARE(emCache, abertas);

        int posicoes = 0;
        for (const testservice::PosicaoFrota& p : f.posicoes) {
            const dadosVeiculo_posicao d = l.conf.getBd()->getVeiculo_posicao(p.veipveioid);
            if (d.veipdata.isEmpty())
                continue;
            ++posicoes;
            QCOMPARE(d.veipdata, p.veipdata);
            QCOMPARE(d.veiplatitude, p.veiplatitude);
        }
        QVERIFY(posicoes > 0);
    }
};

QTEST_MAIN(tst_eventosvivos)
#include "tst_eventosvivos.moc"
