// Driving-time answers against the test service: rules, justifications, time-clock macros,
// absences, routines, generated reports, holidays and the user configuration, one row per
// code; then the element shapes that only a scripted answer gives.
#include <QtTest>

#include <functional>

#include "capturas.h"
#include "core/regiaoidioma.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using capturas::Captura;
using capturas::sinal;
using testservice::Bloco;
using testservice::Quadro;
using testservice::Resposta;

Q_DECLARE_METATYPE(QList<stTempoDirecaoRegra>)
Q_DECLARE_METATYPE(QList<stRotinaAgendada>)
Q_DECLARE_METATYPE(QList<stRelatoriosGerados>)
Q_DECLARE_METATYPE(QList<stJustificativa>)
Q_DECLARE_METATYPE(QList<stMacroAjustes>)
Q_DECLARE_METATYPE(QList<stAusencia>)

namespace {

using Sessao = capturas::Sessao;

struct Caso
{
    const char* nome;
    quint16 codigo;
    std::function<void(tcpClient&, QObject*)> pedir;
    capturas::Ligacao ligar;
    int posicaoTicket;
    std::function<void(const QVariantList&, Sessao&)> conferir;
};

template <typename T>
T arg(const QVariantList& a, int i)
{
    return a.value(i).value<T>();
}

stTempoDirecaoRegra regra()
{
    stTempoDirecaoRegra r;
    r.id = 2;
    r.nome = QStringLiteral("Padrão");
    r.jornada = 480;
    r.ativa = 1;
    return r;
}

QList<Caso> casos()
{
    const QDateTime instante(QDate(2024, 3, 4), QTime(0, 0));
    return {
        {"420 regras", 420, [](tcpClient& t, QObject* d) { t.getTempoDirecaoRegras(d); },
         sinal(&comandos::getRegrasTempoDirecaoOk), 0,
         [](const QVariantList& a, Sessao&) {
             const QList<stTempoDirecaoRegra> r = arg<QList<stTempoDirecaoRegra>>(a, 1);
             QCOMPARE(r.size(), 5);
             QCOMPARE(r.at(0).nome, QStringLiteral("Padrão"));
             QCOMPARE(r.at(0).ativa, 1);
             QCOMPARE(r.at(1).ativa, 0);
             QCOMPARE(r.at(1).jornada, 120);
             QCOMPARE(r.at(1).almoco, 128);
             QCOMPARE(r.at(1).hrsTrabSemana, 2641);
             QCOMPARE(r.at(2).limJornada, 0);
             QCOMPARE(r.at(2).trocaTurno, 60);
             QCOMPARE(r.at(2).qtdMotoristas, 8);
             QCOMPARE(r.at(2).hrExtraPermitida, 120);
             QCOMPARE(r.at(1).tempoEspera, 1);
         }},
        {"442 regras curtas", 442, [](tcpClient& t, QObject* d) { t.getTDRegras(d); }, sinal(&comandos::getRegrasTDOk), 0,
         [](const QVariantList& a, Sessao&) {
             const QList<stTempoDirecaoRegra> r = arg<QList<stTempoDirecaoRegra>>(a, 1);
             QCOMPARE(r.size(), 5);
             QCOMPARE(r.at(2).limJornada, 0);
             QCOMPARE(r.at(2).hrExtraPermitida, 120);
             QCOMPARE(r.at(2).trocaTurno, 0);
             QCOMPARE(r.at(2).qtdMotoristas, 0);
             QCOMPARE(r.at(1).tempoEspera, 0);
         }},
        {"418 inserir regra", 418,
         [](tcpClient& t, QObject* d) {
             stTempoDirecaoRegra r = regra();
             t.insereRegraTempoDirecao(d, 1, &r);
         },
         sinal(&comandos::inserirAtualizarRegraTempoDirecaoOK), 0, [](const QVariantList&, Sessao&) {}},
        {"465 regra ativa", 465,
         [](tcpClient& t, QObject* d) {
             stTempoDirecaoRegra r = regra();
             t.alteraRegraTempoDirecaoAtiva(d, &r);
         },
         sinal(&comandos::alterarRegraTempoDirecaoAtivaOK), 0, [](const QVariantList&, Sessao&) {}},
        {"445 grupo da regra", 445, [](tcpClient& t, QObject* d) { t.insertGrupoRegra(d, 2, 7); },
         sinal(&comandos::insertGrupoRegraOk), 0, [](const QVariantList&, Sessao&) {}},
        {"425 justificativas", 425, [](tcpClient& t, QObject* d) { t.carregarJustificativas(d); },
         sinal(&comandos::getJustificativaTempoDirecaoOk), 0,
         [](const QVariantList&, Sessao& s) {
             QCOMPARE(s.linhas("select jusoid, jusnome from justificativa order by jusoid"),
                      QList<QStringList>({{"1", QStringLiteral("Manutenção")},
                                          {"2", QStringLiteral("Trânsito intenso")},
                                          {"3", QStringLiteral("Almoço")}}));
         }},
        {"433 justificativas de ausencia", 433, [](tcpClient& t, QObject* d) { t.getJustificativasAusencia(d); },
         sinal(&comandos::getJustificativasAusenciaOk), 0,
         [](const QVariantList& a, Sessao&) {
             const QList<stJustificativa> j = arg<QList<stJustificativa>>(a, 1);
             QCOMPARE(j.size(), 2);
             QCOMPARE(j.at(0).descricao, QStringLiteral("Férias"));
         }},
        {"428 macros", 428,
         [instante](tcpClient& t, QObject* d) { t.buscaMacroAjusteTempoDirecao(d, 7, instante, instante.addDays(1)); },
         sinal(&comandos::getMacrosAjusteOk), 0,
         [](const QVariantList& a, Sessao&) {
             QList<stMacroAjustes> m = arg<QList<stMacroAjustes>>(a, 1);
             QCOMPARE(m.size(), 3);
             QCOMPARE(m.at(0).idMacro, 71u);
             QCOMPARE(m.at(0).dataHora, QDateTime(QDate(2024, 3, 4), QTime(8, 0)));
             QCOMPARE(m.at(1).justificativa, 1u);
             std::sort(m.begin(), m.end());
             QCOMPARE(m.at(1).tipo, 3u);
             QCOMPARE(m.at(2).tipo, 5u);
         }},
        {"435 ausencias", 435,
         [instante](tcpClient& t, QObject* d) { t.getAusencias(d, 7, instante.date(), instante.date().addDays(30)); },
         sinal(&comandos::getAusenciaOk), 0,
         [](const QVariantList& a, Sessao&) {
             const QList<stAusencia> l = arg<QList<stAusencia>>(a, 1);
             QCOMPARE(l.size(), 2);
             QCOMPARE(l.at(0).inicio, QDate(2024, 3, 1));
             QCOMPARE(l.at(0).fim, QDate(2024, 3, 15));
             QCOMPARE(l.at(1).justificativa, QStringLiteral("Atestado médico"));
             QVERIFY(!l.at(1).inicio.isValid());
         }},
        {"367 rotinas", 367, [](tcpClient& t, QObject* d) { t.getRotinasAgendadas(d); },
         sinal(&comandos::getRotinasAgendadasOK), 0,
         [](const QVariantList& a, Sessao&) {
             const QList<stRotinaAgendada> r = arg<QList<stRotinaAgendada>>(a, 1);
             QCOMPARE(r.size(), 2);
             QCOMPARE(r.at(0).nome, QStringLiteral("Mensal"));
             QCOMPARE(r.at(0).jornadaSemanal[0], 28800);
             QCOMPARE(r.at(0).jornadaSemanal[6], -1);
             QCOMPARE(r.at(1).grupoMotoristas, 20);
             QCOMPARE(r.at(1).referencia, 102u);
         }},
        {"366 rotina", 366,
         [](tcpClient& t, QObject* d) {
             stRotinaAgendada r;
             r.nome = QStringLiteral("Mensal");
             t.inserirAtualizaRotinaAgendada(d, 1, &r);
         },
         sinal(&comandos::inserirAtualizarRotinaAgendadaOK), 0, [](const QVariantList&, Sessao&) {}},
        {"350 relatorios gerados", 350, [](tcpClient& t, QObject* d) { t.getRelatoriosTDgerados(d); },
         sinal(&comandos::getRelatoriosTDgeradosOK), 0,
         [](const QVariantList& a, Sessao&) {
             const QList<stRelatoriosGerados> r = arg<QList<stRelatoriosGerados>>(a, 1);
             QCOMPARE(r.size(), 4);
             QCOMPARE(r.at(0).textoStatus(), QStringLiteral("Gerado"));
             QCOMPARE(r.at(3).textoStatus(), QStringLiteral("Sem dados no período"));
             QCOMPARE(r.at(3).dataFim, QDate(2024, 2, 29));
             QCOMPARE(r.at(3).dataProcessamento, QDate(2024, 3, 5));
             QCOMPARE(r.at(3).link, QStringLiteral("https://127.0.0.1/relatorios/4.pdf"));
         }},
        {"347 grupos de feriados", 347, [](tcpClient& t, QObject* d) { t.getGruposFeriados(d); },
         sinal(&comandos::getGrupoFeriadosOk), 0,
         [](const QVariantList&, Sessao& s) {
             QCOMPARE(s.linhas("select fegoid, fegdescricao from feriado_grupo order by fegoid"),
                      QList<QStringList>({{"-1", "Municipais"}, {"1", "Nacionais"}}));
         }},
        {"348 feriados", 348, [](tcpClient& t, QObject* d) { t.getFeriados(d); }, sinal(&comandos::getFeriadosOk), 0,
         [](const QVariantList&, Sessao& s) {
             const QList<QStringList> f =
                 s.linhas("select feroid, ferfegoid, fernome, ferdt_feriado from feriado order by feroid");
             QCOMPARE(f.size(), 3);
             QCOMPARE(f.at(2), QStringList({"3", "-1", QStringLiteral("Aniversário da cidade"), "25/01/2024"}));
         }},
        {"349 grupo de feriados", 349,
         [](tcpClient& t, QObject* d) {
             QList<stFeriado> feriados;
             t.insereAtualizaGrupoFeriado(d, 1, 0, "Estaduais", &feriados);
         },
         sinal(&comandos::insereAtualizaGrupoFeriadoOK), 0,
         [](const QVariantList&, Sessao& s) {
             QCOMPARE(s.servico.cadastrosAdmin().gruposFeriados.last().nome, QStringLiteral("Estaduais"));
         }},
    };
}

// A routine element of n of its 111 fields, the flags set to flag.
Bloco rotina(int n, quint8 flag)
{
    static const QSet<int> numeros{1, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 27, 72};
    Bloco b;
    for (int campo = 1; campo <= n; ++campo) {
        if (campo == 2)
            b.texto(QStringLiteral("Rotina"));
        else if (numeros.contains(campo))
            b.u32(quint32(campo * 100));
        else
            b.u8(flag);
    }
    return b;
}

Resposta emArrays(const QList<Bloco>& elementos)
{
    Bloco b;
    testservice::montarRespostaEmArrays(elementos, &b);
    return Resposta::ack(b);
}

} // namespace

