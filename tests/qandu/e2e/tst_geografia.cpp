// The requests of the geographic registers, alert rules, embedded actions and Ymr areas
// against the test service: every operation once, in order, checked against the
// service's format table; the records after the frames read back as the values passed;
// the plain acknowledgements answered.
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "anexos.h"
#include "estacao.h"
#include "formatos.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op@vorlak.com.br");
const QString SENHA = QStringLiteral("pw");

struct Chamada
{
    quint16 codigo;
    std::function<void(tcpClient&, QObject*)> chamar;
};

ponto pt(double x, double y, const QString& descricao = QString(), uint32_t raio = 0)
{
    ponto p(x, y);
    p.descricao = descricao;
    p.raio = raio;
    return p;
}

QList<ponto> rota()
{
    return {pt(-49.25, -25.5, QStringLiteral("Início"), 30), pt(-49.3, -25.45, QString(600, QLatin1Char('x')), 31),
            pt(-49.31, -25.4, QString(), 0)};
}

QList<ponto> area() { return {pt(-49.0, -25.0), pt(-49.1, -25.0), pt(-49.1, -25.1), pt(-49.0, -25.1)}; }

QByteArray sequencia()
{
    // Bytes that would read as a frame start if the service lost count.
    QByteArray linha("C\x01", 2);
    linha += QByteArray(3, '\0');
    linha += ";ponto;-25.5;-49.25\n";
    return linha.repeated(40);
}

