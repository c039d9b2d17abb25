// The administration, driver, driving-time, report and guidance requests against the test
// service: every operation once in order, checked against the service's format table,
// with the plain and header-only acknowledgements and a refusal without a decoder of its
// own; the report requests on a temporary connection attached by the report frame.
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <functional>

#include "core/regiaoidioma.h"
#include "estacao.h"
#include "formatos.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

struct Chamada
{
    quint16 codigo;
    std::function<void(tcpClient&, QObject*)> chamar;
};

stTempoDirecaoRegra regra()
{
    stTempoDirecaoRegra r;
    r.id = 2;
    r.nome = QStringLiteral("Padrão");
    r.jornada = 480;
    r.ativa = 1;
    return r;
}

// Every request operation of these groups once, in code order within each group.
QList<Chamada> chamadas()
{
    const uint32_t v = 1;
    const QDate dia(2024, 3, 10);
    const QDateTime instante(dia, QTime(14, 37, 52));
    return {
        // Administration.
        {59, [](tcpClient& t, QObject* s) { t.inserirLogin(s, "novo", "Novo", "n@x", "pw1", 1ull << 32, 2, 3); }},
        {60, [](tcpClient& t, QObject* s) { t.alterarSenha(s, "pw", "pw2"); }},
        {61, [](tcpClient& t, QObject* s) { t.excluirLogin(s, 9); }},
        {62, [](tcpClient& t, QObject* s) { t.getLogins(s); }},
        {66, [](tcpClient& t, QObject* s) { t.atualizarLogin(s, 9, "Novo", "n@x", "", 1, 2, 3); }},
        {67, [=](tcpClient& t, QObject* s) { t.associarLoginVeiculos(s, 9, {v, 2}); }},
        {68, [](tcpClient& t, QObject* s) { t.getAssociacaoLoginVeiculo(s, 9); }},
        {125, [](tcpClient& t, QObject* s) { t.getConfTempoExp(s); }},
        {126, [](tcpClient& t, QObject* s) { t.setConfTempoExp(s, 60, 120, 1); }},
        {127, [](tcpClient& t, QObject* s) { t.inserirGrupoComando(s, 0, "G", "2;1;0"); }},
        {128, [](tcpClient& t, QObject* s) { t.excluirGrupoComando(s, 3); }},
        {129, [](tcpClient& t, QObject* s) { t.getGrupoComando(s, 3); }},
        {130, [=](tcpClient& t, QObject* s) { t.aplicarGrupoComando(s, 3, v); }},
        {371, [](tcpClient& t, QObject* s) { t.getLoginsRestricao(s, 4); }},
        {372, [](tcpClient& t, QObject* s) { t.getPerfilRestricao(s); }},
        {373, [](tcpClient& t, QObject* s) { t.getIpsRestricao(s, 4); }},
        {374, [](tcpClient& t, QObject* s) { t.insertUpdatePerfilRestracaoIP(s, 4, "P", {}); }},
        {375, [](tcpClient& t, QObject* s) { t.setLoginsRestricao(s, 4, {9}); }},
        {376, [](tcpClient& t, QObject* s) { t.removePerfilRestricao(s, 4); }},
        {387, [](tcpClient& t, QObject* s) { t.inserirGrupoVeiculos(s, "GV", 1234); }},
        {388, [](tcpClient& t, QObject* s) { t.carregarGrupoVeiculos(s, 1234); }},
        {389, [](tcpClient& t, QObject* s) { t.carregarVeiculosGruposVeiculos(s, 5); }},
        {390, [=](tcpClient& t, QObject* s) { t.associarVeiculosGruposVeiculos(s, 5, {v}); }},
        {391, [](tcpClient& t, QObject* s) { t.carregarVeiculosGruposVeiculosSelecionados(s, 5); }},
        {392, [](tcpClient& t, QObject* s) { t.excluirGrupoVeiculos(s, 5); }},
        {393, [](tcpClient& t, QObject* s) { t.checkLoginsAntesDeExcluir(s, 5); }},
        {400, [](tcpClient& t, QObject* s) { t.atualizarGrupoVeiculos(s, "GV2", 5); }},
        {401, [](tcpClient& t, QObject* s) { t.carregarGrupoVeiculosLogin(s, 9); }},
        {402, [](tcpClient& t, QObject* s) { t.carregarGrupoVeiculosSelecionadosLogin(s, 9); }},
        {403, [](tcpClient& t, QObject* s) { t.associarGruposVeiculosLogin(s, 9, {5}); }},
        {404, [](tcpClient& t, QObject* s) { t.carregarFilhosGruposVeiculos(s, 5, 0, 1); }},
        {423, [](tcpClient& t, QObject* s) { t.setUserConfigs(s); }},

        // Drivers.
        {178, [](tcpClient& t, QObject* s) { t.getFiltrosMotorista(s); }},
        {180, [=](tcpClient& t, QObject* s) { t.associarMotoristasVeiculo(s, v, {7, 8}); }},
        {181, [=](tcpClient& t, QObject* s) { t.desassociarMotoristasVeiculo(s, v); }},
        {205, [](tcpClient& t, QObject* s) { t.excluirCadastroMotorista(s, 7); }},
        {206, [](tcpClient& t, QObject* s) { t.getFiliais(s); }},
        {207, [](tcpClient& t, QObject* s) { t.getGrupoMotoristas(s); }},
        {217, [=](tcpClient& t, QObject* s) { t.getMotorista(s, v, 6); }},
        {222, [=](tcpClient& t, QObject* s) { t.getMotoristasEmbarcados(s, v); }},
        {314, [](tcpClient& t, QObject* s) {
             t.inserirAtualizarMotorista(s, 0, "Ana", 1, "2024-01-02", 2, "K", "B", "2030-01-01", "1", "2", 3, 4, 5,
                                         6, 1234, 2, QByteArray("\xFF\xD8", 2), 0, 55, 0);
         }},
        {315, [](tcpClient& t, QObject* s) { t.getDetalheMotorista(s, 7); }},
        {316, [](tcpClient& t, QObject* s) { t.getListaMotoristas(s); }},
        {425, [](tcpClient& t, QObject* s) { t.carregarJustificativas(s); }},
        {426, [](tcpClient& t, QObject* s) { t.atualizaJustificativas(s, 0, "Chuva"); }},
        {427, [](tcpClient& t, QObject* s) { t.apagaJustificativas(s, 3); }},
        {433, [](tcpClient& t, QObject* s) { t.getJustificativasAusencia(s); }},
        {434, [=](tcpClient& t, QObject* s) { t.salvarEditarExcluirAusencia(s, 0, 7, 2, 1, dia, dia); }},
        {435, [=](tcpClient& t, QObject* s) { t.getAusencias(s, 7, dia, dia.addDays(30)); }},
        {437, [=](tcpClient& t, QObject* s) { t.salvarEditarGrupoMotorista(s, 1, 0, "Grupo", instante); }},
        {438, [=](tcpClient& t, QObject* s) { t.excluirGrupoMotorista(s, 1, 4, instante); }},
        {439, [](tcpClient& t, QObject* s) { t.getMotoristaGrupo(s, 4, 1); }},
        {440, [](tcpClient& t, QObject* s) { t.getDadosMotoristas(s); }},
        {441, [](tcpClient& t, QObject* s) { t.setGrupoMotorista(s, 7, 4, 5); }},
        {442, [](tcpClient& t, QObject* s) { t.getTDRegras(s); }},
        {443, [](tcpClient& t, QObject* s) { t.carregarGrupoVeiculosRegra1(s, 2); }},
        {444, [](tcpClient& t, QObject* s) { t.carregarGrupoVeiculosRegra2(s, 2); }},
        {445, [](tcpClient& t, QObject* s) { t.insertGrupoRegra(s, 2, 7); }},

        // Driving time, holidays and routines.
        {362, [](tcpClient& t, QObject* s) { t.getTiposTempoDirecao(s); }},
        {364, [](tcpClient& t, QObject* s) { t.setTipoTempoDirecaoMacroKx71(s, 7, 2); }},
        {418, [](tcpClient& t, QObject* s) {
             stTempoDirecaoRegra r = regra();
             t.insereRegraTempoDirecao(s, 1, &r);
         }},
        {419, [](tcpClient& t, QObject* s) {
             stTempoDirecaoRegra r = regra();
             t.excluirRegraTempoDirecao(s, 3, &r);
         }},
        {420, [](tcpClient& t, QObject* s) { t.getTempoDirecaoRegras(s); }},
        {428, [=](tcpClient& t, QObject* s) { t.buscaMacroAjusteTempoDirecao(s, 7, instante, instante.addDays(1)); }},
        {429, [=](tcpClient& t, QObject* s) { t.atualizaMacroAjuste(s, 1, 2, instante, 7, 1, 3, 4); }},
        {429, [=](tcpClient& t, QObject* s) { t.insereMacroAjuste(s, instante, 7, 1, 3, 4); }},
        {430, [](tcpClient& t, QObject* s) { t.excluirMacroAjuste(s, 1, 2, 4); }},
        {436, [](tcpClient& t, QObject* s) {
             stTempoDirecaoRegra r = regra();
             t.alteraRegraTempoDirecao(s, 2, &r);
         }},
        {465, [](tcpClient& t, QObject* s) {
             stTempoDirecaoRegra r = regra();
             t.alteraRegraTempoDirecaoAtiva(s, &r);
         }},
        {347, [](tcpClient& t, QObject* s) { t.getGruposFeriados(s); }},
        {348, [](tcpClient& t, QObject* s) { t.getFeriados(s); }},
        {349, [](tcpClient& t, QObject* s) {
             QList<stFeriado> feriados;
             stFeriado f;
             f.nome = QStringLiteral("Natal");
             f.data = QDate(2024, 12, 25);
             feriados << f;
             t.insereAtualizaGrupoFeriado(s, 1, 0, "Nacionais", &feriados);
         }},
        {350, [](tcpClient& t, QObject* s) { t.getRelatoriosTDgerados(s); }},
        {366, [](tcpClient& t, QObject* s) {
             stRotinaAgendada r;
             r.nome = QStringLiteral("Mensal");
             r.jornadaSemanal[5] = -1;
             t.inserirAtualizaRotinaAgendada(s, 1, &r);
         }},
        {367, [](tcpClient& t, QObject* s) { t.getRotinasAgendadas(s); }},
        {451, [](tcpClient& t, QObject* s) { t.logDtDownload(s, 8); }},

        // Reports on the principal connection, and the builder entries 81 and 82.
        {15, [=](tcpClient& t, QObject* s) { t.relatorioPosicoes(s, v, "2024-03-01 00:00", "2024-03-10 00:00", 10); }},
        {78, [=](tcpClient& t, QObject* s) { t.relatorioMensagens(s, v, "2024-03-01 00:00", "2024-03-10 00:00", 10); }},
        {80, [=](tcpClient& t, QObject* s) { t.relatorioOperacao(s, v, "2024-03-01 00:00", "2024-03-10 00:00", 10); }},
        {81, [=](tcpClient& t, QObject* s) { t.executarComando(s, 81, v); }},
        {82, [=](tcpClient& t, QObject* s) { t.executarComando(s, 82, v); }},
        {145, [=](tcpClient& t, QObject* s) { t.requisitarImagem(s, v, 7, 3, 5, 2, 1, 0); }},
        {163, [=](tcpClient& t, QObject* s) { t.getListaPosImagem(s, v, "2024-03-01 00:00:00", "2024-03-10 00:00:00", 90); }},

        // Spoken route guidance and phrases.
        {378, [](tcpClient& t, QObject* s) { t.iuGrupoRotograma(s, 378, 0, 2, "Grupo", 1); }},
        {379, [](tcpClient& t, QObject* s) { t.iuGrupoRotograma(s, 379, 4, 2, "", 0); }},
        {382, [=](tcpClient& t, QObject* s) { t.embarqueLayoutRotograma(s, 382, 2, {v}); }},
        {383, [=](tcpClient& t, QObject* s) { t.embarqueLayoutRotograma(s, 383, 2, {v}); }},
        {394, [](tcpClient& t, QObject* s) { t.getInfoSemParametro(s, 394); }},
        {395, [](tcpClient& t, QObject* s) { t.getInfoSemParametro(s, 395); }},
        {396, [](tcpClient& t, QObject* s) {
             acoesEmbarcadas ae;
             ae.velEntradaSeco = 80;
             t.setAcoesRotograma(s, 4, ae);
         }},
        {397, [](tcpClient& t, QObject* s) { t.iuLayoutRotograma(s, 397, 0, "Layout"); }},
        {398, [](tcpClient& t, QObject* s) { t.iuLayoutRotograma(s, 398, 2, ""); }},
        {399, [](tcpClient& t, QObject* s) { t.getInfoSemParametro(s, 399); }},
        {414, [](tcpClient& t, QObject* s) { t.getInfoSemParametro(s, 414); }},
        {415, [](tcpClient& t, QObject* s) { t.associarPontoAreaGrupoRotograma(s, 4, {21}, {}, {31, 32}, {}); }},
        {446, [](tcpClient& t, QObject* s) { t.carregaFrases(s, "A"); }},
        {447, [](tcpClient& t, QObject* s) { t.atualizaFrases(s, 0, "A", "T", "Frase"); }},
        {448, [](tcpClient& t, QObject* s) { t.apagaFrases(s, 3); }},
        {452, [](tcpClient& t, QObject* s) { t.getAreaSetas(s, 11, 2); }},
        {453, [](tcpClient& t, QObject* s) {
             areaSeta seta;
             std::strcpy(seta.direcao, "S");
             seta.angulo = 45.0;
             QList<areaSeta> setas{seta, seta};
             t.inserirAtualizarSeta(s, 11, 2, setas);
         }},
        {454, [](tcpClient& t, QObject* s) { t.getRotogramaEmbarque(s, 2); }},
        {455, [](tcpClient& t, QObject* s) { t.autenticacaoAreaSetas(s); }},
        {459, [](tcpClient& t, QObject* s) { t.getLayoutRotograma(s, 0, 1); }},

        // Embedded routes.
        {460, [](tcpClient& t, QObject* s) { t.getRotasEmbarcadas(s, 0); }},
        {461, [](tcpClient& t, QObject* s) { t.delRotasEmbarcadas(s, 3); }},
        {462, [](tcpClient& t, QObject* s) {
             char nome[512] = "Rota 1";
             t.setRotasEmbarcadas(s, 0, nome, 150, 24, 0);
         }},
        {463, [=](tcpClient& t, QObject* s) { t.embarcarRota(s, 3, {v}); }},
        {464, [=](tcpClient& t, QObject* s) { t.desembarcarRota(s, 3, {v}); }},
    };
}