class tst_tempodirecaorespostas : public QObject
{
    Q_OBJECT

private:
    Sessao sessao;

    // Sends a request with a scripted answer and returns the captured signal.
    QVariantList roteiro(quint16 codigo, const Resposta& resposta, const capturas::Ligacao& ligar,
                         const std::function<void(tcpClient&, QObject*)>& pedir)
    {
        sessao.servico.enfileirarResposta(codigo, resposta);
        QObject dono;
        Captura cap;
        ligar(sessao.estacao->cmd, &dono, cap);
        pedir(sessao.estacao->principal, &dono);
        if (!QTest::qWaitFor([&cap] { return cap.vezes > 0; }, 5000))
            return {};
        return cap.args;
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
        QVERIFY(sessao.abrir());
    }

    void respostas_data()
    {
        QTest::addColumn<int>("caso");
        const QList<Caso> lista = casos();
        for (int i = 0; i < lista.size(); ++i)
            QTest::newRow(lista.at(i).nome) << i;
    }

    void respostas()
    {
        QFETCH(int, caso);
        const Caso c = casos().at(caso);
        Estacao& e = *sessao.estacao;
        ModalBoxes caixas;
        QSignalSpy avisos(&e.principal, &tcpClient::novoEvento);
        QObject dono;
        Captura cap;
        c.ligar(e.cmd, &dono, cap);
        const int antes = sessao.servico.quadros('C', c.codigo).size();
        c.pedir(e.principal, &dono);
        QTRY_VERIFY(sessao.servico.quadros('C', c.codigo).size() > antes);
        const Quadro q = capturas::ultimoPedido(sessao.servico, c.codigo);
        QVERIFY2(q.valido(), qPrintable(q.descricao()));
        QCOMPARE(e.conf.getComando(q.ticket).comando, uint32_t(c.codigo));
        QCOMPARE(e.conf.getComando(q.ticket).solicitante, &dono);
        QTRY_VERIFY(cap.vezes > 0);
        QCOMPARE(cap.args.at(c.posicaoTicket).value<uint16_t>(), q.ticket);
        c.conferir(cap.args, sessao);
        QCOMPARE(caixas.quantidade(), 0);
        for (const QList<QVariant>& a : avisos)
            QVERIFY(a.at(0).value<uint16_t>() != 8);
    }