QList<Chamada> chamadas()
{
    const uint32_t v = 1;
    return {
        // Routes.
        {23, [](tcpClient& t, QObject* s) { t.inserirRota(s, "R1", 50, rota()); }},
        {24, [](tcpClient& t, QObject* s) { t.atualizarRota(s, 3, "R1", 50, rota()); }},
        {25, [](tcpClient& t, QObject* s) { t.excluirRota(s, 3); }},
        {26, [](tcpClient& t, QObject* s) { t.getRotas(s); }},
        {27, [](tcpClient& t, QObject* s) { t.getPontosRota(s, 3, true); }},
        {110, [](tcpClient& t, QObject* s) { t.inserirRota(s, "R2", 40, rota(), true); }},
        {267, [](tcpClient& t, QObject* s) { t.atualizarRota2(s, 3, "R1", 50, rota()); }},
        {268, [](tcpClient& t, QObject* s) { t.inserirRota2(s, "R3", 60, rota(), false); }},
        {268, [](tcpClient& t, QObject* s) { t.inserirRota2(s, "R4", 60, {}, true); }},
        // Areas.
        {32, [](tcpClient& t, QObject* s) { t.inserirArea(s, "A1", area(), false, 0); }},
        {33, [](tcpClient& t, QObject* s) { t.atualizarArea(s, 4, "A1", area(), false, 0); }},
        {34, [](tcpClient& t, QObject* s) { t.excluirArea(s, 4); }},
        {36, [](tcpClient& t, QObject* s) { t.getPontosArea(s, 4); }},
        {410, [](tcpClient& t, QObject* s) { t.getAreas(s); }},
        {411, [](tcpClient& t, QObject* s) { t.getAreaCircular(s); }},
        {412, [](tcpClient& t, QObject* s) { t.excluirAreaCircular(s, 6); }},
        {413, [](tcpClient& t, QObject* s) { t.autenticacaoAreaOnline(s); }},
        {416, [](tcpClient& t, QObject* s) { t.inserirAtualizarAreaComDescricao(s, 0, "A2", "D", area(), true, 1); }},
        {417, [](tcpClient& t, QObject* s) { t.inserirAtualizarAreaCircular(s, 0, "C", "D", -25.5, -49.25, 200, false, 0); }},
        {449, [](tcpClient& t, QObject* s) { t.enviarRastreabilidade(s, 101, "CONFIGURAR"); }},
        {457, [](tcpClient& t, QObject* s) { t.getAreaMinima(s); }},
        // Reference points and icon colours.
        {38, [](tcpClient& t, QObject* s) { t.inserirPontoReferencia(s, "P", "D", -25.5, -49.25, -25.6, -49.2, "", 0); }},
        {39, [](tcpClient& t, QObject* s) { t.atualizarPontoReferencia(s, 8, "P", "D", -25.5, -49.25, -25.6, -49.2, "", 1); }},
        {40, [](tcpClient& t, QObject* s) { t.excluirPontoReferencia(s, 8); }},
        {41, [](tcpClient& t, QObject* s) { t.getPontosReferencia(s); }},
        {112, [](tcpClient& t, QObject* s) { t.getPontoReferencia(s, 8); }},
        {274, [=](tcpClient& t, QObject* s) { t.configurarCorIconeVeiculos(s, 3, {v, 2}); }},
        // Point groups and layouts.
        {44, [](tcpClient& t, QObject* s) { t.associarGrupoPontos(s, 7, "G", {100, 200, 300}); }},
        {45, [](tcpClient& t, QObject* s) { t.excluirGrupo(s, 7); }},
        {46, [](tcpClient& t, QObject* s) { t.getGrupo(s); }},
        {47, [](tcpClient& t, QObject* s) { t.getPontosGrupo(s, 7); }},
        {48, [=](tcpClient& t, QObject* s) { t.embarcarGrupo(s, v, 7); }},
        {49, [=](tcpClient& t, QObject* s) { t.desembarcarGrupo(s, v); }},
        {111, [](tcpClient& t, QObject* s) { t.manipularGrupoPontoAlvo(s, 7, "G", {100, 200}, 1); }},
        {182, [](tcpClient& t, QObject* s) { t.getConfigGrupoPonto(s); }},
        {183, [](tcpClient& t, QObject* s) { t.insConfigGrupoPonto(s, "a@|@b"); }},
        {184, [](tcpClient& t, QObject* s) { t.getLayoutsGrupoPonto(s); }},
        {185, [](tcpClient& t, QObject* s) { t.insLayoutGrupoPonto(s, 0, "L", {100, 200}, {1, 15}); }},
        {186, [](tcpClient& t, QObject* s) { t.getDetalheLayoutGrupoPonto(s, 2); }},
        {187, [=](tcpClient& t, QObject* s) { t.embarcarLayoutGrupoPonto(s, v, 2); }},
        {188, [=](tcpClient& t, QObject* s) { t.desembarcarLayoutGrupoPonto(s, v); }},
        {189, [](tcpClient& t, QObject* s) { t.excluirLayoutGrupoPonto(s, 2); }},
        {218, [=](tcpClient& t, QObject* s) { t.getLayoutGruposPontoAtual(s, v); }},
        {235, [=](tcpClient& t, QObject* s) { t.embarcarGrupoPontosMulti(s, 7, {v, 2}); }},
        {236, [=](tcpClient& t, QObject* s) { t.desembarcarGrupoPontosMulti(s, {v}); }},
        // Alert rules, generic and Ymr.
        {17, [](tcpClient& t, QObject* s) { t.inserirEvento(s, "cond", "acao"); }},
        {18, [](tcpClient& t, QObject* s) { t.excluirEvento(s, 9); }},
        {19, [](tcpClient& t, QObject* s) { t.atualizarEvento(s, 9, "cond", "acao"); }},
        {20, [=](tcpClient& t, QObject* s) { t.associarEventoVeiculos(s, 9, {v, 2}); }},
        {21, [](tcpClient& t, QObject* s) { t.getEventosEntidade(s); }},
        {22, [](tcpClient& t, QObject* s) { t.getAssociacaoEventoVeiculo(s); }},
        {147, [](tcpClient& t, QObject* s) { t.inserirEventoQb900(s, "c", "a"); }},
        {148, [](tcpClient& t, QObject* s) { t.excluirEventoQb900(s, 9); }},
        {149, [](tcpClient& t, QObject* s) { t.atualizarEventoQb900(s, 9, "c", "a"); }},
        {150, [=](tcpClient& t, QObject* s) { t.associarEventoVeiculosQb900(s, 9, {v}); }},
        {151, [](tcpClient& t, QObject* s) { t.getEventosEntidadeQb900(s); }},
        {152, [](tcpClient& t, QObject* s) { t.getAssociacaoEventoVeiculoQb900(s); }},
        // The Dlv-like families.
        {275, [](tcpClient& t, QObject* s) { t.inserirEventoDlv(s, "c", "a"); }},
        {277, [](tcpClient& t, QObject* s) { t.atualizarEventoDlv(s, 9, "c", "a"); }},
        {278, [=](tcpClient& t, QObject* s) { t.associarEventoVeiculosDlv(s, 9, {v}); }},
        {279, [](tcpClient& t, QObject* s) { t.getEventosEntidadeDlv(s); }},
        {280, [](tcpClient& t, QObject* s) { t.getAssociacaoEventoVeiculoDlv(s); }},
        {281, [](tcpClient& t, QObject* s) { t.inserirEventoVuzer(s, "c", "a"); }},
        {283, [](tcpClient& t, QObject* s) { t.atualizarEventoVuzer(s, 9, "c", "a"); }},
        {284, [=](tcpClient& t, QObject* s) { t.associarEventoVeiculosVuzer(s, 9, {v}); }},
        {285, [](tcpClient& t, QObject* s) { t.getEventosEntidadeVuzer(s); }},
        {286, [](tcpClient& t, QObject* s) { t.getAssociacaoEventoVeiculoVuzer(s); }},
        {324, [](tcpClient& t, QObject* s) { t.inserirEventoHorvalinta(s, "c", "a"); }},
        {326, [](tcpClient& t, QObject* s) { t.atualizarEventoHorvalinta(s, 9, "c", "a"); }},
        {327, [=](tcpClient& t, QObject* s) { t.associarEventoVeiculosHorvalinta(s, 9, {v}); }},
        {328, [](tcpClient& t, QObject* s) { t.getEventosEntidadeHorvalinta(s); }},
        {329, [](tcpClient& t, QObject* s) { t.getAssociacaoEventoVeiculoHorvalinta(s); }},
        {330, [](tcpClient& t, QObject* s) { t.inserirEventoMelqurdaLight(s, "c", "a"); }},
        {332, [](tcpClient& t, QObject* s) { t.atualizarEventoMelqurdaLight(s, 9, "c", "a"); }},
        {333, [=](tcpClient& t, QObject* s) { t.associarEventoVeiculosMelqurdaLight(s, 9, {v}); }},
        {334, [](tcpClient& t, QObject* s) { t.getEventosEntidadeMelqurdaLight(s); }},
        {335, [](tcpClient& t, QObject* s) { t.getAssociacaoEventoVeiculoMelqurdaLight(s); }},
        {339, [](tcpClient& t, QObject* s) { t.inserirEventoVorlakCaminhoneiro(s, "c", "a"); }},
        {341, [](tcpClient& t, QObject* s) { t.atualizarEventoVorlakCaminhoneiro(s, 9, "c", "a"); }},
        {342, [=](tcpClient& t, QObject* s) { t.associarEventoVeiculosVorlakCaminhoneiro(s, 9, {v}); }},
        {343, [](tcpClient& t, QObject* s) { t.getEventosEntidadeVorlakCaminhoneiro(s); }},
        {344, [](tcpClient& t, QObject* s) { t.getAssociacaoEventoVeiculoVorlakCaminhoneiro(s); }},
        // Embedded actions.
        {86, [](tcpClient& t, QObject* s) { t.insAcaoEmbarcada(s, 0, "N", 10, "c1", "a1", 255, "", "", 255, "", "", 255, "", ""); }},
        {87, [](tcpClient& t, QObject* s) { t.excluirAcaoEmbarcada(s, 3); }},
        {88, [](tcpClient& t, QObject* s) { t.getAcaoEmbarcada(s); }},
        {89, [](tcpClient& t, QObject* s) { t.getDetalhesAcaoEmbarcada(s, 3); }},
        {90, [=](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtual(s, v); }},
        {90, [=](tcpClient& t, QObject* s) { t.executarComando(s, 90, v); }},
        {91, [=](tcpClient& t, QObject* s) { t.desembarcarAcaoEmbarcada(s, v); }},
        {92, [=](tcpClient& t, QObject* s) { t.embarcarAcaoEmbarcada(s, v, 3); }},
        {166, [](tcpClient& t, QObject* s) { t.insAcaoEmbarcadaQb900(s, 0, "Q", 600, "c", "a"); }},
        {167, [](tcpClient& t, QObject* s) { t.excluirAcaoEmbarcadaQb900(s, 4); }},
        {168, [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaQb900(s); }},
        {169, [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaDetalheQb900(s, 4); }},
        {170, [=](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtualQb900(s, v, 4); }},
        {171, [=](tcpClient& t, QObject* s) { t.desembarcarLayoutAcaoEmbarcadaQb900(s, v); }},
        {172, [=](tcpClient& t, QObject* s) { t.embarcarLayoutAcaoEmbarcadaQb900(s, v, 6); }},
        {173, [](tcpClient& t, QObject* s) { t.insLayoutAcaoEmbarcadaQb900(s, 0, "L", "4 5 "); }},
        {174, [](tcpClient& t, QObject* s) { t.excluirLayoutAcaoEmbarcadaQb900(s, 6); }},
        {175, [](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaQb900(s); }},
        {176, [=](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaAtualQb900(s, v); }},
        {177, [](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaDetalheQb900(s, 6); }},
        // Ymr areas.
        {190, [](tcpClient& t, QObject* s) { t.getAreasYmr(s); }},
        {191, [](tcpClient& t, QObject* s) { t.inserirAtualizarAreaYmr(s, 0, "Y", "D", -25.5, -49.25, -25.6, -49.2, false, 0); }},
        {192, [](tcpClient& t, QObject* s) { t.excluirAreaYmr(s, 4); }},
        {193, [](tcpClient& t, QObject* s) { t.getGrupoAreasYmr(s); }},
        {194, [](tcpClient& t, QObject* s) { t.inserirGrupoAreasYmr(s, 0, "G", {4, 5}); }},
        {195, [](tcpClient& t, QObject* s) { t.getAreasYmrGrupo(s, 3); }},
        {196, [](tcpClient& t, QObject* s) { t.excluirGrupoAreasYmr(s, 3); }},
        {197, [=](tcpClient& t, QObject* s) { t.embarcarGrupoAreasYmr(s, v, 3); }},
        {198, [=](tcpClient& t, QObject* s) { t.desembarcarGrupoAreasYmr(s, v); }},
        {210, [](tcpClient& t, QObject* s) { t.getMensagemAudioYmr(s); }},
        {219, [](tcpClient& t, QObject* s) { t.getPontosReferenciaEmbarcadosYmr(s); }},
        {221, [=](tcpClient& t, QObject* s) { t.embarcarSequenciaPontosYmr(s, v, sequencia(), 2); }},
        {226, [](tcpClient& t, QObject* s) { t.getConfigGrupoAreasYmr(s); }},
        {227, [](tcpClient& t, QObject* s) { t.insConfigGrupoAreasYmr(s, "G1@|@G2"); }},
        {228, [](tcpClient& t, QObject* s) { t.getLayoutsGrupoAreasYmr(s); }},
        {229, [](tcpClient& t, QObject* s) { t.getDetalheLayoutGrupoAreasYmr(s, 2); }},
        {230, [](tcpClient& t, QObject* s) { t.excluirLayoutGrupoAreasYmr(s, 2); }},
        {231, [](tcpClient& t, QObject* s) { t.insLayoutGrupoAreasYmr(s, 0, "L", {4, 5}, {1, 3}); }},
        {232, [=](tcpClient& t, QObject* s) { t.embarcarLayoutGrupoAreasYmr(s, v, 2); }},
        {233, [=](tcpClient& t, QObject* s) { t.desembarcarLayoutGrupoAreasYmr(s, v); }},
    };
}