void configurar(testservice::ServicoTeste& s)
{
    s.setLogin(LOGIN);
    s.setSenha(SENHA);
    s.setVeiculos(3);
    s.setSemente(5);
}

bool logar(Estacao& e)
{
    return e.logar(LOGIN, SENHA) && e.esperarFim(60000) && !e.erro;
}

QList<Quadro> pedidos(const testservice::ServicoTeste& s, TipoConexao tipo)
{
    QList<Quadro> r;
    for (const Quadro& q : s.quadros('C'))
        if (q.tipoConexao == tipo)
            r << q;
    return r;
}

} // namespace

class tst_cadastros : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    // Every operation once: the requests arrive in order and pass the format table; the
    // plain acknowledgements come back as comandoAceito with code and ticket. The
    // header-only acknowledgements of 349, 366 and 418 and the refusal of 374 leave the
    // stream in step: every answer after them is read.
    void todasAsOperacoes()
    {
        testservice::ServicoTeste s;
        configurar(s);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(logar(e));
        s.limparQuadros();
        s.enfileirarResposta(374, testservice::Resposta::nack(QStringLiteral("Perfil inválido")));
        // Answers with content are the later decoders' concern: nothing comes for them.
        for (quint16 c : {15, 125, 127, 129})
            s.enfileirarResposta(c, testservice::Resposta::nenhuma());
        s.definirRespostaPadrao(
            [](const testservice::Quadro& q) { return testservice::TabelaFormatos::instancia().resposta(q); });

        QSignalSpy aceitos(&e.cmd, &comandos::comandoAceito);
        QSignalSpy recusados(&e.cmd, &comandos::comandoRecusado);
        QSignalSpy avisos(&e.principal, &tcpClient::novoEvento);
        QObject dono;
        const QList<Chamada> lista = chamadas();
        QList<int> esperados;
        for (const Chamada& c : lista) {
            c.chamar(e.principal, &dono);
            esperados << c.codigo;
        }
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(s, TipoConexao::Principal).size(), lista.size(), 10000);

        const testservice::TabelaFormatos& formatos = testservice::TabelaFormatos::instancia();
        QList<int> chegados;
        QSet<QPair<int, int>> genericos;
        QList<int> soCabecalho;
        for (const Quadro& q : pedidos(s, TipoConexao::Principal)) {
            chegados << q.codigo;
            QVERIFY2(q.valido(), qPrintable(q.descricao()));
            QVERIFY2(formatos.buscar(q.codigo), qPrintable(q.descricao()));
            const testservice::RespostaPadrao r = formatos.buscar(q.codigo)->resposta;
            if (r == testservice::RespostaPadrao::AckVazio && q.codigo != 374)
                genericos.insert(qMakePair(int(q.codigo), int(q.ticket)));
            if (r == testservice::RespostaPadrao::AckSemBloco)
                soCabecalho << q.codigo;
            QCOMPARE(e.conf.getComando(q.ticket).comando, uint32_t(q.codigo));
            QCOMPARE(e.conf.getComando(q.ticket).solicitante, &dono);
        }
        QCOMPARE(chegados, esperados);
        QCOMPARE(soCabecalho, QList<int>() << 418 << 349 << 366);

        // The last plain acknowledgement comes after all of them.
        QTRY_COMPARE_WITH_TIMEOUT(aceitos.size(), genericos.size(), 10000);
        QSet<QPair<int, int>> recebidos;
        for (const QList<QVariant>& a : aceitos)
            recebidos.insert(qMakePair(int(a.at(0).value<uint16_t>()), int(a.at(1).value<uint16_t>())));
        QCOMPARE(recebidos, genericos);

        // The refusal of 374 is an ordinary refusal with its reason; nothing is unexpected.
        int inesperados = 0;
        for (const QList<QVariant>& ev : avisos)
            if (ev.at(0).value<uint16_t>() == 8)
                ++inesperados;
        QCOMPARE(inesperados, 0);
        QTRY_COMPARE(recusados.size(), 1);
        QCOMPARE(recusados.first().at(0).value<uint16_t>(), uint16_t(374));
        QCOMPARE(recusados.first().at(2).toString(), QStringLiteral("Perfil inválido"));

        // The answer of 59 took its password out of the pending record... once one comes.
        QCOMPARE(e.conf.getComando(pedidos(s, TipoConexao::Principal).at(0).ticket).dados.toList().at(3).toString(),
                 QStringLiteral("pw1"));
        s.enviarAck(s.conexao(TipoConexao::Principal), 59, pedidos(s, TipoConexao::Principal).at(0).ticket,
                    testservice::Bloco().u32(9));
        QTRY_VERIFY(e.conf.getComando(pedidos(s, TipoConexao::Principal).at(0).ticket)
                        .dados.toList()
                        .at(3)
                        .toString()
                        .isEmpty());
    }

    // A temporary connection attaches itself with the report frame, then carries the
    // report, the address search, the map image and the last image; the service records
    // them on its report connection and none on the principal.
    void conexaoTemporaria()
    {
        testservice::ServicoTeste s;
        configurar(s);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(logar(e));
        s.limparQuadros();

        tcpClient temporaria(nullptr, &e.conf, &e.cmd, tcpClient::Temporaria);
        temporaria.setServPorta(QStringLiteral("127.0.0.1"), s.porta());
        QVERIFY(conectarEsperando(temporaria));
        temporaria.report(nullptr);
        Quadro r;
        QVERIFY(s.esperarQuadro('R', 85, 5000, &r));
        QVERIFY2(r.valido(), qPrintable(r.descricao()));
        QCOMPARE(r.pid, e.conf.getPid());
        QCOMPARE(r.tipoConexao, TipoConexao::Report);

        QObject janela;
        temporaria.getRelatorio2(&janela, 10, 1, "ss", {"2024-03-01 00:00", "2024-03-10 00:00"}, 1);
        temporaria.getMapaEndereco(&janela, "SP", QString::fromUtf8("São Paulo"), QString::fromUtf8("Praça"), 0);
        temporaria.getMapaImagem(&janela, -23.5, -46.6, 1250, 250, 250);
        temporaria.getUltimaImagem(&janela, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(s, TipoConexao::Report).size(), 4, 10000);
        QList<int> codigos;
        for (const Quadro& q : pedidos(s, TipoConexao::Report)) {
            QVERIFY2(q.valido(), qPrintable(q.descricao()));
            QCOMPARE(q.conexao, r.conexao);
            codigos << q.codigo;
        }
        QCOMPARE(codigos, QList<int>() << 124 << 106 << 386 << 144);
        QCOMPARE(pedidos(s, TipoConexao::Report).at(0).bloco.quantidade(), 9);
        QCOMPARE(pedidos(s, TipoConexao::Report).at(1).bloco.valor(2), QByteArray("Pra\xC3\xA7""a"));
        QVERIFY(pedidos(s, TipoConexao::Principal).isEmpty());
        temporaria.abort();
    }
};

QTEST_MAIN(tst_cadastros)
#include "tst_cadastros.moc"