    // A routine of 105 fields after a full one keeps the flags it does not carry; the
    // next array starts from a new record.
    void rotinaCurtaMantemColunas()
    {
        const QVariantList a =
            roteiro(367, emArrays({rotina(111, 1), rotina(105, 0)}), sinal(&comandos::getRotinasAgendadasOK),
                    [](tcpClient& t, QObject* d) { t.getRotinasAgendadas(d); });
        const QList<stRotinaAgendada> r = arg<QList<stRotinaAgendada>>(a, 1);
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).jornadaSemanal[0], 1200);
        QCOMPARE(r.at(0).cliente, 7200);
        for (int i : {9, 10, 30, 31, 35, 36})
            QCOMPARE(int(r.at(1).colunasFixas[i]), 1);
        for (int i : {0, 8, 11, 29, 32, 34})
            QCOMPARE(int(r.at(1).colunasFixas[i]), 0);
        QCOMPARE(int(r.at(1).colunasAnalitico[26]), 0);
        QCOMPARE(int(r.at(1).razaoSocial), 0);
    }

    // Dates are day/month/year; an unknown status letter shows nothing.
    void relatoriosGeradosDatas()
    {
        QList<Bloco> e;
        e << Bloco().u32(1).texto("A").u32(0).u8('X').texto("15/03/2024").texto("2024-03-01").texto("30/02/2024")
                 .texto("l").u32(3);
        const QVariantList a = roteiro(350, emArrays(e), sinal(&comandos::getRelatoriosTDgeradosOK),
                                       [](tcpClient& t, QObject* d) { t.getRelatoriosTDgerados(d); });
        const QList<stRelatoriosGerados> r = arg<QList<stRelatoriosGerados>>(a, 1);
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).dataFim, QDate(2024, 3, 15));
        QVERIFY(!r.at(0).dataInicio.isValid());
        QVERIFY(!r.at(0).dataProcessamento.isValid());
        QCOMPARE(r.at(0).textoStatus(), QString());
        QCOMPARE(r.at(0).cliente, 3u);
    }

    // A rule element with only its id and name takes the numbers of the one before.
    void regraIncompletaHerdaNumeros()
    {
        Bloco cheia;
        cheia.u32(1).texto("A");
        for (int i = 0; i < 17; ++i)
            cheia.u32(quint32(i + 10));
        const QVariantList a = roteiro(420, emArrays({cheia, Bloco().u32(2).texto("B")}),
                                       sinal(&comandos::getRegrasTempoDirecaoOk),
                                       [](tcpClient& t, QObject* d) { t.getTempoDirecaoRegras(d); });
        const QList<stTempoDirecaoRegra> r = arg<QList<stTempoDirecaoRegra>>(a, 1);
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(1).id, 2);
        QCOMPARE(r.at(1).nome, QStringLiteral("B"));
        QCOMPARE(r.at(1).jornada, 10);
        QCOMPARE(r.at(1).ativa, 19);
        QCOMPARE(r.at(1).tempoEspera, 26);
    }

    // The user configuration: "0" is no zone; a zone name is kept.
    void configuracaoUsuario_data()
    {
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("zona") << "America/Sao_Paulo" << "America/Sao_Paulo";
    }

    void configuracaoUsuario()
    {
        QFETCH(QString, fuso);
        QFETCH(QString, esperado);
        sessao.servico.setConfiguracaoUsuario(2, fuso);
        QObject dono;
        Captura cap;
        sinal(&comandos::tratarConfiguracoesLogin)(sessao.estacao->cmd, &dono, cap);
        sessao.estacao->principal.getUserConfigs(&dono);
        QTRY_VERIFY(cap.vezes > 0);
        QCOMPARE(arg<uint16_t>(cap.args, 0), uint16_t(2));
        QCOMPARE(arg<QString>(cap.args, 1), esperado);
    }
};

QTEST_MAIN(tst_tempodirecaorespostas)
#include "tst_tempodirecaorespostas.moc"