// The principal connection's requests recorded since the last clear.
QList<Quadro> pedidosPrincipais(const testservice::ServicoTeste& s)
{
    QList<Quadro> r;
    for (const Quadro& q : s.quadros('C'))
        if (q.tipoConexao == TipoConexao::Principal)
            r << q;
    return r;
}

void conferirRota(const Quadro& q, const QList<ponto>& esperados)
{
    QVector<testservice::PontoRota> lidos;
    QString erro;
    QVERIFY2(testservice::lerPontosRota(q.anexo, &lidos, &erro), qPrintable(erro));
    QCOMPARE(lidos.size(), esperados.size());
    for (int i = 0; i < lidos.size(); ++i) {
        QCOMPARE(lidos.at(i).texto, esperados.at(i).descricao.left(512));
        QCOMPARE(lidos.at(i).numero, esperados.at(i).raio);
        QCOMPARE(lidos.at(i).longitude, esperados.at(i).x);
        QCOMPARE(lidos.at(i).latitude, esperados.at(i).y);
    }
}

} // namespace

class tst_geografia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    void todasAsOperacoes()
    {
        testservice::ServicoTeste s;
        s.setLogin(LOGIN);
        s.setSenha(SENHA);
        s.setVeiculos(3);
        s.setSemente(9);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        // The login dialog marks an e-mail login.
        e.conf.setLoginEmail(LOGIN.contains(QLatin1Char('@')));
        QVERIFY(e.logar(LOGIN, SENHA) && e.esperarFim(60000) && !e.erro);
        s.limparQuadros();
        // Lists the fleet answers, whose decoders are not in this client: not answered.
        for (quint16 c : {26, 41, 88, 410})
            s.enfileirarResposta(c, testservice::Resposta::nenhuma());
        // Answers of the registers, checked with their decoders elsewhere.
        for (quint16 c : {210, 274})
            s.enfileirarResposta(c, testservice::Resposta::nenhuma());

        QSignalSpy aceitos(&e.cmd, &comandos::comandoAceito);
        QSignalSpy avisos(&e.principal, &tcpClient::novoEvento);
        QObject dono;
        const QList<Chamada> lista = chamadas();
        QList<int> esperados;
        for (const Chamada& c : lista) {
            c.chamar(e.principal, &dono);
            esperados << c.codigo;
        }
        QTRY_COMPARE_WITH_TIMEOUT(pedidosPrincipais(s).size(), lista.size(), 20000);

        const testservice::TabelaFormatos& formatos = testservice::TabelaFormatos::instancia();
        const QList<Quadro> pedidos = pedidosPrincipais(s);
        QList<int> chegados;
        QSet<QPair<int, int>> genericos;
        for (const Quadro& q : pedidos) {
            chegados << q.codigo;
            QVERIFY2(q.valido(), qPrintable(q.descricao()));
            QVERIFY2(formatos.buscar(q.codigo), qPrintable(q.descricao()));
            if (formatos.buscar(q.codigo)->resposta == testservice::RespostaPadrao::AckVazio)
                genericos.insert(qMakePair(int(q.codigo), int(q.ticket)));
            QCOMPARE(e.conf.getComando(q.ticket).comando, uint32_t(q.codigo));
            QCOMPARE(e.conf.getComando(q.ticket).solicitante, &dono);
        }
        QCOMPARE(chegados, esperados);

        // What followed the frames, read back.
        auto pedido = [&](int indice) { return pedidos.at(indice); };
        conferirRota(pedido(esperados.indexOf(267)), rota());
        conferirRota(pedido(esperados.indexOf(268)), rota());
        conferirRota(pedido(esperados.lastIndexOf(268)), {});
        QCOMPARE(pedido(esperados.indexOf(268)).anexo.size(), 3 * 532);
        {
            QVector<testservice::VerticeArea> vertices;
            QVERIFY(testservice::lerVerticesArea(pedido(esperados.indexOf(32)).anexo, &vertices));
            QCOMPARE(vertices.size(), area().size());
            for (int i = 0; i < vertices.size(); ++i) {
                QCOMPARE(vertices.at(i).longitude, area().at(i).x);
                QCOMPARE(vertices.at(i).latitude, area().at(i).y);
            }
        }
        QVector<quint32> ids;
        QVERIFY(testservice::lerIds(pedido(esperados.indexOf(44)).anexo, &ids));
        QCOMPARE(ids, QVector<quint32>({100, 200, 300}));
        QVERIFY(testservice::lerIds(pedido(esperados.indexOf(111)).anexo, &ids));
        QCOMPARE(ids, QVector<quint32>({100, 200}));
        QCOMPARE(pedido(esperados.indexOf(221)).anexo, sequencia());
        // The array forms carry the same points in their blocks, latitude first.
        {
            const testservice::ArrayBloco a = pedido(esperados.indexOf(23)).bloco.lerArray(2);
            QCOMPARE(a.elementos.size(), rota().size());
            for (int i = 0; i < a.elementos.size(); ++i) {
                QCOMPARE(a.elementos.at(i).lerTexto(0), rota().at(i).descricao);
                QCOMPARE(a.elementos.at(i).lerU32(1), rota().at(i).raio);
                QCOMPARE(a.elementos.at(i).lerReal(2), rota().at(i).y);
                QCOMPARE(a.elementos.at(i).lerReal(3), rota().at(i).x);
            }
        }
        // Entry 90 of the builder table sends getAcaoEmbarcadaAtual's frame.
        const int i90 = esperados.indexOf(90);
        QCOMPARE(pedido(i90 + 1).bloco.codificar(), pedido(i90).bloco.codificar());
        QCOMPARE(pedido(i90).bloco.lerU32(0), 1u);

        QTRY_COMPARE_WITH_TIMEOUT(aceitos.size(), genericos.size(), 10000);
        QSet<QPair<int, int>> recebidos;
        for (const QList<QVariant>& a : aceitos)
            recebidos.insert(qMakePair(int(a.at(0).value<uint16_t>()), int(a.at(1).value<uint16_t>())));
        QCOMPARE(recebidos, genericos);
        QVERIFY(genericos.contains(qMakePair(449, int(pedido(esperados.indexOf(449)).ticket))));
        // Nothing unexpected and nothing refused by the link.
        for (const QList<QVariant>& ev : avisos)
            QVERIFY2(ev.at(0).value<uint16_t>() != 8, qPrintable(ev.at(1).toList().value(0).toString()));
    }
};

QTEST_MAIN(tst_geografia)
#include "tst_geografia.moc"
